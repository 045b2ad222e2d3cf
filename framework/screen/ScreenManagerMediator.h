#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "framework/screen/IPanelVo.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCMediator.h"
#include "inject/SignalCore.h"

namespace framework {

// Does the panel manager's work: opens panels on layers, clears layers, goes back.
class ScreenManagerMediator : public MVCMediator<ScreenManager> {
public:
    void InjectMembers(inject::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnDisplayPanel(const std::shared_ptr<IPanelVo>& record);
    void RetrievePanel(const std::shared_ptr<IPanelVo>& record);
    void CreatePanel(const std::shared_ptr<IPanelVo>& record, const std::shared_ptr<const engine::Template>& templ);
    void RemoveSamePanels(const std::string& key, int layer);
    void RemoveLayer(int layer);
    void OnClearLayer(int layer);
    void RemoveAllPanels();
    void RemoveFromHistoryByNameFromLast(const std::string& name);
    void OnBack();

    // The tracked panel objects that are still alive, in the order they were added.
    [[nodiscard]] std::vector<engine::GameObject*> Panels() const;

    std::shared_ptr<IScreenModel> ScreenModel;
    std::shared_ptr<framework::ScreenSignals> ScreenSignals;

private:
    struct Request {
        std::weak_ptr<IPanelVo> record;
        std::uint64_t serial;
    };

    [[nodiscard]] engine::Transform* LayerOrLog(int layer) const;
    void Untrack(const engine::GameObject* object);
    void RemoveRecord(const std::shared_ptr<IPanelVo>& record);
    // True when a newer request for the record's layer was made after this record's.
    [[nodiscard]] bool IsStale(const std::shared_ptr<IPanelVo>& record);

    std::vector<engine::Handle<engine::GameObject>> _panels;
    std::vector<std::uint64_t> layerSerials_;
    std::vector<Request> requests_;
    std::uint64_t nextSerial_ = 1;
    inject::ListenerId afterRetrievedId_ = 0;
    inject::ListenerId displayId_ = 0;
    inject::ListenerId clearId_ = 0;
    inject::ListenerId backId_ = 0;
};

} // namespace framework
