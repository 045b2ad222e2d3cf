/*
 * Holds state shared through IGameModel: two assets, two rect slots and two flags. PostConstruct
 * has to run before the assets are used; the flags and rects do not depend on it.
 */
#pragma once
#include "game/model/IGameModel.h"

namespace game {

// Loads the pool list and the game status after injection.
class GameModel : public IGameModel {
public:
    void PostConstruct() override;

    [[nodiscard]] bool IsEnableDebugOptions() const override { return _isEnableDebugOptions; }
    void SetIsEnableDebugOptions(bool value) override { _isEnableDebugOptions = value; }
    // Returns the member by reference: null before PostConstruct, non-null afterwards.
    [[nodiscard]] const std::shared_ptr<RD_PoolHelper>& PoolHelper() const override { return _poolHelper; }
    [[nodiscard]] const std::shared_ptr<RD_GameStatus>& Status() const override { return _status; }
    // Null while no rect is registered, so callers must check.
    [[nodiscard]] ui::RectTransform* CurrencyAnimTargetRect() const override { return _target.Get(); }
    [[nodiscard]] ui::RectTransform* CurrencyAnimFromRect() const override { return _from.Get(); }
    void Clear() override {}
    void AddCurrencyAnimTargetRect(ui::RectTransform* rect) override;
    void RemoveCurrencyAnimTargetRect(ui::RectTransform* rect) override;
    void AddCurrencyAnimFromRect(ui::RectTransform* rect) override;
    void RemoveCurrencyAnimFromRect(ui::RectTransform* rect) override;
    [[nodiscard]] bool IsComingFromMeta() const override { return _comingFromMeta; }
    // Stored as given; nothing in this class resets it, so whoever consumes the flag must clear
    // it.
    void SetComingFromMeta(bool value) override { _comingFromMeta = value; }

private:
    bool _isEnableDebugOptions = false;
    bool _comingFromMeta = false;
    std::shared_ptr<RD_PoolHelper> _poolHelper;
    std::shared_ptr<RD_GameStatus> _status;
    engine::Handle<ui::RectTransform> _target;
    engine::Handle<ui::RectTransform> _from;
};

} // namespace game
