#pragma once
#include "engine/Component.h"
#include "tween/Tween.h"

namespace game {

// Turns the widget half a turn about z every 5 s of real time, each turn from where it began.
class UIRotatingElement : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    tween::Tween _tween;

    template <class F> static void Fields(F&) {}
};

} // namespace game
