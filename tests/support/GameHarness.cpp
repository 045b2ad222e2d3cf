/*
 * Gives a test its own run of the game: a temporary folder with linked assets and saves, a new
 * world and the boot scene, with listeners on the game's signals. The test then moves time and the
 * pointer and asks what happened. Boot has to come before calls that run frames or use the world,
 * since it creates that world. Services, resources, scenes and the first context are process-wide,
 * so Boot sets them for this run and the destructor resets several of them; harnesses should
 * therefore not overlap.
 */
#include "GameHarness.h"

#include "RegisterAllTypes.h"

#include "StubTypes.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Tasks.h"
#include "engine/TypeRegistry.h"
#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenManager.h"
#include "game/ads/AdManager.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "services/Services.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

fs::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, and the counter separates harnesses
    // within one process.
    fs::path folder = fs::temp_directory_path() /
                      ("sawdust-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Links every file of a tree into the target folder, replacing what is there.
void LinkTree(const fs::path& from, const fs::path& to) {
    // A missing tree adds nothing; without this check the iterator would throw.
    if (!fs::exists(from)) return;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // Keeps the place within the tree: from/a/b.json becomes to/a/b.json.
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        // A link cannot be created over an existing name. Removing the old entry lets a later tree
        // win, and it deletes the link, not the file it points to.
        fs::remove(target);
        // The path is made absolute because a relative link would be resolved from the link's own
        // folder.
        fs::create_symlink(fs::absolute(entry.path()), target);
    }
}

} // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : _options(std::move(options)) {}

GameHarness::~GameHarness() {
    // The world goes first, while the settings its objects ran with are still in place.
    _world.reset();
    inject::Context::SetFirstContext(nullptr);
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(RealAssets().string());
    services::Services::Configure(services::ServiceSettings{});
    std::error_code ignored;
    // _root is empty if Boot never ran. The error code keeps a failed clean-up from throwing out
    // of the destructor, and linked assets survive because only the links are removed.
    if (!_root.empty()) fs::remove_all(_root, ignored);
}

fs::path GameHarness::RealAssets() { return SAWDUST_ASSET_DIR; }

void GameHarness::RegisterEverything() {
    // Later boots in the same process return early, so the types are not registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterAllTypes();
    RegisterStubTypes();
}

// The order sets the precedence: real assets, then overlays in their listed order, then single
// files. A path found in two overlays comes from the later one.
void GameHarness::LayAssets() {
    _assets = _root / "assets";
    LinkTree(RealAssets(), _assets);
    for (const auto& overlay : _options.overlays) LinkTree(overlay, _assets);
    for (const auto& [path, text] : _options.files) {
        const fs::path file = _assets / path;
        fs::create_directories(file.parent_path());
        // The path may be a link to a real asset, and writing through it would overwrite that
        // asset, so the link is removed first.
        fs::remove(file);
        std::ofstream(file) << text;
    }
}

// The steps depend on each other: types and assets must be ready before the scene loads, and
// signals can be looked up only once the scene has bound them.
void GameHarness::Boot() {
    RegisterEverything();
    engine::Log::SetQuiet(_options.quiet);
    _root = MakeTempFolder();
    _saveFolder = _root / "save";
    LayAssets();

    services::ServiceSettings settings = _options.settings;
    // Replaces any save folder given in the options, so that a test writes only to its own.
    settings.saveDir = _saveFolder;
    services::Services::Configure(settings);
    if (_options.storedRecord) {
        fs::create_directories(_saveFolder);
        // Written after Configure, because the path comes from the configured save service, and
        // before the scene loads, so the game can find the record at start.
        std::ofstream(services::Services::Save().PathOf("PlayerData")) << *_options.storedRecord;
    }

    engine::Resources::SetRoot(_assets.string());
    engine::Resources::ClearCache();
    engine::SceneManager::Reset();
    Utility::AdManager::Reset();
    // Get looks things up through the first context, so one left from an earlier world must not be
    // found.
    inject::Context::SetFirstContext(nullptr);
    _world = std::make_unique<engine::World>();
    engine::Log::ClearCaptured();
    _logStart = 0;
    engine::SceneManager::LoadScene("Boot");
    // Signals sent while the scene was loading are not recorded, since the listeners are added
    // only now.
    Subscribe();
}

