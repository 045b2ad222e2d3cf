#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/signals/GameSignals.h"
#include "game/signals/Level_Signals.h"
#include "inject/SignalCore.h"
#include "levels/common/DestroyerMachineSignals.h"
#include "game/helpers/ScriptedPlayer.h"
#include "levels/level01/Level01Root.h"

#include <memory>

namespace levels {

class ControlPanelV1View;
class DestroyerMachineV1View;

// Plays level 1: steers the arm with the joystick until it is ready to grab, pushes grab,
// holds cut until the tree is felled, waits for the release, and so on until the level is won.
class Level01Autoplay : public game::ScriptedPlayer {
public:
    enum class Step { Steer, Grab, Cut, AwaitRelease, Won };
    // Give up a grab that did not close on a tree after this long, and steer again.
    static constexpr float kGrabPatienceSeconds = 1.5f;

    ~Level01Autoplay() override;
    bool Tick() override;
    [[nodiscard]] Step CurrentStep() const { return _step; }

private:
    bool Attach();
    void Detach();
    void Steer(const ControlPanelV1View& panel, const DestroyerMachineV1View& arm);
    // The joystick deflection that brings the arm's head onto the closest tree.
    [[nodiscard]] static engine::Vector2 SteeringFor(const DestroyerMachineV1View& arm);
    void Press(const engine::Vector2& point);
    void Release();

    engine::Handle<Level01Root> _root;
    std::shared_ptr<game::GameSignals> _gameSignals;
    std::shared_ptr<game::Level_Signals> _levelSignals;
    std::shared_ptr<levels::DestroyerMachineSignals> _machineSignals;
    inject::ListenerId _ready{}, _selected{}, _cut{}, _released{}, _success{};

    Step _step = Step::Steer;
    bool _readyToGrab = false;
    bool _treeSelected = false;
    bool _treeCut = false;
    bool _releaseDone = false;
    bool _won = false;
    bool _pressing = false;
    engine::Vector2 _pressPoint{0};
    float _stepTime = 0;
};

} // namespace levels
