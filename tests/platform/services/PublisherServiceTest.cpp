/*
 * Drives the publisher service's adverts, consent screen and analytics without a real advert
 * network. Requests return at once and their callbacks arrive through the engine's task queue, so
 * a test hears nothing until it steps frames with Frame or Frames. Calls() keeps a record of
 * requests for the tests to inspect, while analytics events also go to a JSON lines file and the
 * log. The settings choose whether adverts are available, how rewarded requests end and how many
 * frames an answer takes.
 */
#include "ServicesTest.h"

#include "services/PublisherService.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace {

using services::PublisherCallKind;
using services::PublisherService;
using services::RewardOutcome;
using services::ServiceSettings;

class PublisherServiceTest : public ServicesTest {
protected:
    // Points the save folder at the test's own temporary folder, so the analytics file starts out
    // absent and is removed with it.
    [[nodiscard]] ServiceSettings Settings() const {
        ServiceSettings settings;
        settings.saveDir = folder;
        return settings;
    }

    // Parses each line on its own, so a record split over two lines throws and fails the test. A
    // missing file gives an empty list.
    [[nodiscard]] std::vector<nlohmann::json> AnalyticsLines(const PublisherService& publisher) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(publisher.AnalyticsPath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(PublisherServiceTest, InterstitialClosesExactlyOnceOnTheNextFrame) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "shown" : "failed to show");
        // Tasks left by the previous pass could hold references to its locals, so the queue is
        // emptied before each pass.
        engine::Tasks::Clear();
        auto settings = Settings();
        settings.interstitialAvailable = available;
        PublisherService publisher(settings);

        EXPECT_EQ(publisher.IsInterstitialAvailable(), available);
        int closed = 0;
        publisher.ShowInterstitial("2001", [&] { ++closed; });
        EXPECT_EQ(closed, 0) << "never inside the call";
        Frame();
        EXPECT_EQ(closed, 1);
        // Further frames show that the callback is not repeated after it has fired once.
        Frames(10);
        EXPECT_EQ(closed, 1);

        // The availability query is recorded too, which puts the show request at index 1.
        ASSERT_EQ(publisher.Calls().size(), 2u);
        EXPECT_EQ(publisher.Calls()[1].kind, PublisherCallKind::ShowInterstitial);
        EXPECT_EQ(publisher.Calls()[1].name, "2001");
        // The close callback runs in both passes; only this flag tells an advert that was shown
        // from one that was not.
        EXPECT_EQ(publisher.Calls()[1].shown, available);
    }
}

TEST_F(PublisherServiceTest, RewardedResultFollowsTheOutcome) {
    struct Case {
        RewardOutcome outcome;
        std::optional<bool> result;  // none: never answered
    };
    for (const auto& c : {Case{RewardOutcome::Granted, true}, Case{RewardOutcome::Refused, false},
                          Case{RewardOutcome::NeverAnswers, std::nullopt}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        engine::Tasks::Clear();
        auto settings = Settings();
        settings.rewardedOutcome = c.outcome;
        PublisherService publisher(settings);

        std::vector<std::string> heard;
        publisher.ShowRewarded(
            "skip_level", [&](bool granted) { heard.push_back(granted ? "granted" : "refused"); },
            [&] { heard.push_back("closed"); });
        EXPECT_TRUE(heard.empty());
        // One frame is enough for the outcomes that answer; thirty give the silent one ample time
        // to show that neither callback comes.
        Frames(30);

        // The reward result must be heard before the close. For Refused the list is "refused",
        // "closed"; with no result it stays empty.
        const std::vector<std::string> expected =
            c.result ? std::vector<std::string>{*c.result ? "granted" : "refused", "closed"} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected);
        ASSERT_EQ(publisher.Calls().size(), 1u);
        EXPECT_EQ(publisher.Calls()[0].name, "skip_level");
        EXPECT_EQ(publisher.Calls()[0].outcome, c.outcome);
    }
}

TEST_F(PublisherServiceTest, RewardedWithoutCloseActionStillGivesItsResult) {
    PublisherService publisher(Settings());
    std::optional<bool> result;
    // The close callback is left out here, and the result must still arrive.
    publisher.ShowRewarded("extra_coins", [&](bool granted) { result = granted; });
    Frame();
    EXPECT_EQ(result, true);
}

