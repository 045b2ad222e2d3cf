#pragma once
#include "game/data/MetaIslandInfo.h"
#include "inject/Injectable.h"

#include <vector>

namespace game {

// The operations on the stored player record. Gains, level changes, the haptic setting and
// island unlock and selection save at once; spending and build marks wait for the next save.
class IPlayerModel : public inject::Injectable {
public:
    [[nodiscard]] virtual int GetCurrentLevel() const = 0;
    // The current level − 1.
    [[nodiscard]] virtual int GetCompletedLevel() const = 0;
    // Sets the level (at least 0) and saves; only the debug level jump calls it.
    virtual void SetCurrentLevel(int levelIndex) = 0;
    // Raises the level by one and saves.
    virtual void IncreaseLevel() = 0;
    // True on every fifth level.
    [[nodiscard]] virtual bool IsPlayingBonusLevel() const = 0;
    [[nodiscard]] virtual int GetCurrencyAmount() const = 0;
    // Adds (saturating, never below 0) and saves.
    virtual void AddCurrency(int amount) = 0;
    // Subtracts, never below 0; not saved.
    virtual void SpendCurrency(int amount) = 0;
    // Unlocks and selects the next island; saves.
    virtual MetaIslandInfo& UnlockNewIsland() = 0;
    // Appends a new island info; saves.
    virtual MetaIslandInfo& AddNewIsland() = 0;
    // The last unlocked island, −1 while none.
    [[nodiscard]] virtual int GetLastUnlockedIslandIndex() = 0;
    [[nodiscard]] virtual int GetSelectedIslandIndex() const = 0;
    // Selects an island; saves.
    virtual void SetSelectedIsland(int index) = 0;
    [[nodiscard]] virtual int GetIslandHouseLastBuiltPartIndex() const = 0;
    // On the selected island's info; not saved.
    virtual void SetIslandHouseLastBuiltPartIndex(int index) = 0;
    virtual void IncreaseSelectedIslandIndex() = 0;
    virtual void DecreaseSelectedIslandIndex() = 0;
    [[nodiscard]] virtual bool HasLastIslandHouseBuilt() const = 0;
    // Writes the whole record; a failure is logged and play goes on.
    virtual void Save() = 0;
    // On the last unlocked island's info; not saved.
    virtual void SetLastIslandHouseAsBuilt(bool hasBuilt) = 0;
    // Throws std::out_of_range outside the list.
    [[nodiscard]] virtual MetaIslandInfo& GetIslandInfo(int islandIndex) = 0;
    [[nodiscard]] virtual MetaIslandInfo& GetSelectedIslandInfo() = 0;
    // The list itself, not a copy.
    [[nodiscard]] virtual std::vector<MetaIslandInfo>& GetAllIslandInfos() = 0;
    [[nodiscard]] virtual bool IsHapticActive() const = 0;
    // Sets the haptic setting and saves.
    virtual void SetHaptic(bool isActive) = 0;
    // Fits the island data to the island list once it is known (extra infos dropped, indices clamped).
    virtual void FitIslandsTo(int islandCount) = 0;
};

} // namespace game
