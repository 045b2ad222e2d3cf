#pragma once
#include "framework/context/MVCContextRoot.h"
#include "framework/screen/IPanel.h"
#include "framework/view/MVCMediator.h"
#include "framework/view/MVCView.h"
#include "game/data/RD_GameStatus.h"
#include "game/flow/LevelBase.h"
#include "game/flow/LevelBaseContext.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/Signal.h"

#include <functional>
#include <memory>
#include <string>

// Fixture types of the game's scenario tests: a stub level whose presses advance (or fail)
// it, and stub panels. Registered by GameHarness::RegisterEverything.
namespace testsupport {

void RegisterStubTypes();

// The stub level's own group, bound only by its context (as real level groups are).
class StubLevelSignals {
public:
    inject::Signal<> Pressed;
};

// The stub level's model.
class StubLevelModel : public game::LevelBase {};

class StubLevelContext : public game::LevelBaseContext {
public:
    void mapBindings() override;
    void Launch() override;
    std::shared_ptr<StubLevelModel> Model;
};

// The stub level's root; its scene sets the final progression.
class StubLevelRoot : public framework::MVCContextRoot<StubLevelContext> {
public:
    float finalProgression = 3;
    template <class F> static void Fields(F& f) { f.Field("finalProgression", &StubLevelRoot::finalProgression); }
};

// Reads presses as a level input view does: ignored while the game is blocked.
class StubPressView : public framework::MVCView {
public:
    std::shared_ptr<game::RD_GameStatus> status;
    bool failOnPress = false;
    std::function<void()> Pressed;

    void Update() override;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("status", &StubPressView::status);
        f.Field("failOnPress", &StubPressView::failOnPress);
    }
};

class StubPressMediator : public framework::MVCMediator<StubPressView> {
public:
    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<StubLevelModel> Model;
    std::shared_ptr<game::Level_Signals> LevelSignals;
    std::shared_ptr<StubLevelSignals> Signals;

private:
    bool _firstInputSent = false;
};

// A panel that can report itself open: "SuccessScreenOpened" dispatches that level signal at
// registration, "Block" blocks the game (a settings popup), "Tween" starts a half-second tween, else nothing.
class StubPanelView : public framework::MVCView, public framework::IPanel {
public:
    std::string onRegister;
    std::shared_ptr<framework::IPanelVo> vo;

    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("onRegister", &StubPanelView::onRegister);
    }
};

class StubPanelMediator : public framework::MVCMediator<StubPanelView> {
public:
    // Tweens of "Tween" panels that ran to their end since the last reset.
    static int tweensCompleted;

    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;

    std::shared_ptr<game::Level_Signals> LevelSignals;
    std::shared_ptr<game::GameSignals> GameSignals;
};

// A tutorial panel: injects the level's own group and counts the Started it hears.
class StubTutorialView : public framework::MVCView, public framework::IPanel {
public:
    std::shared_ptr<framework::IPanelVo> vo;
    [[nodiscard]] std::shared_ptr<framework::IPanelVo> GetVo() const override { return vo; }
    void SetVo(std::shared_ptr<framework::IPanelVo> record) override { vo = std::move(record); }
};

class StubTutorialMediator : public framework::MVCMediator<StubTutorialView> {
public:
    // Started heard by tutorial panels since the last reset.
    static int heardStarted;

    void InjectMembers(inject::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<StubLevelSignals> Signals;
    std::shared_ptr<game::Level_Signals> LevelSignals;

private:
    inject::ListenerId _started{};
};

} // namespace testsupport