// Records signals by name and builds the table that Dispatch uses. A signal group that is not
// bound is passed over, so its names are neither recorded nor available to Dispatch.
void GameHarness::Subscribe() {
    auto game = Get<game::GameSignals>();
    auto level = Get<game::Level_Signals>();
    auto ads = Get<game::AdsSignals>();
    auto watch = [this](auto& signal, const std::string& name) {
        // The name is copied into the listener, as the string passed in does not outlast this
        // call. The harness is held by pointer and so must outlive the signals that can still
        // fire. Values sent with a signal are not kept.
        signal.AddListener([this, name] { _signals.push_back(name); });
    };
    auto watchAndDispatch = [&](inject::Signal<>& signal, const std::string& name) {
        watch(signal, name);
        // Only a reference to the signal is held, so the entry is usable as long as the bound
        // signal group lives.
        _dispatchers[name] = [&signal] { signal.Dispatch(); };
    };
    if (game) {
        auto& g = *game;
        // Every signal in this list takes no argument, so it can be both recorded and sent by
        // name, for example as "GameSignals.LoadLevel".
        for (auto [signal, name] : std::initializer_list<std::pair<inject::Signal<>*, const char*>>{
                 {&g.InitGame, "InitGame"},
                 {&g.LoadLevel, "LoadLevel"},
                 {&g.LoadMeta, "LoadMeta"},
                 {&g.QuitMeta, "QuitMeta"},
                 {&g.InitGameStatus, "InitGameStatus"},
                 {&g.BlockGameStatus, "BlockGameStatus"},
                 {&g.UnBlockGameStatus, "UnBlockGameStatus"},
                 {&g.StartSceneTransition, "StartSceneTransition"},
                 {&g.SceneTransitionCompleted, "SceneTransitionCompleted"},
                 {&g.SceneLevelLoadingStarted, "SceneLevelLoadingStarted"},
                 {&g.InitPool, "InitPool"},
                 {&g.InitUI, "InitUI"},
                 {&g.TutorialCompleted, "TutorialCompleted"},
                 {&g.CameraShake, "CameraShake"}})
            watchAndDispatch(*signal, std::string("GameSignals.") + name);
        // Recorded only: with no entry in the table, passing this name to Dispatch throws.
        watch(g.SetHapticSettings, "GameSignals.SetHapticSettings");
    }
    if (level) {
        auto& l = *level;
        for (auto [signal, name] : std::initializer_list<std::pair<inject::Signal<>*, const char*>>{
                 {&l.Started, "Started"},
                 {&l.FirstInput, "FirstInput"},
                 {&l.Success, "Success"},
                 {&l.SuccessScreenOpened, "SuccessScreenOpened"},
                 {&l.Failed, "Failed"},
                 {&l.Restart, "Restart"},
                 {&l.Skip, "Skip"},
                 {&l.Next, "Next"},
                 {&l.LoadLevelWithRewardedAd, "LoadLevelWithRewardedAd"},
                 {&l.LoadLevelWithoutRewarded, "LoadLevelWithoutRewarded"}})
            watchAndDispatch(*signal, std::string("Level_Signals.") + name);
        watch(l.Progressed, "Level_Signals.Progressed");
        watch(l.ShowFakeUnlockLevelWithRewared, "Level_Signals.ShowFakeUnlockLevelWithRewared");
        // Dispatch takes nothing but a name, so the argument is made part of it. The recorded name
        // has no such suffix, so CountSignal must be asked for the plain one.
        _dispatchers["Level_Signals.ShowFakeUnlockLevelWithRewared(true)"] = [level] { level->ShowFakeUnlockLevelWithRewared.Dispatch(true); };
        _dispatchers["Level_Signals.ShowFakeUnlockLevelWithRewared(false)"] = [level] { level->ShowFakeUnlockLevelWithRewared.Dispatch(false); };
    }
    if (ads) {
        watchAndDispatch(ads->RequestExtraCoins, "AdsSignals.RequestExtraCoins");
        watch(ads->EarnExtraCoins, "AdsSignals.EarnExtraCoins");
    }
}

void GameHarness::Dispatch(const std::string& signalName) {
    auto it = _dispatchers.find(signalName);
    // Throwing makes a misspelt name fail the test instead of quietly doing nothing.
    if (it == _dispatchers.end()) throw std::invalid_argument("no signal " + signalName);
    it->second();
}

void GameHarness::RunFrames(int frames) { _world->RunFrames(frames); }

void GameHarness::RunSeconds(double seconds) { _world->RunSeconds(seconds); }

