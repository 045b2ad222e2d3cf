#pragma once
#include "inject/CommandBinding.h"
#include "inject/InjectionBinder.h"

#include <functional>
#include <vector>

namespace framework {
class IMVCMediationBinder;
}

namespace game {

// What the layers above the shell (the meta game, the levels, the general panels) add to the
// shell's contexts. They fill it when they register their types; empty steps are skipped.
struct ShellExtensions {
    using BinderStep = std::function<void(inject::InjectionBinder&)>;
    using CommandStep = std::function<void(inject::CommandBinding<>&)>;
    using MediationStep = std::function<void(framework::IMVCMediationBinder&)>;

    BinderStep bindMetaSignals;       // main context: MetaSignals, after Level_Signals
    BinderStep bindMetaModel;         // main context: IMetaModel, after IPlayerModel
    CommandStep addLoadMeta;          // main context: GameSignals.LoadMeta
    CommandStep addQuitMeta;          // main context: head of the QuitMeta sequence
    CommandStep addPreLevelSuccess;   // level contexts: in the Success and Skip sequences
    CommandStep addMetaAutoTransition; // level contexts: in the Next and Skip sequences
    std::vector<MediationStep> panelMediations; // user-interface context: panel view → mediator, in order
    std::function<void(float)> setMetaBuildInputRate; // debug options: the house's seconds between build steps

    // The one set of extensions of the run.
    [[nodiscard]] static ShellExtensions& Instance();
    // Runs a step when it is set.
    static void Run(const BinderStep& step, inject::InjectionBinder& binder);
    static void Run(const CommandStep& step, inject::CommandBinding<>& binding);
};

} // namespace game
