/*
 * Runs BundleModel against a real HTTP server on the local machine, so downloading, checking,
 * caching and unloading are tested end to end. The fixture serves a bundle and lists its size and
 * checksum in the model's catalogue; a test then calls LoadBundle and hangs callbacks on the
 * promise it returns. Those callbacks need frames to run, so a test pumps the world with RunUntil
 * before it looks at the results. The server's own record of requests shows what was really
 * fetched and what came from memory or cache. The last two tests need no server and check version
 * encoding and SHA-256 directly.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PeripheryTest.h"
#include "engine/BundleCache.h"
#include "engine/GameObject.h"
#include "engine/Sha256.h"
#include "framework/service/BundleModel.h"
#include "inject/Unowned.h"

using namespace framework;
using namespace periphery;

namespace {

// One bundle document: each asset a template with a position off the origin.
std::string MakeBundle(const std::string& name, const std::vector<std::string>& assets)
{
    // Starts as an explicit object because a default json value is null, so an empty asset list
    // still gives "templates": {}.
    nlohmann::json templates = nlohmann::json::object();
    for (const auto& asset : assets)
        templates[asset] = {{"name", asset}, {"position", {5, 0, 0}}};
    // The same name and assets give the same bytes on each call, because the json object keeps its
    // keys sorted. A size or checksum taken from one call therefore also fits another.
    return nlohmann::json{{"manifest", {{"name", name}, {"assets", assets}}}, {"templates", templates}}.dump();
}

// Bundles served on 127.0.0.1 from a background thread; records the order of requests and
// the most that were in flight at once.
class BundleServer {
public:
    BundleServer()
    {
        // The pattern takes a single path segment of letters, digits and underscores, so "/forest"
        // arrives as "forest" in matches[1]. A served path with a slash or a dash would not match.
        server_.Get(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted on entry and before the lock, so a second request that arrives during the
            // sleep below sees 2. The server may run handlers on several threads, hence the
            // atomic.
            const int inFlight = ++inFlight_;
            {
                std::lock_guard lock(mutex_);
                order_.push_back(request.matches[1]);
                maxInFlight_ = std::max(maxInFlight_, inFlight);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // lets overlaps show
            std::string body;
            {
                // Locked again only after the sleep. Holding the mutex throughout would make
                // overlapping requests queue here and delay their entries in the record.
                std::lock_guard lock(mutex_);
                const auto found = bodies_.find(request.matches[1]);
                if (found != bodies_.end())
                    body = found->second;
                else
                    response.status = 404;
            }
            response.set_content(body, "application/json");
            // Lowered before the handler returns, and so before the response is sent. A client
            // that waits for one answer before asking again can then never be counted as
            // overlapping.
            --inFlight_;
        });
        // Binding happens on the constructing thread so that the port is known before Url() is
        // first used. listen_after_bind() blocks until the server is stopped, which is why it gets
        // a thread of its own.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the loop runs, so wait for it (a couple of seconds at most).
        for (int tries = 0; tries < 2000 && !server_.is_running(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BundleServer()
    {
        // The order matters: stop() makes the listening call return, and only then can join()
        // finish. Destroying the thread object unjoined would end the program.
        server_.stop();
        thread_.join();
    }
    void Serve(const std::string& path, std::string body)
    {
        // Takes the handler's lock, since tests add bundles while the server is already running.
        // Serving a path again replaces its body.
        std::lock_guard lock(mutex_);
        bodies_[path] = std::move(body);
    }
    [[nodiscard]] std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }
    [[nodiscard]] std::vector<std::string> Order()
    {
        // Returns a copy made under the lock, so the caller can compare it while requests still
        // arrive.
        std::lock_guard lock(mutex_);
        return order_;
    }
    [[nodiscard]] int MaxInFlight()
    {
        std::lock_guard lock(mutex_);
        return maxInFlight_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards bodies_, order_ and maxInFlight_, which the test thread shares with the server's
    // threads.
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::vector<std::string> order_;
    std::atomic<int> inFlight_{0};
    int maxInFlight_ = 0;
};

class Bundles : public ::testing::Test, public WorldTest {
protected:
    Bundles()
    {
        // The cache outlives a single model, so it is emptied here. A bundle left by an earlier
        // test could otherwise answer a request that this test expects the server to see.
        engine::BundleCache::ClearCache();
        root = engine::GameObject::Create("Root");
        root->AddComponent<Runner>();
        model = std::make_shared<BundleModel>();
        // The root object and its Runner exist, and contextView is set, before PostConstruct is
        // called.
        model->contextView = inject::Unowned(*root);
        model->PostConstruct();
    }
    // Pumps the world until the model is idle. This runs before the members are destroyed, so the
    // server can still answer a download that is under way.
    ~Bundles() override { RunUntil([&] { return !model->IsBusy(); }); }

    // Serves a good bundle at the path and lists it in the catalogue under the key.
    void Publish(const std::string& key, const std::string& path, const std::vector<std::string>& assets = {"Tree"})
    {
        // One string supplies the served body, the size and the checksum, so the catalogue entry
        // always matches what is sent.
        const std::string bytes = MakeBundle(key, assets);
        server.Serve(path, bytes);
        model->AddBundleData(key, BundleDataVo{key, 1, server.Url(path), static_cast<int64_t>(bytes.size()), 0, engine::Sha256Hex(bytes)});
    }

    // Declared before the model, and so destroyed after it.
    BundleServer server;
    engine::GameObject* root = nullptr;
    std::shared_ptr<BundleModel> model;
};

} // namespace

// All three requests are made before any frame runs, so the second and third have to wait in the
// model's queue.
TEST_F(Bundles, DownloadsRunOneAtATimeInRequestOrder)
{
    std::vector<std::string> resolved;
    for (const std::string key : {"alpha", "beta", "gamma"}) {
        Publish(key, key);
        // The key is captured by value because the callback runs after the loop variable is gone;
        // resolved outlives the wait and is captured by reference.
        model->LoadBundle(key, server.Url(key), false)->Then([&, key](const std::shared_ptr<BundleLoadData>& data) {
            EXPECT_EQ(data->Name, key);
            resolved.push_back(key);
        });
    }
    EXPECT_TRUE(model->IsBusy());
    ASSERT_TRUE(RunUntil([&] { return resolved.size() == 3; }));
    EXPECT_EQ(resolved, (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(server.Order(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    // Each answer takes at least 20 ms, so downloads started together would have raised this to 2
    // or 3.
    EXPECT_EQ(server.MaxInFlight(), 1);
    EXPECT_EQ(model->PendingCount(), 0u) << "settled promises are dropped";
}

TEST_F(Bundles, AnAddressAlreadyLoadedOrLoadingIsAnsweredFromMemory)
{
    Publish("forest", "forest");
    std::shared_ptr<BundleLoadData> first, second, third;
    model->LoadBundle("forest", server.Url("forest"), true)->Then([&](const auto& d) { first = d; });
    // The name differs but the address is the same, and the first download has not finished. The
    // address alone decides that this request shares the first one's result.
    model->LoadBundle("forest-again", server.Url("forest"), false)->Then([&](const auto& d) { second = d; });
    ASSERT_TRUE(RunUntil([&] { return first && second; }));
    EXPECT_EQ(second, first) << "answered with the first request's entry";
    EXPECT_EQ(first->Bundle->LoadedCount(), 1u) << "the load flag loads every asset";
    // No frame is run between this call and the check on third, so the callback has to run inside
    // Then().
    model->LoadBundle("forest", server.Url("forest"), false)->Then([&](const auto& d) { third = d; });
    EXPECT_EQ(third, first) << "answered at once";
    EXPECT_EQ(server.Order().size(), 1u);
    EXPECT_EQ(model->PendingCount(), 0u);
}

// Each case queues a bad bundle and then a good one. The bad one must reject with its own reason,
// and the good one must still load, which shows that a failure does not block the queue.
TEST_F(Bundles, ABundleThatFailsItsCheckIsRefusedAndTheNextOneStarts)
{
    struct Case {
        std::string name;
        std::string served;          // what the server sends; empty: nothing
        std::string catalogueBytes;  // what the catalogue's checksum and size are of
        bool withHash;
        std::string error;
    };
    const std::string good = MakeBundle("cabin", {"Door"});
    std::string flipped = good;
    // Changes one bit and keeps the length, so the size check passes and only the checksum can
    // catch it.
    flipped[flipped.size() / 2] ^= 0x20;
    const std::string garbage = "{\"manifest\": 3}";
    int index = 0;
    // The truncated body fails both checks, and the expected text shows that the size is reported.
    // The garbage carries a matching size and checksum, so it passes verification and fails only
    // when read as a bundle, its manifest being a number. The last case serves nothing, so the
    // server answers 404.
    for (const Case& c : {Case{"a flipped byte", flipped, good, true, "checksum mismatch"},
                          Case{"a truncated download", good.substr(0, good.size() - 1), good, true, "size mismatch"},
                          Case{"no checksum in the catalogue", good, good, false, "no checksum"},
                          Case{"verified but not a bundle", garbage, garbage, true, "not a bundle"},
                          Case{"missing on the server", "", good, true, "404"}}) {
        engine::Log::ClearCaptured();
        // Each case gets a new address, "bad1" to "bad5", so nothing kept from an earlier case can
        // answer for it.
        const std::string path = "bad" + std::to_string(++index);
        if (!c.served.empty())
            server.Serve(path, c.served);
        // Goes before Publish, which adds the good bundle to the catalogue set here.
        model->SetBundleData({{"cabin", BundleDataVo{"cabin", 1, server.Url(path), static_cast<int64_t>(c.catalogueBytes.size()), 0,
                                                     c.withHash ? engine::Sha256Hex(c.catalogueBytes) : ""}}});
        Publish("next", "next" + path);
        std::string error;
        bool nextLoaded = false;
        model->LoadBundle("cabin", server.Url(path), true)->Catch([&](const std::string& e) { error = e; });
        model->LoadBundle("next", server.Url("next" + path), false)->Then([&](const auto&) { nextLoaded = true; });
        ASSERT_TRUE(RunUntil([&] { return nextLoaded; })) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(engine::Log::Contains("cabin bundle loading problem. ", engine::LogLevel::Warning)) << c.name;
        EXPECT_EQ(model->GetBundleByName("cabin"), nullptr) << c.name << ": nothing was loaded from it";
        EXPECT_EQ(model->PendingCount(), 0u) << c.name;
        // Unloads the good bundle so that the next case can load its own under the same name.
        model->Clear("next", true);
    }
}

TEST_F(Bundles, TemplatesAreHandedOutAsNewInstancesAtTheOrigin)
{
    Publish("forest", "forest", {"Tree"});
    bool loaded = false;
    model->LoadBundle("forest", server.Url("forest"), false)->Then([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    // The bundle was loaded without the flag that loads every asset, so the template has to be
    // fetched on demand here.
    engine::GameObject* one = model->GetTemplateByAssetName("forest", "Tree");
    engine::GameObject* two = model->GetTemplateByAssetName("forest", "Tree");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->transform()->position(), engine::Vector3(0.0f));
    const auto shared = model->GetBundleByName("forest")->Bundle->LoadAsset("Tree");
    EXPECT_EQ(shared->description()["position"], nlohmann::json({5, 0, 0})) << "the bundle's template is left as shipped";

    // One miss is an unknown asset in a loaded bundle, the other an unknown bundle. Each returns
    // null and logs once, which gives the count of 2.
    EXPECT_EQ(model->GetTemplateByAssetName("forest", "Rock"), nullptr);
    EXPECT_EQ(model->GetTemplateByAssetName("desert", "Tree"), nullptr);
    EXPECT_EQ(engine::Log::Count("not found"), 2);
}

TEST_F(Bundles, ASecondBundleUnderANameInUseReplacesAndUnloadsTheFirst)
{
    Publish("forest", "forestA");
    std::shared_ptr<BundleLoadData> first, second;
    model->LoadBundle("forest", server.Url("forestA"), true)->Then([&](const auto& d) { first = d; });
    ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
    // Keeps the bundle object alive after the model lets go of it, so its unloaded state can still
    // be examined.
    const std::shared_ptr<engine::AssetBundle> firstBundle = first->Bundle;
    Publish("forestB", "forestB");
    // The name passed here is "forest", although the catalogue and manifest say "forestB". The
    // bundle is stored under the name in the request, so it takes the place of the first.
    model->LoadBundle("forest", server.Url("forestB"), false)->Then([&](const auto& d) { second = d; });
    ASSERT_TRUE(RunUntil([&] { return second != nullptr; }));
    EXPECT_TRUE(firstBundle->isUnloaded());
    EXPECT_EQ(firstBundle->LoadedCount(), 0u) << "with its loaded objects";
    // The entry handed to the first caller is emptied too, so code that keeps an entry must expect
    // its Bundle to become null.
    EXPECT_EQ(first->Bundle, nullptr);
    EXPECT_EQ(model->GetBundleByName("forest"), second);

    // Clearing a name that is not loaded leaves the others alone.
    model->Clear("nothing", true);
    EXPECT_EQ(model->GetBundleByName("forest"), second);
    model->ClearLayers({"forest"});
    EXPECT_EQ(model->GetBundleByName("forest"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Bundle not found by name :forest", engine::LogLevel::Warning));
}

TEST_F(Bundles, ABundleUnloadedAndAskedForAgainComesFromTheCache)
{
    Publish("forest", "forest");
    bool loaded = false;
    model->LoadBundle("forest", server.Url("forest"), false)->Then([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    // After this the model no longer holds the bundle, so the second load cannot be answered from
    // memory. The server still sees one request in total.
    model->Clear("forest", true);
    loaded = false;
    model->LoadBundle("forest", server.Url("forest"), false)->Then([&](const auto&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_EQ(server.Order().size(), 1u);
}

TEST_F(Bundles, NoRequestIsRejected)
{
    // The typed empty pointer selects the overload that takes a request object. The promise comes
    // back already rejected, with no frame run.
    auto promise = model->LoadBundle(std::shared_ptr<BundleLoadData>());
    EXPECT_TRUE(promise->IsRejected());
}

TEST(BundleVersions, EncodeEachPartSoVersionsNeverCollide)
{
    // Merely dropping the dots would turn both into 1123.
    EXPECT_NE(BundleModel::EncodeVersion("1.12.3"), BundleModel::EncodeVersion("11.2.3"));
    // Parts compare as numbers; as text, "1.10.0" would sort before "1.2.3".
    EXPECT_LT(BundleModel::EncodeVersion("1.2.3"), BundleModel::EncodeVersion("1.10.0"));
    EXPECT_LT(BundleModel::EncodeVersion("1.999.999"), BundleModel::EncodeVersion("2.0.0"));
    EXPECT_EQ(BundleModel::EncodeVersion("1.2"), BundleModel::EncodeVersion("1.2.0"));
    engine::Log::SetQuiet(true);
    // Zero is the answer for an unreadable version: empty text, a letter, an empty part, a fourth
    // part, a minus sign, a first part of 5000 or a trailing space.
    for (const char* bad : {"", "1.x.3", "1..3", "1.2.3.4", "-1.2.3", "5000.0.0", "1.2.3 "})
        EXPECT_EQ(BundleModel::EncodeVersion(bad), 0u) << bad;
}

TEST(Sha256, KnownDigests)
{
    struct Case {
        std::string input;
        std::string digest;
    };
    // The lengths exercise the padding. 56 bytes leave no room in a 64-byte block for the marker
    // and the 8-byte length, so a second block is needed; a million bytes fill 15625 blocks
    // exactly, and the padding gets its own.
    for (const Case& c : {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                          Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                          Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                          Case{std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}})
        EXPECT_EQ(engine::Sha256Hex(c.input), c.digest) << c.input.size();
}
