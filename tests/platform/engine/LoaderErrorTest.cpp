/*
 * Feeds faulty scenes, assets and JSON to the loaders and checks that each problem is logged with
 * the place where it lies, while the sound parts still load. Most tests read files below
 * ENGINE_TEST_ASSETS; the number test calls ReadFields on JSON text directly. Either way a static
 * Fields function ties each key to a member. Captured log entries are global, so SetUp clears them
 * and the counts cover one test alone.
 */
#include "Recorder.h"
#include "engine/DataAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <span>

using namespace engine;

namespace test {
enum class Mode { Slow, Fast };
// The argument is never read: its type selects this overload and lets argument-dependent lookup
// find it in this namespace.
inline std::span<const EnumEntry<Mode>> EnumEntries(Mode) {
    // Static, because the returned span only points at the array and would dangle if the array
    // were local to the call.
    static constexpr EnumEntry<Mode> entries[] = {{Mode::Slow, "Slow"}, {Mode::Fast, "Fast"}};
    return entries;
}
struct Entry {
    std::string key;
    // The default stays when the key is missing from the file, which the settings test relies on
    // for its second entry.
    int value = 7;
    // F is left open, so any visitor with a matching Field(key, member pointer) can walk the list.
    template <class F> static void Fields(F& f) {
        f.Field("key", &Entry::key);
        f.Field("value", &Entry::value);
    }
};
// The defaults for speed and mode differ from the values expected from the file, so a field that
// was never read cannot pass. The list shows nesting: each Entry is read through its own Fields.
struct TestSettings : DataAsset {
    float speed = 1;
    Mode mode = Mode::Slow;
    std::vector<Entry> entries;
    template <class F> static void Fields(F& f) {
        f.Field("speed", &TestSettings::speed);
        f.Field("mode", &TestSettings::mode);
        f.Field("entries", &TestSettings::entries);
    }
};
} // namespace test

namespace {

class LoaderErrors : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearCaptured();
        // Types are registered before a scene is loaded, since the loader looks up component types
        // by name.
        Recorder::Register();
        TypeRegistry::Instance().Register<test::TestSettings>("TestSettings");
        Resources::SetRoot(ENGINE_TEST_ASSETS);
    }
    World world;
};

} // namespace

TEST_F(LoaderErrors, BrokenObjectsAreLeftOutWithOneClearErrorEachAndTheRestLoads) {
    // Loading succeeds although several objects are faulty: a bad object fails alone, not the
    // scene.
    ASSERT_TRUE(SceneManager::LoadScene("Broken"));
    // The two outcomes are independent: "BadRef" both loads and logs an error. A null error means
    // that no message is checked for that object.
    struct Case {
        const char* object;
        bool loaded;
        const char* error; // the message, or a part of it
    };
    // A fault removes the object it lies in but not its parent or siblings, so "Parent" and
    // "GoodChild" stay when "BadChild" goes. List positions in the messages count from zero:
    // numbers[1] is the second item.
    const Case cases[] = {
        {"Good", true, nullptr},
        {"Bad", false, "assets/Scenes/Broken.json: object 'Bad': field 'Recorder.numbers': expected a list, got \"x\""},
        {"Unknown", false, "object 'Unknown': field 'components[0].type': expected a registered component type, not 'NoSuchComponent'"},
        {"Parent", true, nullptr},
        {"BadChild", false, "object 'Parent/BadChild': field 'Recorder.label': expected text, got 5"},
        {"GoodChild", true, nullptr},
        {"BadRef", true, "object 'BadRef': field 'Recorder.other': expected the path of an object in assets/Scenes/Broken.json, no object at 'Missing/Path'"},
        {"BadItem", false, "object 'BadItem': field 'Recorder.numbers[1]': expected a whole number, got \"two\""},
        {"BadTemplate", false, "field 'template': expected an existing template, not 'Templates/Nope'"},
        {"Typo", false, "object 'Typo': field 'postion': expected a known object key"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameObject::Find(c.object) != nullptr, c.loaded) << c.object;
        // Exactly one match is required, so an error reported twice fails as well.
        if (c.error != nullptr) {
            EXPECT_EQ(Log::Count(c.error), 1) << c.error;
        }
    }
    EXPECT_EQ(GameObject::Find("Good")->GetComponent<Recorder>()->numbers, (std::vector<int>{1, 2, 3}));
    // A reference that cannot be resolved is left empty, and its object is kept.
    EXPECT_FALSE(GameObject::Find("BadRef")->GetComponent<Recorder>()->other);
    EXPECT_TRUE(GameObject::Find("Good")->GetComponent<Recorder>()->awoken());
}

