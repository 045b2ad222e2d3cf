/*
 * Loads asset bundles one after another and hands each back through a promise. LoadBundle records
 * the promise, then answers from memory, queues the request or starts it. LoadBundleInner runs a
 * routine on the root component that takes the bytes from the cache or the web and has Accept
 * verify them. Success and failure both go through CheckQueue, which starts the next request.
 * Resolve and Fail find the promise in _promisesMap, so a request must be recorded there first.
 * PostConstruct has to run before loading, as it sets the cache version and the root.
 */
#include "framework/service/BundleModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/Application.h"
#include "engine/BundleCache.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Sha256.h"
#include "engine/WebRequest.h"
#include "framework/context/IMVCRoot.h"
#include "inject/ContextKeys.h"
#include "inject/Injector.h"

namespace framework {

namespace {

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Settles a stopped download's promise: a root destroyed mid-download must not leave it pending.
struct PendingGuard {
    std::weak_ptr<BundleModel> model;
    std::function<void()> onAbandon;
    // Set just before a normal ending, so the destructor acts only when the routine ends
    // otherwise, such as being destroyed while suspended.
    bool finished = false;
    ~PendingGuard()
    {
        if (!finished && !model.expired() && onAbandon)
            onAbandon();
    }
};

} // namespace

void BundleModel::InjectMembers(inject::Injector& injector)
{
    inject::Injectable::InjectMembers(injector);
    injector.Named(contextView, inject::ContextKeys::ContextView);
}

void BundleModel::PostConstruct()
{
    // The download cache is kept: entries are keyed by address, version and checksum.
    versionBase = EncodeVersion(engine::Application::version());
    if (!contextView)
        return;
    if (auto* owner = dynamic_cast<engine::Component*>(contextView->GetComponent<IMVCRoot>())) {
        root.Reset(owner);
        return;
    }
    // Without a usable IMVCRoot component the first behaviour runs the downloads; if there is
    // none, root stays unset and LoadBundleInner fails each request.
    for (engine::Component* component : contextView->GetComponents<engine::Component>())
        if (component->IsBehaviour()) {
            root.Reset(component);
            return;
        }
}

// "1.2.3" becomes 1 * 1048576 + 2 * 1024 + 3 = 1050627. Missing parts count as zero, so "1.2"
// gives 1050624.
uint32_t BundleModel::EncodeVersion(const std::string& text)
{
    constexpr uint32_t limits[3] = {1u << 12, 1u << 10, 1u << 10};
    uint32_t parts[3] = {0, 0, 0};
    std::size_t count = 0, start = 0;
    bool valid = !text.empty();
    // The <= lets a trailing dot produce one more, empty part, so "1.2." is rejected rather than
    // read as "1.2".
    while (valid && start <= text.size()) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part(text.data() + start, dot - start);
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The count test comes first because it keeps limits[count] in range. A part at its limit,
        // such as minor 1024, is refused since it would spill into the bits above.
        valid = count < 3 && !part.empty() && error == std::errc() && end == part.data() + part.size() && value < limits[count];
        if (valid)
            parts[count++] = value;
        start = dot + 1;
    }
    if (!valid) {
        engine::Log::Warning("Version \"" + text + "\" is not major.minor.patch; bundles are cached as version 0");
        return 0;
    }
    return (parts[0] << 20) | (parts[1] << 10) | parts[2];
}

void BundleModel::AddBundleData(const std::string& key, const BundleDataVo& data)
{
    // The first entry for a key wins; adding the key again changes nothing.
    _bundleDataMap.try_emplace(key, data);
}

void BundleModel::AddAssetBundleData(const std::string& key, const ChapterLevels& levels)
{
    _bundleChapterData.try_emplace(key, levels);
}

IBundleModel::LoadPromise::Pointer BundleModel::LoadBundle(const std::string& name, const std::string& address, bool load)
{
    auto data = std::make_shared<BundleLoadData>();
    data->Load = load;
    data->Name = name;
    data->Path = address;
    // The application version, not the entry's own Version, goes into the cache key, so another
    // application version does not find these bytes.
    data->Vers = versionBase;
    // The checksum comes from the catalogue entry of the address, else of the name.
    const BundleDataVo* entry = nullptr;
    for (const auto& [key, vo] : _bundleDataMap)
        if (vo.Path == address) {
            entry = &vo;
            break;
        }
    if (entry == nullptr)
        if (const auto byName = _bundleDataMap.find(name); byName != _bundleDataMap.end())
            entry = &byName->second;
    // With no entry the hash stays empty, and the request is rejected unless its address is
    // already loaded.
    if (entry != nullptr) {
        data->Hash = entry->Hash;
        data->Size = entry->Size;
    }
    return LoadBundle(data);
}

