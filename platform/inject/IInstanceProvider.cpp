/*
 * Lets a provider be destroyed through a pointer to this interface.
 */
#include "inject/IInstanceProvider.h"

namespace inject {

IInstanceProvider::~IInstanceProvider() = default;

} // namespace inject
