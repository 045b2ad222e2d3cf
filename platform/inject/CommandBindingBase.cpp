/*
 * Defines the virtual destructor through which typed bindings are freed.
 */
#include "inject/CommandBindingBase.h"

namespace inject {

CommandBindingBase::~CommandBindingBase() = default;

} // namespace inject
