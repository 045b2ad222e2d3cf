/*
 * Declares the customization panel's view. Init brings data in, the public click handlers take
 * input, and the five signals carry it out to the mediator. The scene references are wired through
 * Fields, while the active tab, the initialized flag and the subscriptions are runtime state.
 * Because the view listens only between enable and disable, tabs or items added while it is
 * enabled are not heard until it is enabled again.
 */
#pragma once
#include "engine/Handle.h"
#include "framework/screen/MVCAnimatedView.h"
#include "game/data/IslandHouseCustomization.h"
#include "inject/Signal.h"
#include "inject/SignalCore.h"
#include "meta/CustomizationTab.h"
#include "meta/IslandCustomizationVo.h"
#include "ui/Button.h"
#include "ui/Callable.h"
#include "ui/RectTransform.h"

#include <vector>

namespace meta {

// The "MetaCustomization" panel: Customize and Back to game at rest; the three tabs and Done while customizing.
class MetaCustomizationScreensView : public framework::MVCAnimatedView, public ui::Callable {
public:
    MetaCustomizationScreensView();
    MetaCustomizationScreensView(const MetaCustomizationScreensView& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Fills every tab from the island's options, the record and the currency.
    void Init(int currency, const IslandCustomizationVo& options, const game::IslandHouseCustomization& record);
    // Opens the clicked tab and reports its type; null is ignored.
    void OnClickTab(CustomizationTab* clickedTab);
    void OnClickItem(CustomizationItem* clickedItem);
    void OnClickCustomize();
    void OnClickDone();
    void OnClickBackToGame();
    // The customizing state, without raising anything.
    void ShowCustomizing();
    [[nodiscard]] bool IsCustomizing() const;
    [[nodiscard]] CustomizationTab* ActiveTab() const { return _activeTab.Get(); }

    inject::Signal<game::TabType> TabClicked;
    // Carries a raw item pointer, so listeners should use it during the dispatch rather than keep
    // it.
    inject::Signal<game::TabType, CustomizationItem*> ItemClicked;
    inject::Signal<> DoneClicked;
    inject::Signal<> CustomizeClicked;
    inject::Signal<> BackToGameClicked;
    engine::Handle<ui::Button> _btnDone;
    engine::Handle<ui::Button> _btnCustomize;
    engine::Handle<ui::Button> _btnBackToGame;
    // Parent of the tabs; its active flag tells whether the player is customizing.
    engine::Handle<ui::RectTransform> _customizationPanelParent;
    // Position decides the type: entry 0 gets TabType value 0 and is the tab opened first.
    std::vector<engine::Handle<CustomizationTab>> _customizationTabs;
    // Empty until the first Init finds a first tab or a tab is clicked.
    engine::Handle<CustomizationTab> _activeTab;
    // Set by the first Init and not reset on disable, so the open tab survives hiding the panel.
    bool _hasTabsInitialized = false;

    template <class F> static void Fields(F& f) {
        MVCAnimatedView::Fields(f);
        f.Field("_btnDone", &MetaCustomizationScreensView::_btnDone);
        f.Field("_btnCustomize", &MetaCustomizationScreensView::_btnCustomize);
        f.Field("_btnBackToGame", &MetaCustomizationScreensView::_btnBackToGame);
        f.Field("_customizationPanelParent", &MetaCustomizationScreensView::_customizationPanelParent);
        f.Field("_customizationTabs", &MetaCustomizationScreensView::_customizationTabs);
    }

private:
    // Removes the existing subscriptions in either case, then adds new ones when on is true.
    void Listen(bool on);
    void Show(const engine::Handle<ui::Button>& button, bool shown);
    void ShowTabs(bool shown);
    // One listener on a tab or on an item. Handles let removal skip an object that no longer
    // resolves.
    struct Subscription {
        engine::Handle<CustomizationTab> tab;
        engine::Handle<CustomizationItem> item;
        inject::ListenerId id{};
    };
    std::vector<Subscription> _subscriptions;
};

} // namespace meta
