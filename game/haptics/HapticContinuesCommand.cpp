/*
 * Plays a throttled light haptic; the time of the last one lives in a static record, so all
 * command instances share one interval.
 */
#include "game/haptics/HapticContinuesCommand.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "inject/Injector.h"
#include "services/Services.h"

#include <cstdint>

namespace game {

namespace {

struct LastHaptic {
    uint64_t world = 0;
    float time = 0;
};

LastHaptic& Last() {
    static LastHaptic last;
    const engine::World* world = engine::World::CurrentOrNull();
    const uint64_t serial = world != nullptr ? world->serial() : 0;
    // A new world resets the time, since a larger value from an earlier world would hold back
    // haptics.
    if (last.world != serial) last = LastHaptic{serial, 0};
    return last;
}

} // namespace

void HapticContinuesCommand::InjectMembers(inject::Injector& in) {
    Command::InjectMembers(in);
    in(playerModel);
}

float HapticContinuesCommand::LastTime() { return Last().time; }

void HapticContinuesCommand::SetLastTime(float time) { Last().time = time; }

void HapticContinuesCommand::Execute() {
    if (!playerModel->IsHapticActive()) return;
    const float now = engine::Time::time();
    // After a haptic at 2.00, a call at 2.05 is dropped and one at 2.12 plays. Dropped calls leave
    // the time alone, so steady calls cannot postpone the next haptic.
    if (now - LastTime() < kInterval) return;
    SetLastTime(now);
    services::Services::Haptics().Play(services::HapticKind::Light);
}

} // namespace game
