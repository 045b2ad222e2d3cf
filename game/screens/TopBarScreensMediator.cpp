/*
 * Connects the top bar's view with the rest of the game in both directions. Clicks and landed
 * spending icons come from the view and go out as game, screen or top bar signals; currency,
 * loading, island and customization signals come in and become calls on the view. The view never
 * reads the player's balance itself: it is fetched from the player model here and handed over with
 * each call that needs it. Listeners added in OnRegister live until OnRemove.
 */
#include "game/screens/TopBarScreensMediator.h"

#include "game/data/GameScreens.h"
#include "inject/Injector.h"

namespace game {

void TopBarScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(PlayerModel, TopBarSignals, LevelSignals, GameSignals, ScreenSignals, GameModel, MetaSignals);
}

void TopBarScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    // Without a view nothing is connected, and the listener ids keep their initial values.
    auto view = View();
    if (!view) return;
    // The counter shows the balance before any signal arrives.
    view->Init(PlayerModel->GetCurrencyAmount());
    _openSettings = view->OpenSettings.AddListener([this] { OnOpenSettings(); });
    _spentUnit = view->SpentAnimationUnitComplete.AddListener(
        [this](int amount) { TopBarSignals->CurrencySpentAnimationUnitCompleted.Dispatch(amount); });
    _quitMetaClick = view->QuitMeta.AddListener([this] { OnQuitMeta(); });
    // The view takes the balance as the amount after the change: with 100 in the model and 30
    // earned, it counts from 70 to 100. The model must therefore be updated before this signal is
    // raised.
    _earn = TopBarSignals->StartCurrencyEarnAnimation.AddListener([this](int amount) {
        if (auto v = View()) v->OnStartCurrencyEarnAnimation(PlayerModel->GetCurrencyAmount(), amount, GameModel->CurrencyAnimFromRect());
    });
    // Here too the balance is the amount after the change: 70 left after spending 30 is shown as a
    // fall from 100.
    _spent = TopBarSignals->StartCurrencySpentAnimation.AddListener([this](int amount) {
        if (auto v = View())
            v->OnCurrencyRemovingAnimationStarted(PlayerModel->GetCurrencyAmount(), amount, GameModel->CurrencyAnimTargetRect());
    });
    // Passes the balance along because the view drops its running icon flights and must show the
    // final number at once.
    _loading = GameSignals->SceneLevelLoadingStarted.AddListener([this] {
        if (auto v = View()) v->OnLevelLoadingStarted(PlayerModel->GetCurrencyAmount());
    });
    _loadMeta = GameSignals->LoadMeta.AddListener([this] {
        if (auto v = View()) v->OnLoadMeta();
    });
    _quitMeta = GameSignals->QuitMeta.AddListener([this] {
        if (auto v = View()) v->OnQuitMeta();
    });
    // A level load asked for directly (the debug jump, also from the islands) leaves the islands too.
    _loadLevel = GameSignals->LoadLevel.AddListener([this] {
        if (auto v = View()) v->OnQuitMeta();
    });
    _customOpened = MetaSignals->CustomizationOpened.AddListener([this] {
        if (auto v = View()) v->OnMetaCustomizationOpened();
    });
    _customCompleted = MetaSignals->CompleteCustomization.AddListener([this] {
        if (auto v = View()) v->OnMetaCustomizationCompleted();
    });
    // The signal's argument is not needed, so the lambda accepts it with any type.
    _changeIsland = MetaSignals->ChangeIsland.AddListener([this](auto) {
        if (auto v = View()) v->OnChangeIsland();
    });
    _changeIslandCompleted = MetaSignals->ChangeIslandCompleted.AddListener([this] {
        if (auto v = View()) v->OnChangeIslandCompleted();
    });
}

// The view may already be gone, so its own events are released only if it is still there; the
// shared signals are released in either case, as their listeners point to this mediator.
void TopBarScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    if (auto view = View()) {
        view->OpenSettings.RemoveListener(_openSettings);
        view->SpentAnimationUnitComplete.RemoveListener(_spentUnit);
        view->QuitMeta.RemoveListener(_quitMetaClick);
    }
    TopBarSignals->StartCurrencyEarnAnimation.RemoveListener(_earn);
    TopBarSignals->StartCurrencySpentAnimation.RemoveListener(_spent);
    GameSignals->SceneLevelLoadingStarted.RemoveListener(_loading);
    GameSignals->LoadMeta.RemoveListener(_loadMeta);
    GameSignals->QuitMeta.RemoveListener(_quitMeta);
    GameSignals->LoadLevel.RemoveListener(_loadLevel);
    MetaSignals->CustomizationOpened.RemoveListener(_customOpened);
    MetaSignals->CompleteCustomization.RemoveListener(_customCompleted);
    MetaSignals->ChangeIsland.RemoveListener(_changeIsland);
    MetaSignals->ChangeIslandCompleted.RemoveListener(_changeIslandCompleted);
}

void TopBarScreensMediator::OnOpenSettings() {
    // The matching release is UnBlockGameStatus, which SettingsScreensMediator raises when the
    // popup closes.
    GameSignals->BlockGameStatus.Dispatch();
    ScreenSignals->OpenPanel.Dispatch(framework::OpenNormalPanelArgs(GameScreens::Settings, PanelLayer::Popup, false));
}

void TopBarScreensMediator::OnQuitMeta() {
    // Blocks before the signal goes out, so that its listeners find the status blocked. This
    // mediator listens to QuitMeta too, so the view switches its buttons again, with the same
    // result.
    GameModel->Status()->Block();
    GameSignals->QuitMeta.Dispatch();
}

} // namespace game
