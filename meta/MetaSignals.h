#pragma once
#include "game/data/Enums.h"
#include "game/data/TabType.h"
#include "inject/Signal.h"

namespace meta {

class CustomizationItem;

// The meta game's signals; the shell's top bar listens to four of them.
class MetaSignals {
public:
    inject::Signal<> InitMeta;
    inject::Signal<> PlayUnlockedScreenAnimation;
    inject::Signal<> BuildHouseInput;
    inject::Signal<int> BuildProgressed;
    inject::Signal<Enums::SwipeDirection> ChangeIsland;
    inject::Signal<> ChangeIslandCameraMovementComplete;
    inject::Signal<> ChangeIslandCompleted;
    inject::Signal<> OpenExtraCurrencyCustomizationButton;
    inject::Signal<> OpenExtraCurrencyBuildHouseButton;
    inject::Signal<> OpenBuildHouseButton;
    inject::Signal<> CloseBuildHouseInputPanel;
    inject::Signal<game::TabType, CustomizationItem*> CustomizationItemClicked;
    inject::Signal<game::TabType> CustomizationTabClicked;
    inject::Signal<> CompleteCustomization;
    inject::Signal<> CustomizationOpened;
    // The tab and the option index: a late advert grant has no option button to point at.
    inject::Signal<game::TabType, int> ChangeCustomizationItem;
    inject::Signal<> UpdateCustomizationPanel;
};

} // namespace meta
