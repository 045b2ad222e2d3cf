/*
 * Describes an option button whose look is set from outside and whose clicks go out through a
 * signal. The object references come from the scene through Fields(), while price, index, tag and
 * purchase type are set at run time by InitData(). The item decides nothing about buying;
 * CheckToBuyCustomizationItemCommand does that from the player's data.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "inject/Signal.h"
#include "meta/PurchaseType.h"
#include "meta/TagType.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

namespace meta {

// One option button of a customization tab: icon, tag look, price texts and selection mark.
class CustomizationItem : public engine::Component {
public:
    CustomizationItem() = default;
    // Written by hand because the signal and the click token must not be shared with the copy.
    CustomizationItem(const CustomizationItem& other);

    void Awake() override;
    void OnDestroy() override;

    // Fills the button for option `tabIndex` of its tab.
    void InitData(int tabIndex, PurchaseType purchaseType, TagType tagType, int price, const ui::Sprite& icon, bool hasSelected);
    void SetTag(TagType tagType);
    void SetSelected(bool isSelected);
    // The return type needs meta:: because this method's name hides the enum inside the class.
    [[nodiscard]] meta::TagType TagType() const { return _tagType; }
    [[nodiscard]] meta::PurchaseType PurchaseType() const { return _purchaseType; }
    [[nodiscard]] bool IsSelected() const;

    // Sends the clicked item's own address, so one listener can serve many buttons.
    inject::Signal<CustomizationItem*> ClickItem;
    int Price = 0;
    // Position within the item's tab, not the number of the tab.
    int Index = 0;
    // The look last set by SetTag(); it can lag behind the player's currency.
    meta::TagType _tagType = meta::TagType::Free;
    meta::PurchaseType _purchaseType = meta::PurchaseType::Free;
    engine::Handle<ui::Button> _button;
    engine::Handle<engine::GameObject> _rvTagParentObj;
    engine::Handle<engine::GameObject> _notEnoughCurrencyTagParentObj;
    engine::Handle<engine::GameObject> _enoughCurrencyTagParentObj;
    engine::Handle<engine::GameObject> _selectedObj;
    engine::Handle<ui::Image> _imgContentIcon;
    engine::Handle<ui::Text> _txtNotEnoughCurrency;
    engine::Handle<ui::Text> _txtEnoughCurrency;

    // Names only the references, so the values InitData() sets are not among the fields.
    template <class F> static void Fields(F& f) {
        f.Field("_button", &CustomizationItem::_button);
        f.Field("_rvTagParentObj", &CustomizationItem::_rvTagParentObj);
        f.Field("_notEnoughCurrencyTagParentObj", &CustomizationItem::_notEnoughCurrencyTagParentObj);
        f.Field("_enoughCurrencyTagParentObj", &CustomizationItem::_enoughCurrencyTagParentObj);
        f.Field("_selectedObj", &CustomizationItem::_selectedObj);
        f.Field("_imgContentIcon", &CustomizationItem::_imgContentIcon);
        f.Field("_txtNotEnoughCurrency", &CustomizationItem::_txtNotEnoughCurrency);
        f.Field("_txtEnoughCurrency", &CustomizationItem::_txtEnoughCurrency);
    }

private:
    // Set in Awake() if there is a button, and needed by OnDestroy() to remove that same listener.
    ui::SceneEvent::Token _clickToken = 0;
};

} // namespace meta
