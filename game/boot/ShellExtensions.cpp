/*
 * Holds the single set of extension steps, created on first use, and runs a step only if one was
 * set.
 */
#include "game/boot/ShellExtensions.h"

namespace game {

ShellExtensions& ShellExtensions::Instance() {
    static ShellExtensions extensions;
    return extensions;
}

void ShellExtensions::Run(const BinderStep& step, inject::InjectionBinder& binder) {
    if (step) step(binder);
}

void ShellExtensions::Run(const CommandStep& step, inject::CommandBinding<>& binding) {
    if (step) step(binding);
}

} // namespace game
