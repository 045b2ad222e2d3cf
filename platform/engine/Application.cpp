/*
 * Keeps the version text in a function-local static, which is built on first use.
 */
#include "Application.h"

namespace engine {
namespace {

std::string& Version() {
    static std::string version = "1.0.0";
    return version;
}

} // namespace

const std::string& Application::version() { return Version(); }

void Application::SetVersion(std::string version) { Version() = std::move(version); }

} // namespace engine
