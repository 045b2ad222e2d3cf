/*
 * Describes a tab as a type, a button, two state objects and a list of content items, with one
 * signal through which listeners learn of a click. Fields names the members that data files fill,
 * while Init can replace the tab type from code. Opening and closing both end in the private
 * SetOpen, so the two states stay exact opposites.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/data/TabType.h"
#include "inject/Signal.h"
#include "meta/CustomizationItem.h"
#include "ui/Button.h"

#include <vector>

namespace meta {

// One tab of the customization panel with its option buttons.
class CustomizationTab : public engine::Component {
public:
    CustomizationTab() = default;
    CustomizationTab(const CustomizationTab& other);

    void Awake() override;
    void OnDestroy() override;

    void Init(game::TabType tabType) { _tabType = tabType; }
    void SetAsOpened();
    void SetAsClosed();
    [[nodiscard]] game::TabType TabType() const { return _tabType; }
    [[nodiscard]] std::vector<CustomizationItem*> CustomizationItems() const;

    // Carries the clicked tab itself, so one listener can serve several tabs.
    inject::Signal<CustomizationTab*> ClickTab;
    game::TabType _tabType = game::TabType::Roof;
    engine::Handle<ui::Button> _button;
    engine::Handle<engine::GameObject> _tabOnObj;
    engine::Handle<engine::GameObject> _tabOffObj;
    std::vector<engine::Handle<CustomizationItem>> _contentItems;

    template <class F> static void Fields(F& f) {
        f.Field("_tabType", &CustomizationTab::_tabType);
        f.Field("_button", &CustomizationTab::_button);
        f.Field("_tabOnObj", &CustomizationTab::_tabOnObj);
        f.Field("_tabOffObj", &CustomizationTab::_tabOffObj);
        f.Field("_contentItems", &CustomizationTab::_contentItems);
    }

private:
    void SetOpen(bool open);
    // Identifies this tab's listener on the button; OnDestroy needs the value that Awake stored.
    ui::SceneEvent::Token _clickToken = 0;
};

} // namespace meta
