/*
 * Tests how data assets, which belong to no scene object, receive bindings from a context. A game
 * context binds one shared Settings object across contexts, and a separate data asset root injects
 * it into the assets that are passed to it. Keepers hold lists of assets and ask the root for
 * injection once frames run, while some tests call the root directly. The last test only loads
 * small value assets from files.
 */
#include <gtest/gtest.h>

#include "PeripheryTest.h"
#include "engine/GameObject.h"
#include "framework/context/IInjectableDataAsset.h"
#include "framework/context/InjectableDataAssetKeeper.h"
#include "framework/context/InjectableDataAssetRoot.h"
#include "framework/context/MVCContext.h"
#include "framework/context/MVCContextRoot.h"
#include "framework/util/KEY_VariableKey.h"
#include "framework/util/RD_Bool.h"
#include "framework/util/RD_Float.h"
#include "framework/util/RD_IntDictionary.h"
#include "framework/util/RD_StringDictionary.h"
#include "framework/util/RD_Vector3.h"
#include "inject/Injector.h"

using namespace framework;
using namespace periphery;

namespace {

// Shared by every context of the run.
class Settings {
public:
    int volume = 7;
};

// Binds Settings for every context.
class GameContext : public MVCContext {
public:
    // CrossContext makes the single Settings object available outside this context; without it the
    // data asset context could not supply it.
    void mapBindings() override { GetInjectionBinder().Bind<Settings>().ToSingleton().CrossContext(); }
};
class GameRoot : public MVCContextRoot<GameContext> {};

// A data asset that wants Settings.
class TuningAsset : public engine::DataAsset, public IInjectableDataAsset {
public:
    explicit TuningAsset(bool autoRegister = true, bool should = true) : autoRegister_(autoRegister), should_(should) { name = "Tuning"; }
    // Fills the pointer from the bindings; it stays null until an injection has taken place.
    void InjectMembers(inject::Injector& injector) override { injector(settings); }
    // Runs once for each completed injection, so the counter tells a repeated injection from a
    // skipped one.
    void PostConstruct() override { ++injections; }
    [[nodiscard]] const std::string& AssetName() const override { return name; }
    [[nodiscard]] bool requiresContext() const override { return requires_; }
    void SetRequiresContext(bool value) override { requires_ = value; }
    [[nodiscard]] bool registeredWithContext() const override { return registered_; }
    void SetRegisteredWithContext(bool value) override { registered_ = value; }
    [[nodiscard]] bool autoRegisterWithContext() const override { return autoRegister_; }
    [[nodiscard]] bool shouldRegister() const override { return should_; }

    std::shared_ptr<Settings> settings;
    int injections = 0;

private:
    bool autoRegister_, should_, requires_ = true, registered_ = false;
};

class DataAssets : public ::testing::Test, public WorldTest {
protected:
    DataAssets()
    {
        // The game root is created before the data asset root, so the shared binding exists before
        // any asset asks for it.
        engine::GameObject::Create("Game")->AddComponent<GameRoot>();
        dataRoot = engine::GameObject::Create("DataAssets")->AddComponent<InjectableDataAssetRoot>();
    }
    InjectableDataAssetKeeper* Keeper(std::vector<std::shared_ptr<engine::DataAsset>> assets)
    {
        // The root and the asset list are filled in after the component is added but before a
        // frame runs, and the keeper reads them only then.
        auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<InjectableDataAssetKeeper>();
        keeper->_dataAssetRoot.Reset(dataRoot);
        keeper->_dataAssets = std::move(assets);
        return keeper;
    }
    InjectableDataAssetRoot* dataRoot = nullptr;
};

} // namespace

TEST_F(DataAssets, TwoKeepersShareOneContextAndTheirAssetsGetTheSharedBindings)
{
    auto first = std::make_shared<TuningAsset>();
    auto second = std::make_shared<TuningAsset>();
    // The first keeper also holds an RD_Bool, so a list may mix asset types.
    Keeper({first, std::make_shared<RD_Bool>()});
    Keeper({second});
    world.RunFrames(1);
    // Two requests but one initialization: the second keeper reuses the context that the first one
    // caused to be built.
    EXPECT_EQ(engine::Log::Count("Initializing the data asset context..."), 1);
    EXPECT_EQ(engine::Log::Count("Requesting injection from the context..."), 2);
    ASSERT_NE(first->settings, nullptr);
    // Compares pointers, so both assets must hold the very same Settings object and not equal
    // copies.
    EXPECT_EQ(first->settings, second->settings);
    EXPECT_EQ(first->settings->volume, 7);
    EXPECT_TRUE(first->registeredWithContext());
}

TEST_F(DataAssets, OnlyAssetsThatDoNotRegisterAutomaticallyAreInjectedAgain)
{
    struct Case {
        bool autoRegister;
        bool should;
        int injections;
    };
    // Each asset is offered three times. One that registers automatically is injected on the first
    // request and skipped on the next two; one that does not is injected on all three; one that
    // should not register is never injected.
    for (const Case& c : {Case{true, true, 1}, Case{false, true, 3}, Case{true, false, 0}}) {
        auto asset = std::make_shared<TuningAsset>(c.autoRegister, c.should);
        for (int request = 0; request < 3; ++request)
            dataRoot->Inject(asset);
        EXPECT_EQ(asset->injections, c.injections) << c.autoRegister << c.should;
    }
    // Both messages come from the first case, on its second and third requests. The other two
    // cases add none.
    EXPECT_EQ(engine::Log::Count("[Tuning] is already registered with the context"), 2);
    EXPECT_NO_THROW(dataRoot->Inject(nullptr));
}

TEST_F(DataAssets, AKeeperWithoutARootSaysSo)
{
    auto* keeper = Keeper({std::make_shared<TuningAsset>()});
    // The helper sets a root, so it is removed again before the first frame, when the keeper would
    // use it.
    keeper->_dataAssetRoot.Reset(nullptr);
    world.RunFrames(1);
    EXPECT_TRUE(engine::Log::Contains("No data asset root on Keeper", engine::LogLevel::Warning));
}

TEST_F(DataAssets, OneValueAssetsAndKeysReadFromFiles)
{
    EXPECT_EQ(engine::Resources::Load<RD_IntDictionary>("Data/Counts")->List, (std::map<std::string, int>{{"logs", 3}, {"stumps", 5}}));
    EXPECT_EQ(engine::Resources::Load<RD_StringDictionary>("Data/Names")->List.at("first"), "Oak");
    EXPECT_FLOAT_EQ(engine::Resources::Load<RD_Float>("Data/Speed")->Value, 2.5f);
    EXPECT_EQ(engine::Resources::Load<RD_Vector3>("Data/Offset")->Value, engine::Vector3(1, 2, 3));
    const auto key = engine::Resources::Load<KEY_VariableKey>("Data/PlayerKey");
    ASSERT_NE(key, nullptr);
    // The ID is read through the IVariableKey interface, which is how code that does not know the
    // concrete key type would see it.
    EXPECT_EQ(static_cast<const IVariableKey&>(*key).ID(), "player");
}
