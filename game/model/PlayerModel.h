/*
 * Implements the player operations over a single in-memory record, with simple reads inline and
 * changes in the source file. PostConstruct fills the record and must run before the getters mean
 * anything. Mutable island references bypass saving, so code that edits through them has to call
 * Save itself.
 */
#pragma once
#include "game/data/PlayerVo.h"
#include "game/data/RD_PlayerData.h"
#include "game/model/IPlayerModel.h"

#include <memory>

namespace game {

// The player record behind IPlayerModel, loaded from the save store after injection.
class PlayerModel : public IPlayerModel {
public:
    // Names the record in the save store for both loading and saving; changing it would leave
    // existing saves unread.
    static constexpr const char* Key = "PlayerData";

    void PostConstruct() override;

    [[nodiscard]] int GetCurrentLevel() const override { return _record.CurrentLevel; }
    // Not clamped: level 0 gives −1, unlike GetLastPlayedLevel.
    [[nodiscard]] int GetCompletedLevel() const override { return _record.CurrentLevel - 1; }
    void SetCurrentLevel(int levelIndex) override;
    void IncreaseLevel() override;
    // True for 5 and 10, and also for 0.
    [[nodiscard]] bool IsPlayingBonusLevel() const override { return _record.CurrentLevel % 5 == 0; }
    [[nodiscard]] int GetCurrencyAmount() const override { return _record.CurrencyAmount; }
    void AddCurrency(int amount) override;
    void SpendCurrency(int amount) override;
    MetaIslandInfo& UnlockNewIsland() override;
    MetaIslandInfo& AddNewIsland() override;
    [[nodiscard]] int GetLastUnlockedIslandIndex() override;
    [[nodiscard]] int GetSelectedIslandIndex() const override { return _record.MetaIslandData.SelectedIslandIndex; }
    void SetSelectedIsland(int index) override;
    [[nodiscard]] int GetIslandHouseLastBuiltPartIndex() const override;
    void SetIslandHouseLastBuiltPartIndex(int index) override;
    void IncreaseSelectedIslandIndex() override;
    void DecreaseSelectedIslandIndex() override;
    [[nodiscard]] bool HasLastIslandHouseBuilt() const override;
    void Save() override;
    void SetLastIslandHouseAsBuilt(bool hasBuilt) override;
    [[nodiscard]] MetaIslandInfo& GetIslandInfo(int islandIndex) override;
    [[nodiscard]] MetaIslandInfo& GetSelectedIslandInfo() override;
    // Adding or removing entries here does not adjust the selected and last-unlocked indices.
    [[nodiscard]] std::vector<MetaIslandInfo>& GetAllIslandInfos() override { return _record.MetaIslandData.Infos; }
    [[nodiscard]] bool IsHapticActive() const override { return _record.IsHapticActive; }
    void SetHaptic(bool isActive) override;
    void FitIslandsTo(int islandCount) override;

    // `CurrentLevel` − 1, or 1 below that.
    [[nodiscard]] int GetLastPlayedLevel() const;
    // The live record.
    [[nodiscard]] const PlayerVo& Record() const { return _record; }

private:
    // Leaves the record untouched when nothing readable is stored.
    void Load();
    // Throws std::out_of_range when no island is unlocked.
    [[nodiscard]] MetaIslandInfo& LastUnlockedInfo();
    [[nodiscard]] const MetaIslandInfo& LastUnlockedInfo() const;

    // Supplies only the starting record; may be null.
    std::shared_ptr<RD_PlayerData> _data;
    PlayerVo _record;
};

} // namespace game