TEST_F(LoaderErrors, MalformedOrMissingSceneFileIsReportedNotFatal) {
    // Both failures return false but are reported differently: a file that cannot be parsed by its
    // path, an absent one by its scene name.
    EXPECT_FALSE(SceneManager::LoadScene("Malformed"));
    EXPECT_TRUE(Log::Contains("assets/Scenes/Malformed.json: expected valid JSON", LogLevel::Error));
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_TRUE(Log::Contains("Scene 'Missing' couldn't be loaded", LogLevel::Error));
}

TEST_F(LoaderErrors, DataAssetsLoadOncePerPathAndReportBadFields) {
    auto settings = Resources::Load<test::TestSettings>("Data/Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->mode, test::Mode::Fast);
    ASSERT_EQ(settings->entries.size(), 2u);
    EXPECT_EQ(settings->entries[1].key, "b");
    EXPECT_EQ(settings->entries[1].value, 7) << "a missing field keeps its default";
    // Compares pointers, so users of the same path share one object and see each other's changes
    // to it.
    EXPECT_EQ(Resources::Load<test::TestSettings>("Data/Settings"), settings) << "one instance per path";

    // One bad field makes the whole load return null, not a half-filled asset.
    EXPECT_EQ(Resources::Load<test::TestSettings>("Data/BadSettings"), nullptr);
    EXPECT_TRUE(Log::Contains("assets/Data/BadSettings.json: object 'Data/BadSettings': field 'speed': expected a number, got \"fast\""));
    EXPECT_EQ(Resources::Load<test::TestSettings>("Data/Nothing"), nullptr);
    EXPECT_TRUE(Log::Contains("Asset not found: 'Data/Nothing'", LogLevel::Error));
}

namespace {
// The default is 3, not 0, so a value that wrapped to zero would be noticed.
struct Holder {
    int value = 3;
    template <class F> static void Fields(F& f) { f.Field("value", &Holder::value); }
};
} // namespace

TEST_F(LoaderErrors, WholeNumbersOutOfRangeAreRefusedNotWrapped) {
    // Each would turn into a plausible int if simply converted: 4294967296 is 2^32 and would wrap
    // to 0, 18446744073709551615 is 2^64 - 1 and would become -1, and 2.5 would be cut to 2. The
    // two huge values fit no integer type.
    const char* cases[] = {"1e300", "-1e300", "4294967296", "-4294967296", "2.5", "18446744073709551615"};
    for (const char* text : cases) {
        Holder h;
        // A new context for each case, so one failure cannot mark the next.
        LoadContext ctx("test");
        ctx.BeginObject("holder");
        ReadFields(nlohmann::json::parse(std::string("{\"value\": ") + text + "}"), h, ctx);
        EXPECT_TRUE(ctx.objectFailed()) << text;
        EXPECT_EQ(h.value, 3) << text;
    }
    Holder ok;
    LoadContext ctx("test");
    // The lowest 32-bit value is accepted, so the range includes its limit.
    ReadFields(nlohmann::json::parse("{\"value\": -2147483648}"), ok, ctx);
    EXPECT_EQ(ok.value, -2147483648);
}
