/*
 * Checks how the debug console lists, sets and runs named options that belong to someone else.
 * Model supplies the options as getter and setter lambdas, and its counters show whether a setter
 * or action really ran. Text goes in through Set, is parsed by the console, and reaches the model
 * only when it is valid. Options may also come from the settings, waiting there until a container
 * offers the name, and a container may be tied to an owner's lifetime.
 */
#include "ServicesTest.h"

#include "services/DebugConsole.h"

#include <memory>
#include <vector>

namespace {

using services::DebugConsole;
using services::OptionsContainer;
using services::ServiceSettings;

// Stands for the game's debug options model.
struct Model {
    int level = 1;
    float buildSpeed = 0.5f;
    int mediationPanels = 0;
    // Counts setter calls, so a test can tell a refused value from one that was set to the same
    // number.
    int levelSets = 0;

    // The lambdas capture this, so the Model must outlive any use of the returned container.
    OptionsContainer Options() {
        OptionsContainer options("DebugOptionsModel");
        options.AddInt("Level", [this] { return level; }, [this](int v) { level = v; ++levelSets; })
            .AddFloat("MetaBuildSpeed", [this] { return buildSpeed; }, [this](float v) { buildSpeed = 0.1f / v; })
            .AddAction("MediationPanel", [this] { ++mediationPanels; });
        return options;
    }
};

class DebugConsoleTest : public ServicesTest {};

TEST_F(DebugConsoleTest, OffByDefault) {
    EXPECT_FALSE(DebugConsole().IsEnabled());
    ServiceSettings settings;
    settings.debugConsoleEnabled = true;
    EXPECT_TRUE(DebugConsole(settings).IsEnabled());
}

TEST_F(DebugConsoleTest, SetsPropertiesAndRunsActionsByName) {
    Model model;
    DebugConsole console;
    console.Add(model.Options());

    EXPECT_TRUE(console.Set("Level", "-3"));
    EXPECT_EQ(model.level, -3) << "the model decides what a value means";
    EXPECT_TRUE(console.Set("MetaBuildSpeed", "0.25"));
    // The setter stores 0.1 / 0.25 = 0.4, which shows that the list below prints what the getter
    // returns, not the text that was passed in.
    EXPECT_FLOAT_EQ(model.buildSpeed, 0.4f);
    EXPECT_TRUE(console.Set("MediationPanel", ""));
    EXPECT_EQ(model.mediationPanels, 1);

    EXPECT_EQ(console.List(), (std::vector<std::string>{"DebugOptionsModel/Level = -3", "DebugOptionsModel/MetaBuildSpeed = 0.4",
                                                        "DebugOptionsModel/MediationPanel ()"}));
}

TEST_F(DebugConsoleTest, RefusesWhatItCannotSet) {
    struct Case {
        const char* name;
        const char* value;
    };
    Model model;
    DebugConsole console;
    console.Add(model.Options());
    // The number cases cover wrong text, a fraction for an int, an empty value, a value too large
    // for a 32-bit int, trailing space and non-finite floats. The last two cover names: matching
    // is case sensitive, and an unknown name is an error.
    for (const auto& c : {Case{"Level", "abc"}, Case{"Level", "3.5"}, Case{"Level", ""}, Case{"Level", "99999999999"},
                          Case{"Level", "4 "}, Case{"MetaBuildSpeed", "fast"}, Case{"MetaBuildSpeed", "nan"},
                          Case{"MetaBuildSpeed", "inf"}, Case{"level", "3"}, Case{"Missing", "1"}}) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        engine::Log::ClearCaptured();
        EXPECT_FALSE(console.Set(c.name, c.value));
        EXPECT_TRUE(LoggedError());
    }
    EXPECT_EQ(model.levelSets, 0);
    EXPECT_FLOAT_EQ(model.buildSpeed, 0.5f);
}

// The command line is read before the game adds its options.
TEST_F(DebugConsoleTest, OptionsFromTheSettingsApplyOnceWhenAdded) {
    ServiceSettings settings;
    settings.debugOptions = {{"Level", "12"}, {"Other", "1"}};
    DebugConsole console(settings);
    Model first;
    console.Add(first.Options());
    EXPECT_EQ(first.level, 12);
    EXPECT_EQ(first.levelSets, 1);

    Model second;
    console.Add(second.Options());
    // The first container used up the waiting "Level" value, so a later container with the same
    // option keeps its own value.
    EXPECT_EQ(second.levelSets, 0);
}

TEST_F(DebugConsoleTest, ContainersLeaveWithTheirOwner) {
    Model model;
    DebugConsole console;
    auto owner = std::make_shared<int>(0);
    console.Add(model.Options(), owner);
    EXPECT_EQ(console.List().size(), 3u);
    // The console must not keep the owner alive: dropping the last shared pointer is enough to
    // make the container vanish from both List and Set.
    owner.reset();
    EXPECT_TRUE(console.List().empty());
    EXPECT_FALSE(console.Set("Level", "2"));
    EXPECT_EQ(model.levelSets, 0);
}

} // namespace
