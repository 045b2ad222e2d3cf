/*
 * Checks which haptics reach the service when the player's setting, device support, the throttle
 * or an object's name stands in the way. Most tests run the commands directly on the booted game's
 * player model, or hand a collider to the ground contact component, and then read the list of
 * played kinds. The last test goes through the settings signal instead.
 */
#include "ShellFixture.h"

#include "engine/GameObject.h"
#include "game/haptics/GroundCollisionHaptic.h"
#include "game/haptics/HapticCommand.h"
#include "game/haptics/HapticContinuesCommand.h"
#include "game/haptics/HapticHeavy.h"
#include "game/haptics/HapticMedium.h"
#include "physics/BoxCollider.h"
#include "services/Services.h"

using services::HapticKind;
using testsupport::GameHarness;

namespace {

class Haptics : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        player = game.Get<game::IPlayerModel>();
        // Done after the boot so the played list starts empty for each test.
        services::Services::Haptics().ClearCalls();
    }
    // Makes a new command on each call and fills in its model by hand, as no context injects it
    // here. The time of the last haptic therefore has to outlive the command.
    void Continues() {
        auto command = std::make_shared<game::HapticContinuesCommand>();
        command->playerModel = player;
        command->Execute();
    }
    template <class T> void Typed() {
        auto command = std::make_shared<game::HapticCommand<T>>();
        command->PlayerModel = player;
        command->Execute();
    }
    [[nodiscard]] const std::vector<HapticKind>& Played() const { return services::Services::Haptics().Played(); }

    // Declared before the player pointer, so the pointer is released first and the game is torn
    // down after it.
    GameHarness game{StubOptions()};
    std::shared_ptr<game::IPlayerModel> player;
};

} // namespace

// The calls come at 0, 0.2, 0.25 and 0.31 seconds. The third is only 0.05 after the last one
// played and is dropped; the fourth is 0.11 after it and plays, which makes two.
TEST_F(Haptics, TheContinuousHapticIsThrottledToOneEveryTenthOfASecond) {
    Continues(); // game time 0: held back, the last time starts at 0
    EXPECT_TRUE(Played().empty());
    game.RunSeconds(0.2);
    Continues();
    game.RunSeconds(0.05);
    Continues();
    game.RunSeconds(0.06);
    Continues();
    EXPECT_EQ(Played(), (std::vector<HapticKind>{HapticKind::Light, HapticKind::Light}));
}

TEST_F(Haptics, TheSettingStopsEveryHapticIncludingGroundContacts) {
    player->SetHaptic(false);
    // Moves well past the throttle, so only the setting can be what stops the continuous haptic.
    game.RunSeconds(0.5);
    Continues();
    Typed<game::HapticMedium>();
    auto* ground = engine::GameObject::Create("Ground");
    auto* collider = ground->AddComponent<physics::BoxCollider>();
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<game::GroundCollisionHaptic>();
    wheel->OnTriggerEnter(*collider);
    EXPECT_TRUE(Played().empty());

    player->SetHaptic(true);
    // The same contact that was silent above now plays Medium, which shows that the setting was
    // the only obstacle.
    wheel->OnTriggerEnter(*collider);
    Typed<game::HapticHeavy>();
    EXPECT_EQ(Played(), (std::vector<HapticKind>{HapticKind::Medium, HapticKind::Heavy}));
}

// The name differs from the accepted one only in its first letter's case, so the comparison must
// be case-sensitive.
TEST_F(Haptics, GroundContactsNeedTheExactName) {
    auto* other = engine::GameObject::Create("ground")->AddComponent<physics::BoxCollider>();
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<game::GroundCollisionHaptic>();
    wheel->OnTriggerEnter(*other);
    EXPECT_TRUE(Played().empty());
}

TEST_F(Haptics, AnUnsupportedDeviceStopsTypedHapticsButNotTheContinuousOne) {
    services::Services::Haptics().SetSupported(false);
    game.RunSeconds(0.5);
    Typed<game::HapticMedium>();
    Continues();
    EXPECT_EQ(Played(), (std::vector<HapticKind>{HapticKind::Light}));
}

// The change must reach both the live model and the saved record.
TEST_F(Haptics, TheSettingsToggleIsStored) {
    game.Get<game::GameSignals>()->SetHapticSettings.Dispatch(false);
    EXPECT_FALSE(player->IsHapticActive());
    EXPECT_EQ(game.SavedRecord()->at("IsHapticActive"), false);
}
