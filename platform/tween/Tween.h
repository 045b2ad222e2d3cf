#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "tween/Curve.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"
#include "tween/PathType.h"
#include "tween/RotateMode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tween {

class TweenCore;

// A handle to a running tween: a weak reference that goes empty once the tween
// completes or is killed. The static makers start tweens on the current world;
// the setters read fluently:
//     Tween::Move(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.3f).OnComplete(fn);
// Setters and Kill on an empty handle do nothing.
class Tween {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using Color = engine::Color;
    using Transform = engine::Transform;
    using Lifetime = std::weak_ptr<const void>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Transform moves, world and local, whole or along one axis.
    static Tween Move(Transform& t, const Vector3& to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);

    // Rotations to Euler angles (degrees), world or local.
    static Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
    // Rotations to an orientation, the shortest way.
    static Tween RotateQuaternion(Transform& t, const Quaternion& to, float duration);
    static Tween LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration);
    // Turns by Euler angles about the object's own axes or the world's, on top of other rotations.
    static Tween RotateBy(Transform& t, const Vector3& euler, float duration, Transform::Space space = Transform::Space::Self);

    // Local scale, uniform or per axis.
    static Tween Scale(Transform& t, float to, float duration);
    static Tween Scale(Transform& t, const Vector3& to, float duration);

    // Hops to a point: `jumps` arcs `power` high on the way.
    static Tween Jump(Transform& t, const Vector3& to, float power, int jumps, float duration);
    static Tween LocalJump(Transform& t, const Vector3& to, float power, int jumps, float duration);

    // Punches out by `punch` and springs back: `vibrato` swings, `elasticity` 0..1 of backswing.
    static Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);

    // Shakes by up to `strength` per axis through `vibrato` random offsets, each
    // turned up to `randomness` degrees from straight back; lands where it started.
    static Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    // Moves through the points from where the object is, at constant speed.
    static Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                           PathType type = PathType::Linear, int resolution = 10);

    // Any value through a getter and a setter; with a lifetime, the tween dies with it.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                    Lifetime lifetime = {});
    static Tween ToVector2(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                           const Vector2& to, float duration, Lifetime lifetime = {});
    static Tween ToVector3(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                           const Vector3& to, float duration, Lifetime lifetime = {});
    static Tween ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                         float duration, Lifetime lifetime = {});

    // Counts from one whole number to another, writing each value as text
    // ("1,234" with separators); in-between values round half to even.
    static Tween Counter(int from, int to, float duration, std::function<void(const std::string&)> setText,
                         bool thousandsSeparators = true, Lifetime lifetime = {});

    // Calls fn after a delay in game time, or in real time when unscaled.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false, Lifetime lifetime = {});

    // Kills every tween (and sequence) driving the target; returns how many.
    static int KillTarget(const void* target, bool complete = false);
    // Kills every tween, sequence and delayed call; returns how many.
    static int KillAll(bool complete = false);
    // Whether a live tween or sequence drives the target.
    [[nodiscard]] static bool IsTweening(const void* target);
    // Live tweens, sequences and delayed calls.
    [[nodiscard]] static int ActiveCount();

    // Waits this long before starting (and before reading the start value).
    Tween& SetDelay(float seconds);
    // The easing curve; kDefaultEase unless set.
    Tween& SetEase(Ease ease);
    // A custom curve by keys.
    Tween& SetEase(const Curve& curve);
    // A custom curve by function of t in [0, 1].
    Tween& SetEase(std::function<float(float)> curve);
    // Plays `loops` times (-1 for ever), restarting or going back and forth.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, so it goes on at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // What KillTarget and IsTweening match it by (transform tweens have their transform).
    Tween& SetTarget(const void* target);
    // Dies silently once the object is destroyed.
    Tween& SetLink(const engine::Object* object);
    // Dies silently once the token expires.
    Tween& SetLink(Lifetime lifetime);
    // Runs when the tween finishes (not when it is killed or its target dies).
    Tween& OnComplete(std::function<void()> fn);
    // Runs after every step of the tween.
    Tween& OnUpdate(std::function<void()> fn);

    // Stops it; completing first jumps to the end and runs on-complete.
    void Kill(bool complete = false);

    // Not yet finished, killed or dead with its target.
    [[nodiscard]] bool IsActive() const;
    // Active and past its delay.
    [[nodiscard]] bool IsPlaying() const;
    // Seconds since it started, delay included.
    [[nodiscard]] float Elapsed() const;
    // One loop's length, without the delay.
    [[nodiscard]] float Duration() const;

protected:
    friend class Sequence;
    // The live tween, or nullptr.
    [[nodiscard]] TweenCore* Core() const;
    [[nodiscard]] std::shared_ptr<TweenCore> Shared() const { return core_.lock(); }
    std::weak_ptr<TweenCore> core_;
};

} // namespace tween