bool GameHarness::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The extra frame makes up for the fraction lost in the cast; a limit of 0 still allows one
    // frame.
    const int frames = static_cast<int>(maxSeconds / engine::World::kHeadlessStep) + 1;
    for (int i = 0; i < frames; ++i) {
        // Tested before each frame, so a condition that already holds costs no time; the check
        // after the loop covers the last frame.
        if (condition()) return true;
        _world->RunFrames(1);
    }
    return condition();
}

void GameHarness::PressAt(const engine::Vector2& point) { engine::Input::QueuePointerDown(point); }

void GameHarness::DragTo(const engine::Vector2& point) { engine::Input::QueuePointerMove(point); }

void GameHarness::ReleaseAt(const engine::Vector2& point) { engine::Input::QueuePointerUp(point); }

void GameHarness::TapAt(const engine::Vector2& point) {
    PressAt(point);
    RunFrames(1);
    ReleaseAt(point);
    RunFrames(1);
}

engine::Vector2 GameHarness::ScreenPointOf(const std::string& objectNameOrPath) const {
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);
    engine::GameObject* object = engine::GameObject::Find(objectNameOrPath);
    engine::Camera* camera = engine::Camera::main();
    if (object == nullptr || camera == nullptr) return centre;
    const engine::Vector3 p = camera->WorldToScreenPoint(object->transform()->position());
    return {p.x, p.y};
}

// A name that is not found still causes a tap, at the screen centre, so a wrong name does not fail
// by itself.
void GameHarness::TapObject(const std::string& objectNameOrPath) { TapAt(ScreenPointOf(objectNameOrPath)); }

void GameHarness::SetInterstitialAvailable(bool available) { services::Services::Publisher().SetInterstitialAvailable(available); }

void GameHarness::SetRewardedOutcome(services::RewardOutcome outcome) { services::Services::Publisher().SetRewardedOutcome(outcome); }

void GameHarness::QueueRewardedOutcome(services::RewardOutcome outcome) { services::Services::Publisher().QueueRewardedOutcome(outcome); }

int GameHarness::CountSignal(const std::string& name) const {
    // Only the full name matches, group included, and the count starts again after ClearSignals.
    return static_cast<int>(std::count(_signals.begin(), _signals.end(), name));
}

std::vector<OpenPanel> GameHarness::OpenPanels() const {
    std::vector<OpenPanel> out;
    auto model = Get<framework::IScreenModel>();
    if (!model) return out;
    // The model's list can hold empty entries, which are left out.
    for (const auto& record : model->CurrentPanels())
        if (record) out.push_back({record->Key, record->LayerIndex});
    return out;
}

bool GameHarness::IsPanelOpen(const std::string& key, int layer) const {
    // A negative layer matches a panel on whichever layer it is.
    for (const auto& panel : OpenPanels())
        if (panel.key == key && (layer < 0 || panel.layer == layer)) return true;
    return false;
}

// Gives names in child order. A missing manager or layer yields an empty list, which looks the
// same as an empty layer.
std::vector<std::string> GameHarness::LayerObjects(int layer) const {
    std::vector<std::string> names;
    auto* manager = _world->FindObjectOfType<framework::ScreenManager>();
    if (manager == nullptr) return names;
    engine::Transform* container = manager->Layer(layer);
    if (container == nullptr) return names;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* child = container->GetChild(i);
        // A destroyed object can still be listed under its parent, so it is filtered out here.
        if (child != nullptr && child->gameObject() != nullptr && !child->gameObject()->IsDestroyed())
            names.push_back(child->gameObject()->name);
    }
    return names;
}

std::vector<engine::LogLine> GameHarness::LogLines() const {
    const auto& all = engine::Log::Captured();
    // The limit keeps the range valid if the captured log was cleared and is now shorter than the
    // start index.
    return {all.begin() + static_cast<long>(std::min(_logStart, all.size())), all.end()};
}

bool GameHarness::LogContains(const std::string& text) const { return LogIndexOf(text) >= 0; }

// Indexes count from the start of LogLines, and a negative start is treated as 0. To check that
// one line follows another, pass the first index plus one as the start of the second search.
int GameHarness::LogIndexOf(const std::string& text, int from) const {
    const auto lines = LogLines();
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

std::optional<nlohmann::json> GameHarness::SavedRecord() const {
    const fs::path file = services::Services::Save().PathOf("PlayerData");
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // Parsing is told not to throw, so damaged text gives a discarded value, and the caller gets
    // the same empty result as for a missing file.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

} // namespace testsupport
