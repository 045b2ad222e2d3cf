/*
 * Adds a moving cover to the machine button by overriding Open and Close, both of which go through
 * TurnCover. Push handling stays in the base class.
 */
#pragma once
#include "levels/common/MachineButton.h"
#include "tween/Ease.h"

namespace levels {

// The cut button under a hinged glass cover that opens when the button is enabled.
class MachineCutterButton : public MachineButton {
public:
    engine::Handle<engine::Transform> _glassHolderTransform;
    // Local Z angles; the cover keeps its X and Y.
    float _openedRotationZ = -135;
    float _closedRotationZ = 0;
    // Both speeds are passed as tween durations, so larger values are slower.
    float _openingSpeed = 0.5f;
    float _closingSpeed = 0.5f;

    void Open() override;
    void Close() override;

    template <class F> static void Fields(F& f) {
        MachineButton::Fields(f);
        f.Field("_glassHolderTransform", &MachineCutterButton::_glassHolderTransform);
        f.Field("_openedRotationZ", &MachineCutterButton::_openedRotationZ);
        f.Field("_closedRotationZ", &MachineCutterButton::_closedRotationZ);
        f.Field("_openingSpeed", &MachineCutterButton::_openingSpeed);
        f.Field("_closingSpeed", &MachineCutterButton::_closingSpeed);
    }

private:
    void TurnCover(float z, float duration, tween::Ease ease);
};

} // namespace levels
