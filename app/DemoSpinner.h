#pragma once
#include "engine/Component.h"

// The demo scene's one behaviour: turns its object and reports each full turn.
class DemoSpinner : public engine::Component {
public:
    float degreesPerSecond = 90;

    void Update() override;

    template <class F> static void Fields(F& f) { f.Field("degreesPerSecond", &DemoSpinner::degreesPerSecond); }
    static void Register();

private:
    float turned_ = 0;
    int turns_ = 0;
};
