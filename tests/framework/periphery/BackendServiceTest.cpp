/*
 * Tests the backend service that routes a command to a processor, keeps a promise for it and
 * settles that promise when a response arrives. A request goes from the service to the processor
 * registered for the command's type, and the processor answers through SetResponse, which stores
 * the response and informs the listener and the signal. Test processors record what they receive,
 * so routing can be checked without a network. The later tests cover the local service, which
 * answers by itself after a delay, and the processor that logs failed responses. The log is
 * examined throughout, both for what must be there and for what must not.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PeripheryTest.h"
#include "engine/GameObject.h"
#include "framework/service/BackendService.h"
#include "framework/service/BackendServiceFunctions.h"
#include "framework/service/BackendServiceListener.h"
#include "framework/service/DefaultProcessor.h"
#include "framework/service/DummyBackendService.h"
#include "framework/service/GenericResponseVo.h"
#include "framework/service/ResProcessorGroups.h"
#include "framework/service/ResponseProcessor.h"
#include "inject/ContextKeys.h"
#include "inject/InjectionBinder.h"
#include "inject/Unowned.h"

using namespace framework;
using namespace periphery;

namespace {

// Records its requests; answers at once when told to.
class RecordingProcessor : public IRequestProcessor {
public:
    explicit RecordingProcessor(std::string type, bool answers = false) : type_(std::move(type)), answers_(answers) {}
    void SetService(std::weak_ptr<IProcessorService> service) override { service_ = std::move(service); }
    // With answers_ set, the response is given inside this call and so before Request has returned
    // to its caller.
    void Process(const std::string& command, const std::string& data) override
    {
        seen.push_back(command + " " + data);
        if (answers_)
            Answer(command, GenericResponseVo(true));
    }
    [[nodiscard]] std::string Command() const override { return type_; }
    // The processor must have been added to a living service first, as lock() gives null
    // otherwise.
    void Answer(const std::string& command, const GenericResponseVo& response) { service_.lock()->SetResponse(command, response); }

    std::vector<std::string> seen;

private:
    std::string type_;
    bool answers_;
    // Weak because the service holds its processors; a shared pointer back to it would keep both
    // alive for ever.
    std::weak_ptr<IProcessorService> service_;
};

class Backend : public ::testing::Test, public WorldTest {
protected:
    Backend()
    {
        // WorldTest is a base class, so its world already exists when this object is created.
        root = engine::GameObject::Create("Root");
        // The local service needs a behaviour on the root to time its delayed answers; the last
        // test shows what happens without one.
        root->AddComponent<Runner>();
        binder.Bind<engine::GameObject>().ToValue(inject::Unowned(*root)).ToInject(false).ToName(inject::ContextKeys::ContextView);
        binder.Bind<inject::EventDispatcher>().ToSingleton().ToName(inject::ContextKeys::ContextDispatcher);
        binder.Bind<BackendServiceSignals>().ToSingleton();
        // One binding under two types, so a request for either gives the same instance. That is
        // what lets the static cast below go from the interface to the class.
        binder.Bind<BackendService, IBackendService>().ToSingleton();
        binder.Bind<DummyBackendService>().ToSingleton();
        service = std::static_pointer_cast<BackendService>(binder.GetInstance<IBackendService>());
    }
    // Looks for a piece of text in the captured lines of whatever level, which suits checks that
    // something was not logged at all.
    [[nodiscard]] static bool AnyLineHas(const std::string& text)
    {
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    engine::GameObject* root = nullptr;
    inject::InjectionBinder binder;
    std::shared_ptr<BackendService> service;
};

} // namespace

TEST_F(Backend, RequestsGoToTheProcessorOfTheirTypeAndUnroutableOnesAreRejected)
{
    auto auth = std::make_shared<RecordingProcessor>(std::string(ResProcessorGroups::Auth));
    auto ping = std::make_shared<RecordingProcessor>("ping");
    service->AddProcessor(auth);
    service->AddProcessor(ping);
    struct Case {
        std::string command;
        RecordingProcessor* routedTo;  // null: rejected
        std::string loggedType;
    };
    // The type is the text before the first underscore: "cloud-auth_login_again" gives
    // "cloud-auth", not "cloud-auth_login". "ping" has no underscore, so its logged type is empty
    // and the whole command picks the processor. Nothing is registered for "pong" or "shop".
    for (const Case& c : {Case{std::string(BackendServiceFunctions::Login), auth.get(), "cloud-auth"},
                          Case{"cloud-auth_login_again", auth.get(), "cloud-auth"},
                          Case{"ping", ping.get(), ""},
                          Case{"pong", nullptr, ""},
                          Case{"shop_buy", nullptr, "shop"}}) {
        // The processors serve all the cases, so their records and the log are emptied to let each
        // case see only its own request.
        engine::Log::ClearCaptured();
        auth->seen.clear();
        ping->seen.clear();
        auto promise = service->Request(c.command);
        EXPECT_TRUE(engine::Log::Contains("Service.Request |> command: " + c.command + " | type: " + c.loggedType)) << c.command;
        if (c.routedTo != nullptr) {
            // The "{}" is the data a request carries when the caller gives none.
            ASSERT_EQ(c.routedTo->seen, std::vector<std::string>{c.command + " {}"}) << c.command;
            EXPECT_TRUE(promise->IsPending()) << c.command;
        } else {
            EXPECT_TRUE(auth->seen.empty() && ping->seen.empty()) << c.command;
            EXPECT_TRUE(promise->IsRejected()) << c.command << ": an unroutable request must not wait for ever";
            // The rejected promise must not stay in the map, where it would look like a request
            // still waiting.
            EXPECT_FALSE(service->PromiseMap().contains(c.command)) << c.command;
        }
    }
}

TEST_F(Backend, AnAnswerStoresTheResponseResolvesTheRequestCallsTheListenerAndSignals)
{
    auto auth = std::make_shared<RecordingProcessor>("cloud-auth");
    service->AddProcessor(auth);
    const std::string login(BackendServiceFunctions::Login);
    int heard = 0;
    std::vector<std::string> signalled;
    service->Listen(login, [&] { ++heard; });
    binder.GetInstance<BackendServiceSignals>()->ResponseHelper.AddListener([&](const std::string& c) { signalled.push_back(c); });
    bool resolved = false;
    // The returned promise isn't kept here. The service's map holds it until the answer comes, so
    // the callback still runs.
    service->Request(login)->Then([&] { resolved = true; });
    GenericResponseVo answer(true);
    answer.SetData(std::map<std::string, int>{{"coins", 7}});
    // Everything checked below happens within this call; no frame has to run.
    auth->Answer(login, answer);
    EXPECT_TRUE(resolved);
    EXPECT_EQ(heard, 1) << "Listen and SetResponse use the same key";
    EXPECT_EQ(signalled, std::vector<std::string>{login});
    EXPECT_TRUE(service->PromiseMap().empty()) << "a settled promise is dropped";
    // Reading takes the response out of the service, so the next read of the same command gives an
    // empty string.
    const auto stored = service->GetData<GenericResponseVo>(login);
    EXPECT_TRUE(stored.success);
    using Coins = std::map<std::string, int>;
    EXPECT_EQ(stored.GetData<Coins>()->at("coins"), 7);
    EXPECT_EQ(service->GetData(login), "") << "read once";

    service->RemoveListen(login);
    // An answer with no request waiting is accepted too. The count stays at 1, as the listener is
    // gone.
    auth->Answer(login, answer);
    EXPECT_EQ(heard, 1);
}

TEST_F(Backend, ANewerRequestRejectsTheOlderOneWhichWouldOtherwiseNeverSettle)
{
    auto auth = std::make_shared<RecordingProcessor>("cloud-auth");
    service->AddProcessor(auth);
    const std::string login(BackendServiceFunctions::Login);
    auto first = service->Request(login);
    // The map has room for one promise per command. The older one is rejected when it is replaced,
    // and the answer below then settles only the newer one.
    auto second = service->Request(login);
    EXPECT_TRUE(first->IsRejected());
    EXPECT_NE(first->error().find("Superseded"), std::string::npos);
    auth->Answer(login, GenericResponseVo(true));
    EXPECT_TRUE(second->IsResolved());
}

TEST_F(Backend, AProcessorAnsweringAtOnceResolvesBeforeTheRequestReturns)
{
    service->AddProcessor(std::make_shared<RecordingProcessor>("now", true));
    // The answer arrives during this call, so the promise must be in the map before the processor
    // is called. Otherwise the answer would find nothing to resolve.
    auto promise = service->Request("now_please");
    EXPECT_TRUE(promise->IsResolved());
    EXPECT_TRUE(service->PromiseMap().empty());
}

TEST_F(Backend, ASecondProcessorForATypeIsRefusedWithAWarning)
{
    auto first = std::make_shared<RecordingProcessor>("cloud-auth");
    service->AddProcessor(first);
    service->AddProcessor(std::make_shared<RecordingProcessor>("cloud-auth"));
    EXPECT_TRUE(engine::Log::Contains("Data Service already has proccessor for cloud-auth", engine::LogLevel::Warning));
    // The first processor is the one that gets the request, so the refused one has not replaced
    // it.
    service->Request("cloud-auth_login");
    EXPECT_EQ(first->seen.size(), 1u);
}

TEST_F(Backend, LoginDataAndSessionsNeverReachTheLog)
{
    const std::string secret = R"({"user":"ann","password":"hunter2"})";
    service->AddProcessor(std::make_shared<DefaultProcessor>());
    // The session id holds the same marker word as the request data, so a single search covers
    // both.
    service->SetSessionId("session-hunter2");
    // Request and Send log on separate paths, and the local service has its own pair, so each of
    // the four is used once.
    service->Request("default", secret);
    service->Send(std::string(BackendServiceFunctions::Login), secret);
    binder.GetInstance<DummyBackendService>()->Request("cloud-auth_login", secret);
    binder.GetInstance<DummyBackendService>()->Send("cloud-auth_login", secret);
    // These two checks prove that the calls did log something. Without them the search for the
    // marker would also pass on an empty log.
    EXPECT_TRUE(engine::Log::Contains("------>   command: default"));
    EXPECT_TRUE(engine::Log::Contains("login"));
    EXPECT_FALSE(AnyLineHas("hunter2"));
}

TEST_F(Backend, TheDefaultProcessorRecordsButNeverAnswers)
{
    auto processor = std::make_shared<DefaultProcessor>();
    service->AddProcessor(processor);
    auto promise = service->Request("default");
    // The entry is the processor's own name, "socket_default", and not the command "default" that
    // was requested.
    EXPECT_EQ(service->ClearList(), std::vector<std::string>{"socket_default"});
    EXPECT_EQ(processor->Command(), "socket_default");
    EXPECT_TRUE(promise->IsPending());
}

TEST_F(Backend, TheServerAddressIsASettingThatTakesTlsOnly)
{
    EXPECT_EQ(service->ServerUrl(), "https://localhost:8080");
    // A refused address returns false with a warning and leaves the earlier one in force, which
    // the next check of ServerUrl confirms.
    EXPECT_FALSE(service->SetServerUrl("http://localhost:8080"));
    EXPECT_TRUE(engine::Log::Contains("only https://", engine::LogLevel::Warning));
    EXPECT_EQ(service->ServerUrl(), "https://localhost:8080");
    EXPECT_TRUE(service->SetServerUrl("https://backend.local:9000"));
    EXPECT_EQ(service->ServerUrl(), "https://backend.local:9000");
}

TEST_F(Backend, ProgressGoesToTheListenerOfItsKeyOnly)
{
    std::vector<int64_t> seen;
    service->AddProgressBarListener("bundle", [&](int64_t p) { seen.push_back(p); });
    service->UpdateProgressBar("bundle", 40);
    // No listener has this key, so 50 goes nowhere and raises no error. 60 comes after the
    // removal, which leaves 40 as the only value seen.
    service->UpdateProgressBar("other", 50);
    service->RemoveProgressBarListener("bundle");
    service->UpdateProgressBar("bundle", 60);
    EXPECT_EQ(seen, std::vector<int64_t>{40});
}

TEST(GenericResponse, CodesAndJson)
{
    EXPECT_EQ(GenericResponseVo().responseCode, ResponseCode::New);
    EXPECT_EQ(GenericResponseVo(true).responseCode, ResponseCode::Success);
    // The flag alone doesn't say why a request failed, so the code starts as Unknown until a
    // caller sets a real one.
    EXPECT_EQ(GenericResponseVo(false).responseCode, ResponseCode::Unknown) << "0 is not a defined code";
    GenericResponseVo failed(false);
    failed.responseCode = ResponseCode::NoInternet;
    const nlohmann::json written = failed;
    // The code is written as a number, here 105 for NoInternet, and the read below turns it back
    // into the same value.
    EXPECT_EQ(written["responseCode"], 105);
    // Without SetData the entity is null, and GetData gives an empty optional instead of a default
    // value.
    EXPECT_TRUE(written["entity"].is_null());
    EXPECT_FALSE(failed.GetData<int>().has_value());
    const auto back = written.get<GenericResponseVo>();
    EXPECT_EQ(back.responseCode, ResponseCode::NoInternet);
    EXPECT_FALSE(back.success);
}

TEST_F(Backend, TheResponseProcessorLogsFailuresWithoutTheirPayload)
{
    struct Case {
        std::string name;
        std::optional<GenericResponseVo> stored;
        std::string logged;  // empty: nothing logged
    };
    GenericResponseVo broken(false);
    broken.responseCode = ResponseCode::DatabaseError;
    // The payload carries the marker word, so logging the whole response instead of its code would
    // be noticed.
    broken.SetData(std::string(R"({"token":"hunter2"})"));
    // With nothing stored the processor logs a reminder, with a success it stays silent, and with
    // a failure it logs the response code, 103 for DatabaseError.
    for (const Case& c : {Case{"none stored", std::nullopt, "LOGIN request is overrided by a promise ( It is not a bug or problem, just reminder )"},
                          Case{"a success", GenericResponseVo(true), ""},
                          Case{"a failure", broken, R"("responseCode":103)"}}) {
        engine::Log::ClearCaptured();
        if (c.stored)
            service->SetResponse("cloud-auth_login", *c.stored);
        // Cleared a second time because SetResponse may log as well; only the processor's own
        // lines are to be judged.
        engine::Log::ClearCaptured();
        ResponseProcessor processor;
        // The field is filled by hand because the processor is not made by the binder. Receive
        // then hands over the command that Execute works on.
        processor.backendService = service;
        processor.Receive("cloud-auth_login");
        processor.Execute();
        if (c.logged.empty())
            EXPECT_TRUE(engine::Log::Captured().empty()) << c.name;
        else
            EXPECT_TRUE(AnyLineHas(c.logged)) << c.name;
        EXPECT_FALSE(AnyLineHas("hunter2")) << c.name;
        // The stored response is consumed in each case, so an old one can't be taken for the
        // answer to a later request.
        EXPECT_EQ(service->GetData("cloud-auth_login"), "") << c.name << ": taken out";
    }
}

TEST_F(Backend, TheListenerOfTheFrameworksCommandsListensToNothing)
{
    binder.Bind<BackendServiceListener>().ToSingleton();
    // Building the listener registers nothing with the service, so its extension map stays empty
    // as well.
    EXPECT_TRUE(binder.GetInstance<BackendServiceListener>()->_processorList.empty());
    EXPECT_TRUE(service->ExtensionMap().empty());
}

TEST_F(Backend, TheLocalServiceAnswersATenthOfASecondLaterAndKeepsItsAnswers)
{
    auto dummy = binder.GetInstance<DummyBackendService>();
    bool resolved = false;
    dummy->Request("cloud-auth_login")->Then([&] { resolved = true; });
    // Frames last a sixtieth of a second. The delay of 0.1 s falls between five frames (5/60) and
    // seven (7/60), so the two checks enclose it.
    world.RunFrames(5);  // 0.083 s
    EXPECT_FALSE(resolved);
    world.RunFrames(2);  // 0.117 s
    EXPECT_TRUE(resolved);
    // Read twice because this service keeps its answers, unlike BackendService, where the second
    // read is empty. The code is New, that of a default response.
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(dummy->GetData<GenericResponseVo>("cloud-auth_login").responseCode, ResponseCode::New) << read;
    // Nothing was listening for this command, and removing the absent listener must not throw.
    EXPECT_NO_THROW(dummy->RemoveListen("cloud-auth_login"));

    // An empty command is only warned about; no answer is stored under it.
    dummy->Request("");
    EXPECT_TRUE(engine::Log::Contains("Extension cmd missing!", engine::LogLevel::Warning));
    EXPECT_EQ(dummy->GetData(""), "");
}

TEST_F(Backend, TheLocalServiceWithoutABehaviourRejectsInsteadOfWaitingForEver)
{
    auto dummy = std::make_shared<DummyBackendService>();
    // Only the root object is set by hand. It has no behaviour that could run the delay, so the
    // request has to be settled at once.
    dummy->RootObject = inject::Unowned(*engine::GameObject::Create("Bare"));
    EXPECT_TRUE(dummy->Request("cloud-auth_login")->IsRejected());
}
