/*
 * Keeps the live player record in memory and writes it whole to the save store. At start the asset
 * supplies a record, which a readable stored one then replaces after its numbers are clamped and
 * its fields normalised. Operations change the live record, and some save at once. Island lookups
 * return references into the live list, so edits through them reach the store only with the next
 * Save.
 */
#include "game/model/PlayerModel.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// Callers compute in 64 bits and narrow here, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int Saturate(int64_t value) { return static_cast<int>(std::clamp(value, kIntMin, kIntMax)); }

// Every number of the record is a 32-bit whole number: larger ones are brought to the limits
// before the field reader converts them.
void ClampNumbers(nlohmann::json& j) {
    if (j.is_object() || j.is_array()) {
        // Iterates by reference, so nested values are changed in place.
        for (auto& item : j) ClampNumbers(item);
    } else if (j.is_number_unsigned()) {
        // Must come before the integer branch, which also accepts unsigned values: one above the
        // int64 range would turn negative there.
        if (j.get<uint64_t>() > static_cast<uint64_t>(kIntMax)) j = kIntMax;
    } else if (j.is_number_integer()) {
        j = Saturate(j.get<int64_t>());
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // NaN fails both comparisons below, so it is caught first.
        if (std::isnan(d)) j = nullptr;
        else if (d > static_cast<double>(kIntMax)) j = kIntMax;
        else if (d < static_cast<double>(kIntMin)) j = kIntMin;
    }
}

} // namespace

void PlayerModel::PostConstruct() {
    _data = engine::Resources::Load<RD_PlayerData>("Data/RD_PlayerData");
    if (!_data) engine::Log::Error("PlayerModel: Data/RD_PlayerData is missing; starting from a new record");
    // A copy, so play does not change the loaded asset.
    _record = _data ? _data->PlayerVo : PlayerVo{};
    Load();
}

void PlayerModel::Load() {
    const auto& store = services::Services::Save();
    if (!store.Exists()) return;
    auto stored = store.Load(Key); // an unreadable file is moved aside and reads as none
    if (!stored) return;
    ClampNumbers(*stored);
    // Missing fields therefore do not fall back to the asset's record. The live record is replaced
    // only once reading and normalising are done.
    PlayerVo record; // fields the file lacks keep a new record's defaults
    engine::LoadContext context(store.PathOf(Key).string());
    context.lenient = true;
    engine::ReadFields(*stored, record, context);
    record.Normalise();
    _record = std::move(record);
}

void PlayerModel::Save() {
    const auto& store = services::Services::Save();
    engine::Log::Warning("Game has been saved to " + store.Folder().string());
    if (!store.Save(Key, engine::WriteFields(_record)))
        engine::Log::Error("PlayerModel: the record could not be saved; play goes on with the live record");
}

void PlayerModel::SetCurrentLevel(int levelIndex) {
    _record.CurrentLevel = std::max(levelIndex, 0);
    Save();
}

void PlayerModel::IncreaseLevel() {
    _record.CurrentLevel = Saturate(static_cast<int64_t>(_record.CurrentLevel) + 1);
    Save();
}

void PlayerModel::AddCurrency(int amount) {
    // A balance of 10 with −30 added gives 0, not −20.
    _record.CurrencyAmount = std::max(Saturate(static_cast<int64_t>(_record.CurrencyAmount) + amount), 0);
    Save();
}

void PlayerModel::SpendCurrency(int amount) {
    // Spending 30 from 20 leaves 0; the caller must check beforehand that the balance suffices.
    _record.CurrencyAmount = std::max(Saturate(static_cast<int64_t>(_record.CurrencyAmount) - amount), 0);
}

MetaIslandInfo& PlayerModel::UnlockNewIsland() {
    auto& islands = _record.MetaIslandData;
    // Both indices are set before the append, so the save in AddNewIsland stores them together
    // with the new info. With three infos and last index 2, both become 3, the new info's
    // position.
    islands.LastUnlockedIslandIndex = GetLastUnlockedIslandIndex() + 1;
    islands.SelectedIslandIndex = islands.LastUnlockedIslandIndex;
    return AddNewIsland();
}

MetaIslandInfo& PlayerModel::AddNewIsland() {
    // Growing the vector can move its elements, so references to infos obtained earlier must not
    // be used afterwards.
    auto& info = _record.MetaIslandData.Infos.emplace_back();
    Save();
    return info;
}

int PlayerModel::GetLastUnlockedIslandIndex() {
    auto& islands = _record.MetaIslandData;
    const int count = static_cast<int>(islands.Infos.size());
    // Writes the corrected index back, which is why this getter is not const. With two infos an
    // index of 5 becomes 1; with none it becomes −1.
    if (islands.LastUnlockedIslandIndex >= count) islands.LastUnlockedIslandIndex = count - 1;
    return islands.LastUnlockedIslandIndex;
}

void PlayerModel::SetSelectedIsland(int index) {
    _record.MetaIslandData.SelectedIslandIndex = index;
    Save();
}

int PlayerModel::GetIslandHouseLastBuiltPartIndex() const {
    // An index of −1 turns into a huge size_t, so at() throws for it as for one past the end.
    return _record.MetaIslandData.Infos.at(static_cast<size_t>(GetSelectedIslandIndex())).IslandHouseLastBuiltPartIndex;
}

void PlayerModel::SetIslandHouseLastBuiltPartIndex(int index) { GetSelectedIslandInfo().IslandHouseLastBuiltPartIndex = index; }

void PlayerModel::IncreaseSelectedIslandIndex() {
    ++_record.MetaIslandData.SelectedIslandIndex;
    Save();
}

void PlayerModel::DecreaseSelectedIslandIndex() {
    --_record.MetaIslandData.SelectedIslandIndex;
    Save();
}

bool PlayerModel::HasLastIslandHouseBuilt() const { return LastUnlockedInfo().HasBuilt; }

void PlayerModel::SetLastIslandHouseAsBuilt(bool hasBuilt) { LastUnlockedInfo().HasBuilt = hasBuilt; }

MetaIslandInfo& PlayerModel::GetIslandInfo(int islandIndex) {
    // Checked before the cast so the exception names the real negative index; at() covers the
    // upper end.
    if (islandIndex < 0) throw std::out_of_range("island index " + std::to_string(islandIndex));
    return _record.MetaIslandData.Infos.at(static_cast<size_t>(islandIndex));
}

MetaIslandInfo& PlayerModel::GetSelectedIslandInfo() { return GetIslandInfo(GetSelectedIslandIndex()); }

void PlayerModel::SetHaptic(bool isActive) {
    _record.IsHapticActive = isActive;
    Save();
}

void PlayerModel::FitIslandsTo(int islandCount) { _record.MetaIslandData.Normalise(islandCount); }

// Level 5 gives 4; levels 1 and 0 both give 1.
int PlayerModel::GetLastPlayedLevel() const { return std::max(_record.CurrentLevel - 1, 1); }

MetaIslandInfo& PlayerModel::LastUnlockedInfo() {
    // Reads the stored index as it is, without the correction GetLastUnlockedIslandIndex makes;
    // one past the list throws from at().
    const int last = _record.MetaIslandData.LastUnlockedIslandIndex;
    if (last < 0) throw std::out_of_range("no island is unlocked");
    return _record.MetaIslandData.Infos.at(static_cast<size_t>(last));
}

// Shares the lookup above, which modifies nothing, and hands the result back as const.
const MetaIslandInfo& PlayerModel::LastUnlockedInfo() const { return const_cast<PlayerModel*>(this)->LastUnlockedInfo(); }

} // namespace game
