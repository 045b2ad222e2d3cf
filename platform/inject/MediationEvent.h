#pragma once

namespace inject {

// What a registered view reports to its context's mediation binder.
enum class MediationEvent { Awake, Destroyed, Enabled, Disabled };

} // namespace inject
