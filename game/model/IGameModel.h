#pragma once
#include "engine/Handle.h"
#include "game/data/RD_GameStatus.h"
#include "game/data/RD_PoolHelper.h"
#include "inject/Injectable.h"

#include <memory>

namespace ui {
class RectTransform;
}

namespace game {

// The shared game status, the pool list and the anchors of the currency animations.
class IGameModel : public inject::Injectable {
public:
    [[nodiscard]] virtual bool IsEnableDebugOptions() const = 0;
    virtual void SetIsEnableDebugOptions(bool value) = 0;
    // The pool list asset.
    [[nodiscard]] virtual const std::shared_ptr<RD_PoolHelper>& PoolHelper() const = 0;
    // The shared game-status asset.
    [[nodiscard]] virtual const std::shared_ptr<RD_GameStatus>& Status() const = 0;
    [[nodiscard]] virtual ui::RectTransform* CurrencyAnimTargetRect() const = 0;
    [[nodiscard]] virtual ui::RectTransform* CurrencyAnimFromRect() const = 0;
    // Does nothing.
    virtual void Clear() = 0;
    virtual void AddCurrencyAnimTargetRect(ui::RectTransform* rect) = 0;
    // Clears the anchor only when it is that rect.
    virtual void RemoveCurrencyAnimTargetRect(ui::RectTransform* rect) = 0;
    virtual void AddCurrencyAnimFromRect(ui::RectTransform* rect) = 0;
    // Clears the anchor only when it is that rect.
    virtual void RemoveCurrencyAnimFromRect(ui::RectTransform* rect) = 0;
    // Set while the player is on the way back from the meta game: the next level load then
    // completes the scene transition.
    [[nodiscard]] virtual bool IsComingFromMeta() const = 0;
    virtual void SetComingFromMeta(bool value) = 0;
};

} // namespace game