// Pending requests are matched by object, not by content: two data objects with the same address
// get separate promises. The promise may already be settled on return.
IBundleModel::LoadPromise::Pointer BundleModel::LoadBundle(const std::shared_ptr<BundleLoadData>& data)
{
    auto promise = LoadPromise::Create();
    if (!data) {
        promise->Reject("No bundle to load");
        return promise;
    }
    // The same request twice shares its answer instead of orphaning the first promise.
    if (const auto waiting = _promisesMap.find(data); waiting != _promisesMap.end())
        return waiting->second;
    // Recorded before any branch below, since Resolve and Fail settle only what they find in the
    // map.
    _promisesMap.emplace(data, promise);
    if (const auto loaded = _pathDataMap.find(data->Path); loaded != _pathDataMap.end())
        Resolve(data, loaded->second);
    else if (_isBusy)
        _queue.push_back(data);
    else
        LoadBundleInner(data);
    return promise;
}

void BundleModel::LoadBundleInner(const std::shared_ptr<BundleLoadData>& data)
{
    // Checked again because an earlier request may have loaded this address while this one waited
    // in the queue.
    if (const auto loaded = _pathDataMap.find(data->Path); loaded != _pathDataMap.end()) {
        Resolve(data, loaded->second);
        CheckQueue();
        return;
    }
    _isBusy = true;
    engine::Component* runner = root.Get();
    // Fail calls CheckQueue, so without an active root the waiting requests are worked off too,
    // not left pending.
    if (runner == nullptr || !runner->gameObject()->activeInHierarchy()) {
        Fail(data, "no active root to download on");
        return;
    }
    runner->StartRoutine(LoadBundleWithUrl(shared_from_this(), data));
}

void BundleModel::CheckQueue()
{
    // Cleared first; LoadBundleInner sets it again if the next request really needs a download.
    _isBusy = false;
    if (_queue.empty())
        return;
    const std::shared_ptr<BundleLoadData> next = _queue.front();
    _queue.pop_front();
    LoadBundleInner(next);
}

// The answer is the data already loaded for the address, so its Name may differ from the one
// requested.
void BundleModel::Resolve(const std::shared_ptr<BundleLoadData>& data, const std::shared_ptr<BundleLoadData>& answer)
{
    const auto waiting = _promisesMap.find(data);
    if (waiting == _promisesMap.end())
        return;
    const LoadPromise::Pointer promise = waiting->second;
    // Erased before settling, so a handler that asks for the same data again gets a new promise
    // instead of this one.
    _promisesMap.erase(waiting);
    promise->Resolve(answer);
}

void BundleModel::Fail(const std::shared_ptr<BundleLoadData>& data, const std::string& error)
{
    engine::Log::Warning(data->Name + " bundle loading problem. " + error + " " + data->Path);
    const auto waiting = _promisesMap.find(data);
    LoadPromise::Pointer promise;
    if (waiting != _promisesMap.end()) {
        promise = waiting->second;
        _promisesMap.erase(waiting);
    }
    // The queue moves on before the handlers run: a retry made by one waits behind the download
    // just started, or starts at once if nothing runs.
    CheckQueue();
    if (promise)
        promise->Reject(error);
}

std::shared_ptr<engine::AssetBundle> BundleModel::Accept(const BundleLoadData& data, const std::string& bytes, std::string& error) const
{
    // The cheap length test spares hashing a truncated download; a size of zero or less skips it.
    if (data.Size > 0 && static_cast<int64_t>(bytes.size()) != data.Size) {
        error = "size mismatch";
        return nullptr;
    }
    // The catalogue's digest is lowered because the comparison is exact, and hexadecimal may be
    // written in either case.
    if (engine::Sha256Hex(bytes) != Lower(data.Hash)) {
        error = "checksum mismatch";
        return nullptr;
    }
    std::string reason;
    auto bundle = engine::AssetBundle::FromBytes(bytes, reason);
    if (!bundle)
        error = "not a bundle: " + reason;
    return bundle;
}

