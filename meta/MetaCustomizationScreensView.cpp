/*
 * Runs the customization panel: it fills the tabs' buttons from data, tracks the open tab, and
 * switches between the resting and customizing states. Clicks on tabs and items arrive through
 * subscriptions that last while the view is enabled; the three main buttons arrive through
 * handlers exposed by name. In both cases the view updates itself first and then raises its own
 * signal. It makes no purchase or selection itself; it shows what the next Init hands it.
 */
#include "meta/MetaCustomizationScreensView.h"

#include "engine/GameObject.h"

namespace meta {

MetaCustomizationScreensView::MetaCustomizationScreensView() {
    // The strings are the names the handlers are looked up by, so renaming a method here must
    // leave its string matching the name used by the button.
    Expose("OnClickCustomize", &MetaCustomizationScreensView::OnClickCustomize);
    Expose("OnClickDone", &MetaCustomizationScreensView::OnClickDone);
    Expose("OnClickBackToGame", &MetaCustomizationScreensView::OnClickBackToGame);
}

// Copies the wired references and the Callable base. Signals, subscriptions, the active tab and
// the initialized flag start fresh, so a copy sets its tabs up on its own first Init.
MetaCustomizationScreensView::MetaCustomizationScreensView(const MetaCustomizationScreensView& other)
    : framework::MVCAnimatedView(other),
      ui::Callable(other),
      _btnDone(other._btnDone),
      _btnCustomize(other._btnCustomize),
      _btnBackToGame(other._btnBackToGame),
      _customizationPanelParent(other._customizationPanelParent),
      _customizationTabs(other._customizationTabs) {}

void MetaCustomizationScreensView::OnEnable() {
    MVCAnimatedView::OnEnable();
    Listen(true);
}

void MetaCustomizationScreensView::OnDisable() {
    Listen(false);
    MVCAnimatedView::OnDisable();
}

void MetaCustomizationScreensView::OnDestroy() {
    Listen(false);
    MVCAnimatedView::OnDestroy();
}

// Drops the current subscriptions before adding new ones, so enabling twice doesn't deliver a
// click twice, and turning off twice, on disable and then on destroy, does nothing the second
// time.
void MetaCustomizationScreensView::Listen(bool on) {
    for (auto& s : _subscriptions) {
        // An entry has either its tab or its item set; the other handle is empty and is skipped.
        if (auto* tab = s.tab.Get()) tab->ClickTab.RemoveListener(s.id);
        if (auto* item = s.item.Get()) item->ClickItem.RemoveListener(s.id);
    }
    _subscriptions.clear();
    if (!on) return;
    engine::Handle<MetaCustomizationScreensView> self(this);
    for (const auto& handle : _customizationTabs) {
        CustomizationTab* tab = handle.Get();
        if (tab == nullptr) continue;
        _subscriptions.push_back({handle, {}, tab->ClickTab.AddListener([self](CustomizationTab* t) {
                                      if (auto* v = self.Get()) v->OnClickTab(t);
                                  })});
        for (CustomizationItem* item : tab->CustomizationItems())
            _subscriptions.push_back({{}, item, item->ClickItem.AddListener([self](CustomizationItem* i) {
                                          if (auto* v = self.Get()) v->OnClickItem(i);
                                      })});
    }
}

// The first call sets up the tabs and opens the first one; later calls only refill the buttons, so
// a refill keeps the tab the player has open.
void MetaCustomizationScreensView::Init(int currency, const IslandCustomizationVo& options, const game::IslandHouseCustomization& record) {
    if (!_hasTabsInitialized) {
        _hasTabsInitialized = true;
        for (size_t t = 0; t < _customizationTabs.size(); ++t)
            if (auto* tab = _customizationTabs[t].Get()) {
                // A tab's type is its position in the list, so the list must be in the order of
                // the TabType values.
                tab->Init(static_cast<game::TabType>(t));
                tab->SetAsClosed();
            }
        if (!_customizationTabs.empty() && _customizationTabs[0].Get() != nullptr) {
            _activeTab = _customizationTabs[0];
            _activeTab->SetAsOpened();
        }
        Show(_btnBackToGame, true);
    }
    for (const auto& handle : _customizationTabs) {
        CustomizationTab* tab = handle.Get();
        if (tab == nullptr) continue;
        const auto& list = options.List(tab->TabType());
        const int selected = record.SelectedIndex(tab->TabType());
        const auto items = tab->CustomizationItems();
        // Button k shows option k. With four buttons and three options, buttons 0 to 2 are filled
        // and button 3 is switched off.
        for (size_t k = 0; k < items.size(); ++k) {
            // A button without an authored option stays hidden: the template and the data disagree.
            if (k >= list.size()) {
                items[k]->gameObject()->SetActive(false);
                continue;
            }
            const auto& option = list[k];
            const int index = static_cast<int>(k);
            // The tag is worked out from ownership, purchase type, currency and price, so it goes
            // stale when the currency changes until Init runs again.
            const TagType tag = UpdateTagType(record.HasItemBought(tab->TabType(), index), option.PurchaseType, currency, option.Price);
            items[k]->InitData(index, option.PurchaseType, tag, option.Price, option.Sprite, index == selected);
        }
    }
}

void MetaCustomizationScreensView::OnClickTab(CustomizationTab* clickedTab) {
    if (clickedTab == nullptr) return;
    // Closes all tabs, the clicked one included, before opening it, so exactly one is left open.
    for (const auto& handle : _customizationTabs)
        if (auto* tab = handle.Get()) tab->SetAsClosed();
    _activeTab = clickedTab;
    clickedTab->SetAsOpened();
    TabClicked.Dispatch(clickedTab->TabType());
}

void MetaCustomizationScreensView::OnClickItem(CustomizationItem* clickedItem) {
    CustomizationTab* tab = _activeTab.Get();
    if (tab == nullptr || clickedItem == nullptr) return;
    // The tab type comes from the active tab, not from the item, so an item click with no active
    // tab is dropped.
    ItemClicked.Dispatch(tab->TabType(), clickedItem);
}

void MetaCustomizationScreensView::Show(const engine::Handle<ui::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(shown);
}

void MetaCustomizationScreensView::ShowTabs(bool shown) {
    if (auto* parent = _customizationPanelParent.Get()) parent->gameObject()->SetActive(shown);
}

void MetaCustomizationScreensView::ShowCustomizing() {
    Show(_btnBackToGame, false);
    Show(_btnCustomize, false);
    ShowTabs(true);
    Show(_btnDone, true);
}

// The tab panel's active flag is the state itself; there is no separate field to keep in step with
// it.
bool MetaCustomizationScreensView::IsCustomizing() const {
    const auto* parent = _customizationPanelParent.Get();
    return parent != nullptr && parent->gameObject()->activeSelf();
}

void MetaCustomizationScreensView::OnClickCustomize() {
    ShowCustomizing();
    CustomizeClicked.Dispatch();
}

void MetaCustomizationScreensView::OnClickDone() {
    // The buttons change before the signal goes out, so listeners find the view already at rest.
    ShowTabs(false);
    Show(_btnDone, false);
    Show(_btnCustomize, true);
    Show(_btnBackToGame, true);
    DoneClicked.Dispatch();
}

// Hides everything, Customize included, so no further click can come from these buttons while the
// scene is being left.
void MetaCustomizationScreensView::OnClickBackToGame() {
    ShowTabs(false);
    Show(_btnDone, false);
    Show(_btnBackToGame, false);
    Show(_btnCustomize, false);
    BackToGameClicked.Dispatch();
}

} // namespace meta
