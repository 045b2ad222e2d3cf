/*
 * Keeps one set of services behind static getters, built with default settings on first use unless
 * Configure has already built it.
 */
#include "Services.h"

namespace services {
namespace {

struct All {
    ServiceSettings settings;
    SaveStore save;
    PublisherService publisher;
    HapticsService haptics;
    DebugConsole debug;

    explicit All(const ServiceSettings& from)
        : settings(from), save(from.SaveFolder()), publisher(from), haptics(from.hapticsSupported), debug(from) {}
};

std::unique_ptr<All>& Current() {
    static std::unique_ptr<All> all;
    return all;
}

All& Get() {
    auto& all = Current();
    if (!all) all = std::make_unique<All>(ServiceSettings{});
    return *all;
}

} // namespace

// The new set is complete before the old one is destroyed, so settings may refer to the current
// set's own. References taken from the getters earlier must be fetched again afterwards.
void Services::Configure(const ServiceSettings& settings) { Current() = std::make_unique<All>(settings); }
const ServiceSettings& Services::Settings() { return Get().settings; }
SaveStore& Services::Save() { return Get().save; }
PublisherService& Services::Publisher() { return Get().publisher; }
HapticsService& Services::Haptics() { return Get().haptics; }
DebugConsole& Services::Debug() { return Get().debug; }

} // namespace services
