/*
 * Loads two shared assets, putting a default object in place of a missing one, and tracks one
 * target and one source rect for the currency animation. Each rect slot holds only the latest one
 * added.
 */
#include "game/model/GameModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/RectTransform.h"

namespace game {

void GameModel::PostConstruct() {
    _poolHelper = engine::Resources::Load<RD_PoolHelper>("Data/PoolHelper");
    if (!_poolHelper) {
        engine::Log::Error("GameModel: Data/PoolHelper is missing; no pools will be built");
        _poolHelper = std::make_shared<RD_PoolHelper>();
    }
    _status = engine::Resources::Load<RD_GameStatus>("Data/GameStatus");
    if (!_status) {
        // Input views that load the asset themselves would not share this one.
        engine::Log::Error("GameModel: Data/GameStatus is missing; using a status of its own");
        _status = std::make_shared<RD_GameStatus>();
    }
}

void GameModel::AddCurrencyAnimTargetRect(ui::RectTransform* rect) { _target.Reset(rect); }

void GameModel::RemoveCurrencyAnimTargetRect(ui::RectTransform* rect) {
    // Only the rect now held can clear the slot: if A is added and then B, removing A leaves B in
    // place.
    if (_target.Get() == rect) _target.Reset();
}

void GameModel::AddCurrencyAnimFromRect(ui::RectTransform* rect) { _from.Reset(rect); }

void GameModel::RemoveCurrencyAnimFromRect(ui::RectTransform* rect) {
    if (_from.Get() == rect) _from.Reset();
}

} // namespace game
