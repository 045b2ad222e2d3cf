#pragma once
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "framework/view/MVCView.h"
#include "game/helpers/CollisionHelper.h"
#include "levels/common/CuttableTreeVo.h"
#include "levels/common/MachineSubPartsV1.h"
#include "levels/common/ViewEvent.h"

#include <memory>
#include <string>

namespace physics {
class Collider;
}

namespace levels {

// The grab-and-cut arm: a turret yawed and an arm pushed out by the joystick; while free it
// faces the closest standing tree, grabs it on the grab button, saws it on the cut button and
// lets go when it is cut through.
class DestroyerMachineV1View : public framework::MVCView {
public:
    enum class Status { Idle = 0, Grabbing = 1, Cutting = 2, Releasing = 3 };
    static constexpr const char* DESTRUCTABLE_WOOD_PIECES_TRIGGER = "Target";
    static constexpr float kApproachSeconds = 2;
    static constexpr float kApproachShare = 0.7f;
    static constexpr float kMaxPieceSpeed = 5;

    engine::Handle<engine::Transform> _destroyerTransform;
    engine::Handle<engine::Transform> _connectionTransform;
    engine::Handle<engine::Transform> _machineTransform;
    engine::Handle<MachineSubPartsV1> _machineSubParts;
    engine::Handle<game::CollisionHelper> _collisionHelper;
    float _damage = 25;
    float _forceAmountToWoodPieces = 100;
    float _grabbingDistance = 2;
    float _grabbingMovementSpeed = 0.5f;
    float _grabbingRotationSpeed = 100;
    float _machineMovementSpeed = 2;
    float _minPosition = 10;
    float _maxPosition = 18;
    float _idleRotationSpeed = 4;
    float _angle = 0.25f;
    float _minRotation = -35;
    float _maxRotation = 45;

    ViewEvent<std::shared_ptr<CuttableTreeVo>> SelectedTree;
    ViewEvent<float> CutSelectedTree;
    ViewEvent<> ReleaseCompleted;
    ViewEvent<> ReadyToGrab;

    // Takes the level's list of standing trees (the same list, so later changes are seen).
    void Init(std::shared_ptr<CuttableTreeList> trees);
    void Update() override;
    void OnDestroy() override;

    // Yaw by the joystick's x.
    void Rotate(const engine::Vector2& v);
    // Reach by the joystick's y.
    void MoveTo(const engine::Vector2& v);
    // Grabs the closest tree when it is within reach; refused while a grab move is under way.
    void OnMachineGrabberButtonPushed();
    // One cut step on the held tree.
    void Cut();
    // Lets go: back to the point before the grab, then most of the way towards the next tree.
    void Release();
    void OnCutCompleted() { Release(); }
    // Turns the connection point's back to the tree; a tree straight below leaves it as it is.
    void LookTo(const CuttableTreeVo& target);
    // The wood-piece handler of the saw's trigger contacts.
    void OnSawTriggerEnter(physics::Collider& other);

    [[nodiscard]] engine::Transform* MachineTransform() const { return _machineTransform.Get(); }
    [[nodiscard]] Status CurrentStatus() const { return _status; }
    [[nodiscard]] const std::shared_ptr<CuttableTreeVo>& SelectedCuttableTree() const { return _selectedTree; }
    // The closest standing tree to the machine point, heights ignored; the first registered wins a tie.
    [[nodiscard]] std::shared_ptr<CuttableTreeVo> ClosestTree() const;
    // Horizontal distance from the machine point to the tree's root.
    [[nodiscard]] float DistanceTo(const CuttableTreeVo& tree) const;

    template <class F> static void Fields(F& f) {
        MVCView::Fields(f);
        f.Field("_destroyerTransform", &DestroyerMachineV1View::_destroyerTransform);
        f.Field("_connectionTransform", &DestroyerMachineV1View::_connectionTransform);
        f.Field("_machineTransform", &DestroyerMachineV1View::_machineTransform);
        f.Field("_machineSubParts", &DestroyerMachineV1View::_machineSubParts);
        f.Field("_collisionHelper", &DestroyerMachineV1View::_collisionHelper);
        f.Field("_damage", &DestroyerMachineV1View::_damage);
        f.Field("_forceAmountToWoodPieces", &DestroyerMachineV1View::_forceAmountToWoodPieces);
        f.Field("_grabbingDistance", &DestroyerMachineV1View::_grabbingDistance);
        f.Field("_grabbingMovementSpeed", &DestroyerMachineV1View::_grabbingMovementSpeed);
        f.Field("_grabbingRotationSpeed", &DestroyerMachineV1View::_grabbingRotationSpeed);
        f.Field("_machineMovementSpeed", &DestroyerMachineV1View::_machineMovementSpeed);
        f.Field("_minPosition", &DestroyerMachineV1View::_minPosition);
        f.Field("_maxPosition", &DestroyerMachineV1View::_maxPosition);
        f.Field("_idleRotationSpeed", &DestroyerMachineV1View::_idleRotationSpeed);
        f.Field("_angle", &DestroyerMachineV1View::_angle);
        f.Field("_minRotation", &DestroyerMachineV1View::_minRotation);
        f.Field("_maxRotation", &DestroyerMachineV1View::_maxRotation);
    }

private:
    void Approach(const std::shared_ptr<CuttableTreeVo>& tree);
    void FinishRelease();

    engine::Quaternion _targetRotation{1, 0, 0, 0};
    float _rotationSpeed = 4;
    engine::Vector3 _lastPositionBeforeGrabbing{0};
    std::shared_ptr<CuttableTreeVo> _selectedTree;
    std::shared_ptr<CuttableTreeList> _cuttableTrees;
    Status _status = Status::Idle;
};

} // namespace levels
