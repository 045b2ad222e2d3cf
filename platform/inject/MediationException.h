#pragma once
#include <stdexcept>
#include <string>

namespace inject {

// What went wrong while mediating a view.
enum class MediationExceptionType { MediatorViewStackOverflow, NullMediator, BindingOrder };

// Raised when a view cannot be given its mediators.
class MediationException : public std::runtime_error {
public:
    MediationException(const std::string& message, MediationExceptionType type);

    // The kind of failure.
    [[nodiscard]] MediationExceptionType Type() const { return type_; }

private:
    MediationExceptionType type_;
};

} // namespace inject
