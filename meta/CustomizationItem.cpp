/*
 * Drives one option button: InitData() fills it, SetTag() and SetSelected() switch its child
 * objects, and a click is passed on as ClickItem with the item itself. The click listener lives
 * from Awake() to OnDestroy(). Parts that are not assigned are skipped.
 */
#include "meta/CustomizationItem.h"

namespace meta {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

// ClickItem and _clickToken are left out on purpose of the list: a copy starts with no listeners
// and no registration, and gets its own in Awake().
CustomizationItem::CustomizationItem(const CustomizationItem& other)
    : engine::Component(other),
      Price(other.Price),
      Index(other.Index),
      _tagType(other._tagType),
      _purchaseType(other._purchaseType),
      _button(other._button),
      _rvTagParentObj(other._rvTagParentObj),
      _notEnoughCurrencyTagParentObj(other._notEnoughCurrencyTagParentObj),
      _enoughCurrencyTagParentObj(other._enoughCurrencyTagParentObj),
      _selectedObj(other._selectedObj),
      _imgContentIcon(other._imgContentIcon),
      _txtNotEnoughCurrency(other._txtNotEnoughCurrency),
      _txtEnoughCurrency(other._txtEnoughCurrency) {}

void CustomizationItem::Awake() {
    // The listener holds a handle, so a click arriving after the item is destroyed does nothing.
    engine::Handle<CustomizationItem> self(this);
    if (auto* button = _button.Get()) _clickToken = button->onClick.AddListener([self] {
        if (CustomizationItem* item = self.Get()) item->ClickItem.Dispatch(item);
    });
}

void CustomizationItem::OnDestroy() {
    if (auto* button = _button.Get()) button->onClick.RemoveListener(_clickToken);
}

void CustomizationItem::InitData(int tabIndex, meta::PurchaseType purchaseType, meta::TagType tagType, int price, const ui::Sprite& icon,
                                 bool hasSelected) {
    Index = tabIndex;
    _purchaseType = purchaseType;
    Price = price;
    if (auto* image = _imgContentIcon.Get()) image->SetSprite(icon);
    // Both labels get the same price; the tag decides which one is visible.
    const std::string text = std::to_string(price);
    if (auto* t = _txtNotEnoughCurrency.Get()) t->SetText(text);
    if (auto* t = _txtEnoughCurrency.Get()) t->SetText(text);
    SetSelected(hasSelected);
    SetTag(tagType);
}

// At most one tag object is shown. Free and Bought match none of the three, so they hide them all.
void CustomizationItem::SetTag(meta::TagType tagType) {
    _tagType = tagType;
    Show(_enoughCurrencyTagParentObj, tagType == TagType::EnoughCurrency);
    Show(_notEnoughCurrencyTagParentObj, tagType == TagType::NotEnoughCurrency);
    Show(_rvTagParentObj, tagType == TagType::RV);
}

void CustomizationItem::SetSelected(bool isSelected) { Show(_selectedObj, isSelected); }

// Read back from the mark itself, as no separate flag is kept. Without a mark the answer is false
// even after SetSelected(true).
bool CustomizationItem::IsSelected() const {
    const auto* mark = _selectedObj.Get();
    return mark != nullptr && mark->activeSelf();
}

} // namespace meta
