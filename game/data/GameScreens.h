/*
 * Gives the panels' text keys and the screen canvas's layer numbers one shared spelling. Code that
 * opens a panel passes a GameScreens key together with a PanelLayer number, as the bonus-level
 * check does with BonusLevelUnlocked on Main.
 */
#pragma once

namespace game {

// The panel keys: templates under "Screens/".
struct GameScreens {
    // The text, not the constant's name, selects the template, so a changed value needs a template
    // of the same name.
    static constexpr const char* Splash = "Splash";
    static constexpr const char* TopBar = "TopBar";
    static constexpr const char* SceneTransition = "SceneTransition";
    static constexpr const char* Gameplay = "Gameplay";
    static constexpr const char* MetaButton = "MetaButton";
    static constexpr const char* LevelSuccess = "LevelSuccess";
    static constexpr const char* BonusLevelSuccess = "BonusLevelSuccess";
    static constexpr const char* LevelFailed = "LevelFailed";
    static constexpr const char* LevelLoader = "LevelLoader";
    static constexpr const char* BonusLevelUnlocked = "BonusLevelUnlocked";
    static constexpr const char* FakeLevelUnlocked = "FakeLevelUnlocked";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* MetaBase = "MetaBase";
    static constexpr const char* MetaInput = "MetaInput";
    static constexpr const char* MetaCustomization = "MetaCustomization";
    static constexpr const char* MetaChangeIslandTutorial = "MetaChangeIslandTutorial";
    static constexpr const char* MetaExtraCurrencyButton = "MetaExtraCurrencyButton";
    // Here the constant and its text differ: the key is "MetaLocked".
    static constexpr const char* MetaLockedScreen = "MetaLocked";
    static constexpr const char* Level02Gameplay = "Level02Gameplay";
    static constexpr const char* Level19Gameplay = "Level19Gameplay";
    static constexpr const char* Level22Gameplay = "Level22Gameplay";
    static constexpr const char* RectTest = "RectTest";
    static constexpr const char* Level = "Level";
};

// Panel layers of the screen canvas.
struct PanelLayer {
    static constexpr int Main = 0;
    // Tutorial and Gameplay match the layers 1 and 2 that SceneVo documents for its two screen
    // keys, so they have to change together.
    static constexpr int Tutorial = 1;
    static constexpr int Gameplay = 2;
    static constexpr int TopBar = 3;
    // The fake-unlock offer opens on this layer just before Main is cleared, so the two numbers
    // must stay different.
    static constexpr int Popup = 4;
    static constexpr int Transition = 5;
};

} // namespace game
