/*
 * Clamps weight to 0..1, also when set through Fields.
 */
#include "Volume.h"

#include "engine/Math.h"

namespace graphics {

void Volume::SetWeight(float value) { weight = engine::Mathf::Clamp01(value); }

} // namespace graphics
