/*
 * Forwards a tween's start and steps to optional functions, skipping unset ones.
 */
#include "tween/FunctionTween.h"

namespace tween {

void FunctionTween::Begin() {
    if (begin) begin();
}

void FunctionTween::Apply(float eased, int) {
    if (apply) apply(eased);
}

} // namespace tween
