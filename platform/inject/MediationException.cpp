/*
 * Stores the failure kind beside the message, so callers can tell cases apart.
 */
#include "inject/MediationException.h"

namespace inject {

MediationException::MediationException(const std::string& message, MediationExceptionType type)
    : std::runtime_error(message), type_(type)
{
}

} // namespace inject
