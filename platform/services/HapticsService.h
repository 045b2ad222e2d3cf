#pragma once
#include <vector>

namespace services {

// The kinds of haptic the device can play.
enum class HapticKind { Success, Failure, Light, Medium, Heavy };

// Stand-in for the device's haptics: it records what it was asked to play.
class HapticsService {
public:
    // A device that does or does not support haptics.
    explicit HapticsService(bool supported = true) : _supported(supported) {}

    // Plays a haptic of a kind with the service defaults (recorded even where unsupported).
    void Play(HapticKind kind);
    // Does the device support haptics?
    [[nodiscard]] bool IsSupported();

    // Stand-in control: whether the device supports haptics.
    void SetSupported(bool supported) { _supported = supported; }
    // Every kind played since creation or the last ClearCalls(), in order.
    [[nodiscard]] const std::vector<HapticKind>& Played() const { return _played; }
    // How often IsSupported() was asked.
    [[nodiscard]] int SupportQueries() const { return _supportQueries; }
    // Forgets the recorded calls.
    void ClearCalls();

private:
    bool _supported;
    int _supportQueries = 0;
    std::vector<HapticKind> _played;
};

} // namespace services
