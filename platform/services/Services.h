#pragma once
#include "DebugConsole.h"
#include "HapticsService.h"
#include "PublisherService.h"
#include "SaveStore.h"
#include "ServiceSettings.h"

#include <memory>

namespace services {

// Where the game finds the platform services. The executable (or a test) configures them once
// from its settings; until then they run with the default settings.
class Services {
public:
    // Replaces every service with a new one made from the settings.
    static void Configure(const ServiceSettings& settings);
    // The settings the services were made from.
    [[nodiscard]] static const ServiceSettings& Settings();

    // The player's records.
    [[nodiscard]] static SaveStore& Save();
    // The publisher's advertising, consent and analytics service.
    [[nodiscard]] static PublisherService& Publisher();
    // The device's haptics.
    [[nodiscard]] static HapticsService& Haptics();
    // The debug options console.
    [[nodiscard]] static DebugConsole& Debug();
};

} // namespace services
