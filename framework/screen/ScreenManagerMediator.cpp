/*
 * Takes a panel from request to screen and away again. A record from DisplayPanel is checked,
 * given a serial for its layer and sent out on RetrievePanel. The loaded template comes back
 * through AfterRetrievedPanel, where a stale load is dropped, old panels are removed as the
 * record's flags ask, and the new panel is created. The tracked objects here and the current
 * records in the screen model have to change together when a panel comes or goes. Going back sends
 * an older record down the same path.
 */
#include "framework/screen/ScreenManagerMediator.h"

#include <algorithm>

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "framework/screen/IPanel.h"
#include "inject/Injector.h"
#include "inject/TypeName.h"

namespace framework {

void ScreenManagerMediator::InjectMembers(inject::Injector& injector)
{
    injector(ScreenModel, ScreenSignals);
}

void ScreenManagerMediator::OnRegister()
{
    // The lambdas capture this, so each id is kept for OnRemove to unhook its listener.
    afterRetrievedId_ = ScreenSignals->AfterRetrievedPanel.AddListener(
        [this](const std::shared_ptr<IPanelVo>& record, const std::shared_ptr<const engine::Template>& templ) { CreatePanel(record, templ); });
    displayId_ = ScreenSignals->DisplayPanel.AddListener([this](const std::shared_ptr<IPanelVo>& record) { OnDisplayPanel(record); });
    clearId_ = ScreenSignals->ClearLayerPanel.AddListener([this](int layer) { OnClearLayer(layer); });
    backId_ = ScreenSignals->GoBackScreen.AddListener([this] { OnBack(); });

    // Objects already under the layers are tracked too, so that RemoveAllPanels reaches them.
    _panels.clear();
    if (const auto view = View()) {
        // Serial 0 stands for no request yet; real serials begin at 1.
        layerSerials_.assign(static_cast<std::size_t>(view->LayerCount()), 0);
        for (int i = 0; i < view->LayerCount(); ++i)
            if (engine::Transform* layer = view->Layer(i))
                for (engine::Transform* child : layer->children())
                    _panels.emplace_back(child->gameObject());
    }
    engine::Log::Info(inject::ShortTypeName(typeid(*this)) + " registered with context");
}

void ScreenManagerMediator::OnRemove()
{
    ScreenSignals->AfterRetrievedPanel.RemoveListener(afterRetrievedId_);
    ScreenSignals->DisplayPanel.RemoveListener(displayId_);
    ScreenSignals->ClearLayerPanel.RemoveListener(clearId_);
    ScreenSignals->GoBackScreen.RemoveListener(backId_);
}

engine::Transform* ScreenManagerMediator::LayerOrLog(int layer) const
{
    const auto view = View();
    engine::Transform* container = view ? view->Layer(layer) : nullptr;
    if (container == nullptr)
        engine::Log::Error("There is no layer " + std::to_string(layer));
    return container;
}

void ScreenManagerMediator::OnDisplayPanel(const std::shared_ptr<IPanelVo>& record)
{
    if (!record || record->Key.empty()) {
        engine::Log::Error("Panel is null");
        return;
    }
    engine::Log::Info("Displaying Panel " + record->Key);
    RetrievePanel(record);
}

void ScreenManagerMediator::RetrievePanel(const std::shared_ptr<IPanelVo>& record)
{
    const auto view = View();
    if (!view)
        return;
    const int layer = record->LayerIndex;
    if (layer < 0 || layer >= view->LayerCount()) {
        engine::Log::Error("There is no layer " + std::to_string(layer));
        return;
    }
    // Numbered per layer, so that a load finishing after a newer request is dropped.
    const std::uint64_t serial = nextSerial_++;
    if (layerSerials_.size() < static_cast<std::size_t>(view->LayerCount()))
        layerSerials_.resize(static_cast<std::size_t>(view->LayerCount()), 0);
    // If layer 2 gets serial 5 and then 6, it holds 6 here, so the load for 5 no longer matches
    // and is dropped.
    layerSerials_[static_cast<std::size_t>(layer)] = serial;
    // A repeated request replaces the record's earlier entry, and entries whose record has died
    // are swept out.
    std::erase_if(requests_, [&](const Request& r) { return r.record.expired() || r.record.lock() == record; });
    requests_.push_back(Request{record, serial});
    // The entry is stored before this dispatch because a synchronous load can reach CreatePanel
    // inside it.
    ScreenSignals->RetrievePanel.Dispatch(record, view->SyncLoad);
}

// Takes the record's entry out of requests_ as it answers. A record without an entry counts as
// current.
bool ScreenManagerMediator::IsStale(const std::shared_ptr<IPanelVo>& record)
{
    const auto found = std::find_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.record.lock() == record; });
    if (found == requests_.end())
        return false;
    const std::uint64_t serial = found->serial;
    requests_.erase(found);
    // A negative index turns into a huge unsigned value and fails the size test, so the answer is
    // false and LayerOrLog reports the bad layer.
    const auto layer = static_cast<std::size_t>(record->LayerIndex);
    return layer < layerSerials_.size() && layerSerials_[layer] != serial;
}

