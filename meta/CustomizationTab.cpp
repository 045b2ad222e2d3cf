/*
 * Turns a press of the button into a ClickTab signal that carries the tab, and shows the opened or
 * closed state by switching the on and off objects and the content items together. Awake
 * subscribes and keeps the token with which OnDestroy unsubscribes.
 */
#include "meta/CustomizationTab.h"

namespace meta {

// ClickTab and _clickToken are left out on purpose: a copy starts with no listeners and gets its
// own token in Awake.
CustomizationTab::CustomizationTab(const CustomizationTab& other)
    : engine::Component(other),
      _tabType(other._tabType),
      _button(other._button),
      _tabOnObj(other._tabOnObj),
      _tabOffObj(other._tabOffObj),
      _contentItems(other._contentItems) {}

void CustomizationTab::Awake() {
    // The listener holds a handle rather than this, so a click finding the tab gone does nothing.
    engine::Handle<CustomizationTab> self(this);
    if (auto* button = _button.Get()) _clickToken = button->onClick.AddListener([self] {
        if (CustomizationTab* tab = self.Get()) tab->ClickTab.Dispatch(tab);
    });
}

void CustomizationTab::OnDestroy() {
    if (auto* button = _button.Get()) button->onClick.RemoveListener(_clickToken);
}

void CustomizationTab::SetOpen(bool open) {
    if (auto* on = _tabOnObj.Get()) on->SetActive(open);
    if (auto* off = _tabOffObj.Get()) off->SetActive(!open);
    for (const auto& item : _contentItems)
        if (auto* i = item.Get()) i->gameObject()->SetActive(open);
}

void CustomizationTab::SetAsOpened() { SetOpen(true); }
void CustomizationTab::SetAsClosed() { SetOpen(false); }

// Empty handles are skipped, so a position in the result can differ from the one in _contentItems.
std::vector<CustomizationItem*> CustomizationTab::CustomizationItems() const {
    std::vector<CustomizationItem*> items;
    for (const auto& item : _contentItems)
        if (auto* i = item.Get()) items.push_back(i);
    return items;
}

} // namespace meta