TEST_F(PublisherServiceTest, QueuedOutcomesAnswerRequestsInOrder) {
    PublisherService publisher(Settings());
    // This is the fallback once the queue is empty. The three requests below therefore meet
    // Granted, NeverAnswers and then Refused, which leaves true and false in the results because
    // the second one says nothing.
    publisher.SetRewardedOutcome(RewardOutcome::Refused);
    publisher.QueueRewardedOutcome(RewardOutcome::Granted);
    publisher.QueueRewardedOutcome(RewardOutcome::NeverAnswers);

    std::vector<bool> results;
    for (int i = 0; i < 3; ++i) publisher.ShowRewarded("bonus_level", [&](bool granted) { results.push_back(granted); });
    Frame();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(PublisherServiceTest, AnswersWaitTheChosenNumberOfFrames) {
    auto settings = Settings();
    // With 3 frames to wait, two frames must bring nothing and the third must bring both answers.
    settings.advertFrames = 3;
    PublisherService publisher(settings);
    int closed = 0;
    bool rewarded = false;
    publisher.ShowInterstitial("3001", [&] { ++closed; });
    publisher.ShowRewarded("extra_coins", [&](bool) { rewarded = true; });
    Frames(2);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(rewarded);
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(rewarded);
}

// A context removed while its advert is open never hears the answer.
TEST_F(PublisherServiceTest, LateAnswersNeverReachAnExpiredOwner) {
    PublisherService publisher(Settings());
    auto context = std::make_shared<int>(0);
    int heard = 0;
    publisher.ShowInterstitial("2001", [&] { ++heard; }, context);
    publisher.ShowRewarded("skip_level", [&](bool) { ++heard; }, [&] { ++heard; }, context);
    // Dropping the only shared pointer before any frame has run expires the owner, so the service
    // must hold it weakly. Reward, close and interstitial callbacks all add to the same counter,
    // so one stray call is enough to fail.
    context.reset();
    Frames(5);
    EXPECT_EQ(heard, 0);
}

TEST_F(PublisherServiceTest, ConsentAndMediationDebuggerAreLoggedStandIns) {
    PublisherService publisher(Settings());
    EXPECT_FALSE(publisher.ConsentApplies()) << "off by default";
    publisher.SetConsentApplies(true);
    EXPECT_TRUE(publisher.ConsentApplies());
    publisher.ShowConsentScreen(2);
    publisher.ShowMediationDebugger();

    EXPECT_TRUE(engine::Log::Contains("consent screen", engine::LogLevel::Info));
    EXPECT_TRUE(engine::Log::Contains("mediation debugger", engine::LogLevel::Info));
    // Two entries come before the consent screen, although three consent calls were made by then,
    // so the screen sits at index 2 and the debugger at index 3.
    ASSERT_EQ(publisher.Calls().size(), 4u);
    EXPECT_EQ(publisher.Calls()[2].kind, PublisherCallKind::ShowConsentScreen);
    EXPECT_EQ(publisher.Calls()[2].page, 2);
    EXPECT_EQ(publisher.Calls()[3].kind, PublisherCallKind::ShowMediationDebugger);
}

TEST_F(PublisherServiceTest, AnalyticsEventsAreWrittenOneJsonLineEach) {
    PublisherService publisher(Settings());
    EXPECT_EQ(publisher.AnalyticsPath(), folder / "analytics.jsonl");
    publisher.LevelStarted("7001");
    // A duration of 0 must still be written as a number; the checks below expect the field to be
    // present with the value 0.
    publisher.LevelSucceeded("7001", 0);
    publisher.LevelFailed("8001", 12.5, {{"reason", "ring"}});
    publisher.Event("buy_meta_item", {{"level_id", "8001"}, {"meta_id", "2"}, {"item_index", "1"}});

    const auto lines = AnalyticsLines(publisher);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["type"], "level_started");
    EXPECT_EQ(lines[0]["level_id"], "7001");
    EXPECT_FALSE(lines[0].contains("parameters")) << "a start sends none";
    EXPECT_EQ(lines[1]["type"], "level_succeeded");
    EXPECT_EQ(lines[1]["seconds"], 0);
    // A finished level without parameters writes an empty object, whereas a started level leaves
    // the key out.
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::object());
    EXPECT_EQ(lines[2]["type"], "level_failed");
    EXPECT_EQ(lines[2]["seconds"], 12.5);
    EXPECT_EQ(lines[2]["parameters"]["reason"], "ring");
    EXPECT_EQ(lines[3]["type"], "event");
    EXPECT_EQ(lines[3]["name"], "buy_meta_item");
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"level_id", "8001"}, {"meta_id", "2"}, {"item_index", "1"}}));

    // Every event is logged as well as written, so the count has to match the four lines in the
    // file.
    EXPECT_EQ(engine::Log::Count("Analytics "), 4);
    EXPECT_TRUE(engine::Log::Contains("\"name\":\"buy_meta_item\"", engine::LogLevel::Info));
    EXPECT_EQ(publisher.Calls().back().parameters.at("meta_id"), "2");
}

TEST_F(PublisherServiceTest, AnalyticsAppendsAcrossRuns) {
    // The first service is a temporary that is gone at the end of this statement. The second one
    // opens the same file and must add to it instead of truncating it.
    PublisherService(Settings()).Event("enter_meta", {{"level_id", "5001"}});
    PublisherService second(Settings());
    second.Event("exit_meta", {{"level_id", "5001"}});
    const auto lines = AnalyticsLines(second);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "enter_meta");
    EXPECT_EQ(lines[1]["name"], "exit_meta");
}

TEST_F(PublisherServiceTest, UnwritableAnalyticsFileOnlyWarns) {
    Write(folder / "blocked", "a file where the folder should be");
    auto settings = Settings();
    // The save folder is now a regular file, so no file can be created beneath it.
    settings.saveDir = folder / "blocked";
    PublisherService publisher(settings);
    publisher.LevelStarted("1001");
    EXPECT_TRUE(engine::Log::Contains("cannot write", engine::LogLevel::Warning));
    // Failing to write costs only the file line: the event is still recorded in memory and the
    // game carries on with a warning.
    EXPECT_EQ(publisher.Calls().size(), 1u);
}

} // namespace