// Both pointers are taken by value so that they live in the coroutine frame: the model and the
// request outlast every suspension, whatever the caller releases.
engine::Routine BundleModel::LoadBundleWithUrl(std::shared_ptr<BundleModel> self, std::shared_ptr<BundleLoadData> data)
{
    PendingGuard guard{self, [weak = std::weak_ptr<BundleModel>(self), data] {
                           if (const auto model = weak.lock()) {
                               model->_isBusy = false;
                               const auto waiting = model->_promisesMap.find(data);
                               if (waiting == model->_promisesMap.end())
                                   return;
                               const LoadPromise::Pointer promise = waiting->second;
                               model->_promisesMap.erase(waiting);
                               promise->Reject("download stopped");
                           }
                       }};
    while (!engine::BundleCache::ready())
        co_yield nullptr;
    std::string bytes;
    std::string error;
    if (data->Hash.empty()) {
        error = "no checksum in the catalogue";
    } else if (auto cached = engine::BundleCache::Find(data->Path, data->Vers, Lower(data->Hash))) {
        bytes = std::move(*cached);
    } else {
        auto request = engine::WebRequest::Get(data->Path);
        co_yield std::static_pointer_cast<engine::AsyncOperation>(request);
        if (!request->error().empty())
            error = request->error();
        else
            bytes = request->data();
    }
    std::shared_ptr<engine::AssetBundle> bundle;
    // Cached bytes pass the same checks as downloaded ones.
    if (error.empty())
        bundle = self->Accept(*data, bytes, error);
    if (!bundle) {
        guard.finished = true;
        self->Fail(data, error.empty() ? "no bundle" : error);
        co_return;
    }
    // Reached only after Accept, so bytes that fail verification are not stored. They are moved
    // away here and must not be used below.
    engine::BundleCache::Store(data->Path, data->Vers, Lower(data->Hash), std::move(bytes));
    data->Bundle = bundle;
    // Unloads an older bundle of the same name with its assets. This must precede the map writes,
    // or Clear would find and unload the new bundle.
    self->Clear(data->Name, true);
    self->_pathDataMap[data->Path] = data;
    self->_bundleMap[data->Name] = data;
    // _isBusy stays true while the assets load, so queued downloads wait for this step as well.
    if (data->Load) {
        const auto loading = bundle->LoadAllAssetsAsync();
        while (!loading->isDone())
            co_yield nullptr;
    }
    // Must be set before CheckQueue: the guard would otherwise clear _isBusy at the end of this
    // routine while the next download is already running.
    guard.finished = true;
    self->CheckQueue();
    self->Resolve(data, data);
}

void BundleModel::Clear(const std::string& name, bool clearAll)
{
    const auto found = _bundleMap.find(name);
    if (found == _bundleMap.end())
        return;
    // Keeps the data alive once the maps drop their references.
    const std::shared_ptr<BundleLoadData> entry = found->second;
    _bundleMap.erase(found);
    // The address entry goes only if it is this very object; other data registered there stays.
    if (const auto byPath = _pathDataMap.find(entry->Path); byPath != _pathDataMap.end() && byPath->second == entry)
        _pathDataMap.erase(byPath);
    if (entry->Bundle)
        entry->Bundle->Unload(clearAll);
    // Anyone still holding this data object sees its Bundle turn null.
    entry->Dispose();
}

void BundleModel::ClearLayers(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        Clear(name, true);
}

std::shared_ptr<BundleLoadData> BundleModel::GetBundleByName(const std::string& name)
{
    const auto found = _bundleMap.find(name);
    if (found == _bundleMap.end()) {
        engine::Log::Warning("Bundle not found by name :" + name);
        return nullptr;
    }
    return found->second;
}

engine::GameObject* BundleModel::GetTemplateByAssetName(const std::string& bundleKey, const std::string& assetKey)
{
    const auto found = _bundleMap.find(bundleKey);
    if (found == _bundleMap.end() || !found->second->Bundle) {
        engine::Log::Error("Bundle not found by name :" + bundleKey);
        return nullptr;
    }
    const auto templ = found->second->Bundle->LoadAsset(assetKey);
    if (!templ) {
        engine::Log::Error("Asset " + assetKey + " not found in bundle " + bundleKey);
        return nullptr;
    }
    // A copy at the origin: the bundle's template stays as shipped.
    return engine::Instantiate(templ, engine::Vector3(0.0f), engine::Quat::Identity());
}

} // namespace framework
