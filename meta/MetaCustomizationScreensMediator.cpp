/*
 * Connects the customization panel to the models and the shared signals. Refill pushes currency,
 * options and the player's record into the view, at registration and again on each panel update
 * signal. Clicks travel the other way, from the view's signals to meta or game signals, and some
 * also block or unblock the game status on the way.
 */
#include "meta/MetaCustomizationScreensMediator.h"

#include "inject/Injector.h"
#include "meta/IslandVo.h"

namespace meta {

void MetaCustomizationScreensMediator::InjectMembers(inject::Injector& in) {
    MVCMediator::InjectMembers(in);
    in(MetaSignals, GameSignals, PlayerModel, GameModel, MetaModel);
}

// Does nothing without a view, without an island for the selected index, or when that index is
// outside the player's island list. The range test has to come before GetIslandInfo, which is
// called with the same index.
void MetaCustomizationScreensMediator::Refill() {
    auto view = View();
    const int selected = PlayerModel->GetSelectedIslandIndex();
    const IslandVo* island = MetaModel->GetIsland(selected);
    if (!view || island == nullptr || selected < 0 || selected >= static_cast<int>(PlayerModel->GetAllIslandInfos().size())) return;
    view->Init(PlayerModel->GetCurrencyAmount(), island->IslandCustomizationVo, PlayerModel->GetIslandInfo(selected).CustomizationInfo);
}

void MetaCustomizationScreensMediator::OnCustomizeClicked() {
    // Blocks the status while the player customizes; the Done listener unblocks it.
    GameModel->Status()->Block();
    MetaSignals->CustomizationOpened.Dispatch();
}

void MetaCustomizationScreensMediator::OnRegister() {
    MVCMediator::OnRegister();
    auto view = View();
    if (!view) return;
    Refill();
    MetaTransitionData transition = MetaModel->GetMetaTransitionData();
    if (transition.HasLastHouseBuilt) {
        // The flag is cleared on a local copy and written back, so the panel opens straight into
        // customizing once per last house built, not on every registration.
        transition.HasLastHouseBuilt = false;
        MetaModel->SetMetaTransitionData(transition);
        // Straight into customizing, by hand: the view's listeners are not added yet.
        view->ShowCustomizing();
        OnCustomizeClicked();
    }
    _tab = view->TabClicked.AddListener([this](game::TabType tab) { MetaSignals->CustomizationTabClicked.Dispatch(tab); });
    _item = view->ItemClicked.AddListener(
        [this](game::TabType tab, CustomizationItem* item) { MetaSignals->CustomizationItemClicked.Dispatch(tab, item); });
    _customize = view->CustomizeClicked.AddListener([this] { OnCustomizeClicked(); });
    _done = view->DoneClicked.AddListener([this] {
        GameModel->Status()->UnBlock();
        MetaSignals->CompleteCustomization.Dispatch();
    });
    _back = view->BackToGameClicked.AddListener([this] {
        // Blocks before the quit signal goes out, so its listeners already find the status
        // blocked.
        GameModel->Status()->Block();
        GameSignals->QuitMeta.Dispatch();
    });
    _update = MetaSignals->UpdateCustomizationPanel.AddListener([this] { Refill(); });
}

void MetaCustomizationScreensMediator::OnRemove() {
    MVCMediator::OnRemove();
    MetaSignals->UpdateCustomizationPanel.RemoveListener(_update);
    // The view may already be gone here, so only its own listeners depend on it; the shared
    // signal's listener is removed either way.
    if (auto view = View()) {
        view->TabClicked.RemoveListener(_tab);
        view->ItemClicked.RemoveListener(_item);
        view->CustomizeClicked.RemoveListener(_customize);
        view->DoneClicked.RemoveListener(_done);
        view->BackToGameClicked.RemoveListener(_back);
    }
}

} // namespace meta