void ScreenManagerMediator::CreatePanel(const std::shared_ptr<IPanelVo>& record, const std::shared_ptr<const engine::Template>& templ)
{
    if (!record || record->Key.empty()) {
        engine::Log::Error("Panel is null");
        return;
    }
    // A stale load stops before the removals below, or it would clear the panels of the newer
    // request.
    if (!templ || IsStale(record))
        return;
    engine::Transform* layer = LayerOrLog(record->LayerIndex);
    if (layer == nullptr)
        return;
    engine::Log::Info("Creating Panel " + record->Key);
    // The removals come before the new instance exists under the layer, so they cannot catch it.
    if (record->RemoveSamePanels)
        RemoveSamePanels(record->Key, record->LayerIndex);
    if (record->RemoveLayer)
        RemoveLayer(record->LayerIndex);
    if (record->RemoveAll)
        RemoveAllPanels();

    engine::GameObject* instance = engine::Instantiate(templ, layer, false);
    if (instance == nullptr)
        return;
    auto* panel = instance->GetComponent<IPanel>();
    auto* view = dynamic_cast<MVCView*>(panel);
    if (view == nullptr) {
        engine::Log::Error("This is not a view!", instance);
        // Neither left on screen nor met by a later clear.
        engine::Destroy(instance);
        return;
    }
    engine::Log::Info("Setting Panel Vo");
    // Set before Initialize, so that code run from there can already read the record.
    panel->SetVo(record);
    view->Initialize();
    // A panel destroyed during Initialize is neither tracked nor recorded.
    if (!engine::IsAlive(instance))
        return;
    instance->transform()->SetParent(layer, false);
    instance->transform()->localScale = engine::Vector3(1.0f);
    _panels.emplace_back(instance);
    // IgnoreHistory only keeps the panel out of going back; it is still listed as current.
    if (!record->IgnoreHistory)
        ScreenModel->History().push_back(record);
    ScreenModel->CurrentPanels().push_back(record);
}

// Matches by pointer, so another record with the same key stays.
void ScreenManagerMediator::RemoveRecord(const std::shared_ptr<IPanelVo>& record)
{
    if (!record)
        return;
    auto& current = ScreenModel->CurrentPanels();
    const auto found = std::find(current.begin(), current.end(), record);
    if (found != current.end())
        current.erase(found);
}

void ScreenManagerMediator::Untrack(const engine::GameObject* object)
{
    std::erase_if(_panels, [&](const engine::Handle<engine::GameObject>& h) { return !h || h.Get() == object; });
}

void ScreenManagerMediator::RemoveSamePanels(const std::string& key, int layer)
{
    engine::Transform* container = LayerOrLog(layer);
    if (container == nullptr)
        return;
    // Looping over a separate list keeps the iteration valid while children are destroyed.
    const std::vector<engine::Transform*> children = container->children();
    for (engine::Transform* child : children) {
        engine::GameObject* object = child->gameObject();
        if (object->IsDestroyed())
            continue;
        auto* panel = object->GetComponent<IPanel>();
        const std::shared_ptr<IPanelVo> vo = panel != nullptr ? panel->GetVo() : nullptr;
        // The panel's own key, exactly: a name that merely contains it is another panel.
        if (!vo || vo->Key != key)
            continue;
        RemoveRecord(vo);
        engine::Destroy(object);
        Untrack(object);
        // Each destroyed panel takes at most one history entry with it, the newest of that name.
        RemoveFromHistoryByNameFromLast(key);
    }
}

// Destroys children that are not panels as well. The history is left alone, so a cleared panel can
// still be reached by going back.
void ScreenManagerMediator::RemoveLayer(int layer)
{
    engine::Transform* container = LayerOrLog(layer);
    if (container == nullptr)
        return;
    const std::vector<engine::Transform*> children = container->children();
    for (engine::Transform* child : children) {
        engine::GameObject* object = child->gameObject();
        if (object->IsDestroyed())
            continue;
        if (auto* panel = object->GetComponent<IPanel>())
            RemoveRecord(panel->GetVo());
        engine::Destroy(object);
        Untrack(object);
    }
}

void ScreenManagerMediator::OnClearLayer(int layer)
{
    RemoveLayer(layer);
}

void ScreenManagerMediator::RemoveAllPanels()
{
    // The copy keeps the loop valid if destroying an object leads to a change of _panels.
    const auto panels = _panels;
    for (const auto& handle : panels) {
        engine::GameObject* object = handle.Get();
        if (object == nullptr)
            continue;
        if (auto* panel = object->GetComponent<IPanel>())
            RemoveRecord(panel->GetVo());
        engine::Destroy(object);
    }
    _panels.clear();
}

// Searches from the newest entry down to index 1. With A, B, A, C the name A removes index 2; with
// A only at index 0 nothing goes.
void ScreenManagerMediator::RemoveFromHistoryByNameFromLast(const std::string& name)
{
    auto& history = ScreenModel->History();
    // The first record is never removed.
    for (std::size_t i = history.size(); i-- > 1;)
        if (history[i] && history[i]->Name == name) {
            history.erase(history.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// With A, B, C, both C and B are popped and B is dispatched; once B is created it is appended
// again, leaving A, B. B has to be popped too, or it would be listed twice.
void ScreenManagerMediator::OnBack()
{
    auto& history = ScreenModel->History();
    if (history.size() <= 1)
        return;
    history.pop_back();
    const std::shared_ptr<IPanelVo> previous = history.back();
    history.pop_back();
    ScreenSignals->DisplayPanel.Dispatch(previous);
}

std::vector<engine::GameObject*> ScreenManagerMediator::Panels() const
{
    std::vector<engine::GameObject*> alive;
    for (const auto& handle : _panels)
        if (engine::GameObject* object = handle.Get())
            alive.push_back(object);
    return alive;
}

} // namespace framework
