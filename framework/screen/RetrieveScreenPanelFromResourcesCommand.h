/*
 * Carries one load order to a loader process: Receive stores the record and the sync flag, and
 * Execute reads them, so Receive has to run first. Without a record, Execute starts nothing.
 */
#pragma once
#include <memory>
#include <tuple>

#include "framework/process/IProcessProvider.h"
#include "framework/screen/IPanelVo.h"
#include "inject/Command.h"

namespace framework {

// Starts a template loader for a record: at once, or over frames.
class RetrieveScreenPanelFromResourcesCommand : public inject::Command {
public:
    using Receives = std::tuple<std::shared_ptr<IPanelVo>, bool>;
    void Receive(const std::shared_ptr<IPanelVo>& record, bool syncLoad)
    {
        ParamPanelVo = record;
        ParamSyncLoad = syncLoad;
    }
    void InjectMembers(inject::Injector& injector) override;
    void Execute() override;

    std::shared_ptr<IPanelVo> ParamPanelVo;
    bool ParamSyncLoad = false;
    std::shared_ptr<IProcessProvider> ProcessProvider;
};

} // namespace framework
