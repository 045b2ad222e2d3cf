#pragma once
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "inject/Context.h"
#include "inject/InjectionBinder.h"
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// One panel on screen, as the screen model lists it.
struct OpenPanel {
    std::string key;
    int layer = 0;
};

// Boots the real boot scene headless in a fresh world with a temporary save folder and asset
// folder (the real assets, with fixture folders and files laid over them), drives the clock and
// the pointer, and reads back signals, panels, log lines and the saved record.
class GameHarness {
public:
    struct Options {
        // Folders whose files replace or add to the real assets (e.g. tests/game/assets).
        std::vector<std::filesystem::path> overlays;
        // Asset files written over everything else: path under assets/ → JSON text.
        std::map<std::string, std::string> files;
        // The services' settings (the save folder is the harness's own).
        services::ServiceSettings settings;
        // Text of the stored "PlayerData" file before boot; none for a first start.
        std::optional<std::string> storedRecord;
        // Keep the log off standard error.
        bool quiet = true;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Makes the world and loads the boot scene (its contexts are bound on return, not launched).
    void Boot();
    [[nodiscard]] engine::World& World() { return *_world; }

    // Clock.
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Runs frames until the condition holds; false when maxSeconds of game time pass first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    // Pointer, in screen pixels (origin bottom-left); each edge takes effect at the next frame.
    void PressAt(const engine::Vector2& point);
    void DragTo(const engine::Vector2& point);
    void ReleaseAt(const engine::Vector2& point);
    // Press, one frame, release, one frame.
    void TapAt(const engine::Vector2& point);
    // The screen point of a scene object through the main camera; the screen centre without one.
    [[nodiscard]] engine::Vector2 ScreenPointOf(const std::string& objectNameOrPath) const;
    void TapObject(const std::string& objectNameOrPath);

    // Adverts.
    void SetInterstitialAvailable(bool available);
    void SetRewardedOutcome(services::RewardOutcome outcome);
    void QueueRewardedOutcome(services::RewardOutcome outcome);

    // What was seen: signal names as "Group.Member", in dispatch order.
    [[nodiscard]] const std::vector<std::string>& SignalsSeen() const { return _signals; }
    [[nodiscard]] int CountSignal(const std::string& name) const;
    void ClearSignals() { _signals.clear(); }
    // The panels on screen and the objects under each layer of the screen canvas.
    [[nodiscard]] std::vector<OpenPanel> OpenPanels() const;
    [[nodiscard]] bool IsPanelOpen(const std::string& key, int layer = -1) const;
    [[nodiscard]] std::vector<std::string> LayerObjects(int layer) const;
    // Log lines since boot.
    [[nodiscard]] std::vector<engine::LogLine> LogLines() const;
    [[nodiscard]] bool LogContains(const std::string& text) const;
    // Index of the first log line containing the text at or after `from`, or −1.
    [[nodiscard]] int LogIndexOf(const std::string& text, int from = 0) const;
    // The stored record, as the save store reads it.
    [[nodiscard]] std::optional<nlohmann::json> SavedRecord() const;
    [[nodiscard]] const std::filesystem::path& SaveFolder() const { return _saveFolder; }

    // An instance bound in the running contexts (shared bindings), or null.
    template <class T> [[nodiscard]] std::shared_ptr<T> Get() const {
        inject::Context* first = inject::Context::FirstContext();
        if (first == nullptr) return nullptr;
        return first->GetInjectionBinder().TryGetInstance<T>();
    }
    // Dispatches from outside, as a panel button would.
    void Dispatch(const std::string& signalName);

    // Registers every layer's types and the fixture types, once per process.
    static void RegisterEverything();
    // The real asset folder.
    [[nodiscard]] static std::filesystem::path RealAssets();

private:
    void LayAssets();
    void Subscribe();

    Options _options;
    std::filesystem::path _root;
    std::filesystem::path _assets;
    std::filesystem::path _saveFolder;
    std::unique_ptr<engine::World> _world;
    std::vector<std::string> _signals;
    std::map<std::string, std::function<void()>> _dispatchers;
    size_t _logStart = 0;
};

} // namespace testsupport
