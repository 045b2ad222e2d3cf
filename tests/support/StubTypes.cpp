/*
 * Runs a small level from mouse presses, plus panels that signal, block or tween as they register.
 * A press goes from the view's Update through its Pressed callback to the mediator, which
 * dispatches signals and then fails the level or advances the model. RegisterStubTypes supplies
 * the types by name and the panel bindings; the level context binds its own signals, model and
 * press mediator.
 */
#include "StubTypes.h"

#include "engine/Input.h"
#include "engine/TypeRegistry.h"
#include "framework/context/BindingExtension.h"
#include "framework/view/IMVCMediationBinder.h"
#include "game/boot/ShellExtensions.h"
#include "game/helpers/LevelTriggerMediator.h"
#include "game/helpers/LevelTriggerView.h"
#include "inject/Injector.h"
#include "tween/Tween.h"

namespace testsupport {

int StubTutorialMediator::heardStarted = 0;
int StubPanelMediator::tweensCompleted = 0;

void RegisterStubTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<StubLevelRoot>("StubLevelRoot");
    registry.Register<StubPressView>("StubPressView");
    registry.Register<StubPanelView>("StubPanelView");
    registry.Register<StubTutorialView>("StubTutorialView");
    // Appends to a shared list, so a second call would add the same bindings again.
    game::ShellExtensions::Instance().panelMediations.push_back([](framework::IMVCMediationBinder& binder) {
        binder.Bind<StubPanelView>().To<StubPanelMediator>();
        binder.Bind<StubTutorialView>().To<StubTutorialMediator>();
    });
}

void StubLevelContext::mapBindings() {
    LevelBaseContext::mapBindings();
    auto& binder = GetInjectionBinder();
    framework::BindingExtension::BindCrossContextSingletonSafely<StubLevelSignals>(binder);
    // Kept as a field because Launch dereferences it unchecked; mapBindings must therefore run
    // first.
    Model = framework::BindingExtension::BindSingletonSafely<StubLevelModel>(binder);
    mediationBinder->Bind<StubPressView>().To<StubPressMediator>();
    framework::BindingExtension::BindCrossContextSingletonSafely<game::LevelTriggerCustomSignals>(binder);
    mediationBinder->Bind<game::LevelTriggerView>().To<game::LevelTriggerMediator>();
}

void StubLevelContext::Launch() {
    auto* root = RootObject() != nullptr ? RootObject()->GetComponent<StubLevelRoot>() : nullptr;
    // The target is set before the base launch, so the level starts with it in place. A root
    // holding 5 gives 5; with no root object, or no StubLevelRoot on it, the target is 3.
    Model->SetFinalProgression(root != nullptr ? root->finalProgression : 3);
    LevelBaseContext::Launch();
}

void StubPressView::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (status && status->IsBlocking()) return;
    if (Pressed) Pressed();
}

void StubPressMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(Model, LevelSignals, Signals);
}

void StubPressMediator::OnRegister() {
    auto view = View();
    if (!view) return;
    // The callback holds a raw this, which is why OnRemove clears it.
    view->Pressed = [this] {
        auto v = View();
        if (!v) return;
        Signals->Pressed.Dispatch();
        if (!_firstInputSent) {
            // Set before dispatching, so a press raised from inside a FirstInput listener cannot
            // send FirstInput twice.
            _firstInputSent = true;
            LevelSignals->FirstInput.Dispatch();
        }
        if (v->failOnPress) LevelSignals->Failed.Dispatch();
        else Model->IncreaseProgression();
    };
}

void StubPressMediator::OnRemove() {
    if (auto view = View()) view->Pressed = nullptr;
}

void StubPanelMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(LevelSignals, GameSignals);
}

void StubPanelMediator::OnRegister() {
    auto view = View();
    if (!view) return;
    if (view->onRegister == "SuccessScreenOpened") LevelSignals->SuccessScreenOpened.Dispatch();
    else if (view->onRegister == "Block") GameSignals->BlockGameStatus.Dispatch();
    else if (view->onRegister == "Tween") {
        // As the scene transition does: a tween started at registration.
        auto progress = std::make_shared<float>(0);
        // Getter and setter share ownership of the float, which keeps it alive after OnRegister
        // returns.
        tween::Tween::To([progress] { return *progress; }, [progress](float v) { *progress = v; }, 1, 0.5f)
            .SetLink(view.get())
            .OnComplete([] { ++StubPanelMediator::tweensCompleted; });
    }
}

void StubTutorialMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(Signals, LevelSignals);
}

void StubTutorialMediator::OnRegister() {
    // The id is kept so that OnRemove can detach exactly this listener.
    _started = LevelSignals->Started.AddListener([] { ++heardStarted; });
}

void StubTutorialMediator::OnRemove() { LevelSignals->Started.RemoveListener(_started); }

} // namespace testsupport
