/*
 * Splits a command at its first underscore only: "a_b_c" has type "a" and name "b_c", and "_x" has
 * an empty type.
 */
#include "framework/service/CommandName.h"

namespace framework {

std::string CommandName::Type(const std::string& command)
{
    const auto underscore = command.find('_');
    return underscore == std::string::npos ? std::string() : command.substr(0, underscore);
}

std::string CommandName::Name(const std::string& command)
{
    const auto underscore = command.find('_');
    return underscore == std::string::npos ? command : command.substr(underscore + 1);
}

} // namespace framework
