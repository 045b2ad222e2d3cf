#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/helpers/ScriptedPlayer.h"
#include "game/helpers/ScriptedPointer.h"
#include "meta/MetaRoot.h"

namespace meta {

class CustomizationItem;
class MetaCameraView;
class MetaCustomizationScreensView;

// Plays the islands: holds the build button until the house is complete, buys (or takes a free)
// option of the open customization tab and selects it, swipes to the next island (and back when
// it is locked), then goes back to the game.
class MetaAutoplay : public game::ScriptedPlayer {
public:
    enum class Step { Build, Customize, Swipe, SwipeBack, Return, Left };
    // The scene stands still this long before a swipe starts, so a reveal or a panel change is over.
    static constexpr float kSettleSeconds = 0.5f;

    bool Tick() override;
    [[nodiscard]] Step CurrentStep() const { return _step; }

    // The option a player would take: one the currency buys, else a free one, else one owned.
    [[nodiscard]] static CustomizationItem* ChooseOption(const MetaCustomizationScreensView& panel);

private:
    bool Attach();
    void Go(Step next);
    void Build();
    void Customize();
    // Drags across the island view, finger towards the left for the next island; true when done.
    bool Swipe(bool toNext);
    // Nothing moves, nothing blocks, and a panel of the island is up.
    [[nodiscard]] bool Settled() const;
    [[nodiscard]] int IslandUnderCamera() const;
    [[nodiscard]] static bool SwipeStart(engine::Vector2& point);

    engine::Handle<MetaRoot> _root;
    engine::Handle<MetaCameraView> _camera;
    game::ScriptedPointer _pointer;
    Step _step = Step::Build;
    bool _attached = false;
    float _settledFor = 0;
    float _stepTime = 0;
    int _swipeFrame = 0;
    int _islandBeforeSwipe = 0;
    engine::Handle<CustomizationItem> _chosen;
};

} // namespace meta
