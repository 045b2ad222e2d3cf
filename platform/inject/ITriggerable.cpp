/*
 * Lets a triggerable be destroyed through a pointer to this interface.
 */
#include "inject/ITriggerable.h"

namespace inject {

ITriggerable::~ITriggerable() = default;

} // namespace inject
