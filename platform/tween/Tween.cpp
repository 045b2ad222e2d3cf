/*
 * Builds tweens for transforms, plain values, counters and delayed calls, and implements the
 * handle that configures and stops them. Each factory fills a PropertyTween or a FunctionTween and
 * passes it to Start, which registers it with the current TweenManager. Start values taken from an
 * object are read when the tween begins, not when it is created, so a delayed or sequenced tween
 * continues from wherever the object is by then. The handle holds a weak reference, so its setters
 * quietly do nothing once the core is gone. Setters return the handle so that calls can be
 * chained.
 */
#include "tween/Tween.h"

#include "engine/Random.h"
#include "tween/CounterFormat.h"
#include "tween/FunctionTween.h"
#include "tween/PropertyTween.h"
#include "tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A transform serves both as the key for finding the tween and as the object its life is linked
// to. Without a target, callers link a lifetime themselves before coming here. The returned handle
// does not own the core, so registration has to happen first.
Tween Start(std::shared_ptr<TweenCore> core, Transform* target = nullptr) {
    if (target != nullptr) {
        core->target = target;
        core->Link(target);
    }
    TweenManager::Current().Add(core);
    return Tween(core);
}

// Leaves from unset, so Begin calls the getter to fill it. A null getter is therefore allowed only
// if the caller also sets hasFrom, as Counter does. A negative duration becomes 0.
template <class T>
std::shared_ptr<PropertyTween<T>> MakeProperty(std::function<T()> getter, std::function<void(const T&)> setter,
                                               const T& to, float duration) {
    auto core = std::make_shared<PropertyTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = to;
    core->duration = std::max(duration, 0.0f);
    return core;
}

// For values that belong to no transform: lifetime takes the place of the link that Start makes
// for a target. No target is set, so a caller who wants to find the tween by key adds one with
// SetTarget.
template <class T>
Tween StartProperty(std::function<T()> getter, std::function<void(const T&)> setter, const T& to, float duration,
                    std::weak_ptr<const void> lifetime) {
    auto core = MakeProperty<T>(std::move(getter), std::move(setter), to, duration);
    core->Link(std::move(lifetime));
    return Start(core);
}

Tween StartOnTransform(std::shared_ptr<TweenCore> core, Transform& t) { return Start(std::move(core), &t); }

// One axis of a vector property.
Tween AxisTween(Transform& t, int axis, float to, float duration, bool local) {
    // The lambdas keep this raw pointer, while StartOnTransform links the tween to the same
    // transform.
    Transform* tr = &t;
    auto getter = [tr, axis, local] { return (local ? tr->localPosition : tr->position())[axis]; };
    auto setter = [tr, axis, local](const float& v) {
        if (local) {
            tr->localPosition[axis] = v;
            return;
        }
        // The position is read afresh at each step and only one component replaced, so tweens on
        // the other axes can run at the same time.
        Vector3 p = tr->position();
        p[axis] = v;
        tr->SetPosition(p);
    };
    return StartOnTransform(MakeProperty<float>(getter, setter, to, duration), t);
}

// A rotation to Euler angles, choosing its way at the start.
class EulerTween : public PropertyTween<Vector3> {
public:
    // Begin tests only for Fast; FastBeyond360 leaves the target angles as given, so the full
    // difference is turned.
    RotateMode mode = RotateMode::Fast;

protected:
    // Replaces the base version because the target has to be adjusted to the angles found at the
    // start. A relative turn is added in full whatever the mode. For Fast, going from 350 to 10
    // has a difference of 20, so to becomes 370 and the blend does not run back through 180.
    void Begin() override {
        from = getter();
        if (relative) {
            to = from + to;
        } else if (mode == RotateMode::Fast) {
            for (int i = 0; i < 3; ++i) to[i] = from[i] + engine::Mathf::DeltaAngle(from[i], to[i]);
        }
    }
};

Tween EulerRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    Transform* tr = &t;
    // Shortest blends whole orientations as quaternions. The other modes blend three separate
    // angles, because a quaternion cannot tell 720 degrees from 0.
    if (mode == RotateMode::Shortest) {
        auto getter = [tr, local] { return local ? tr->localRotation : tr->rotation(); };
        auto setter = [tr, local](const Quaternion& q) {
            if (local)
                tr->localRotation = q;
            else
                tr->SetRotation(q);
        };
        return StartOnTransform(MakeProperty<Quaternion>(getter, setter, engine::Quat::Euler(euler), duration), t);
    }
    auto core = std::make_shared<EulerTween>();
    core->mode = mode;
    core->getter = [tr, local] { return local ? tr->localEulerAngles() : tr->eulerAngles(); };
    core->setter = [tr, local](const Vector3& e) {
        if (local)
            tr->SetLocalEulerAngles(e);
        else
            tr->SetEulerAngles(e);
    };
    core->to = euler;
    core->duration = std::max(duration, 0.0f);
    return StartOnTransform(core, t);
}

Tween JumpTween(Transform& t, const Vector3& to, float power, int jumps, float duration, bool local) {
    Transform* tr = &t;
    // Shared because begin writes it and apply, a separate lambda, reads it later.
    auto start = std::make_shared<Vector3>();
    auto core = std::make_shared<FunctionTween>();
    core->duration = std::max(duration, 0.0f);
    core->begin = [tr, start, local] { *start = local ? tr->localPosition : tr->position(); };
    const float hops = static_cast<float>(std::max(jumps, 1));
    core->apply = [tr, start, to, power, hops, local](float e) {
        Vector3 p = Mix(*start, to, e);
        // along counts hops and f is the fraction within the current one. 4 * f * (1 - f) is 0 at
        // both ends and 1 in the middle: with two jumps, e = 0.25 gives along 0.5, f 0.5 and the
        // full power as height. At e = 1 f is 0, so the object lands exactly on to. An ease that
        // overshoots moves the base position past to but adds no further hop.
        const float along = std::clamp(e, 0.0f, 1.0f) * hops;
        const float f = along - std::floor(along);
        p.y += power * 4 * f * (1 - f);
        if (local)
            tr->localPosition = p;
        else
            tr->SetPosition(p);
    };
    return StartOnTransform(core, t);
}

// What a punch or shake adds to a property: position, Euler rotation or scale.
enum class Channel { Position, Rotation, Scale };

// Common base of punches and shakes. begin stores the local value and each step sets that value
// plus the offset, so offsets never pile up and a zero offset restores the start exactly. While it
// runs, it overwrites other changes to the same local property.
Tween OffsetTween(Transform& t, float duration, Channel channel, std::function<Vector3(float)> offset) {
    Transform* tr = &t;
    struct Base {
        Vector3 vector{0};
        Quaternion rotation{1, 0, 0, 0};
    };
    auto base = std::make_shared<Base>();
    auto core = std::make_shared<FunctionTween>();
    core->duration = std::max(duration, 0.0f);
    core->begin = [tr, base, channel] {
        if (channel == Channel::Position) base->vector = tr->localPosition;
        if (channel == Channel::Scale) base->vector = tr->localScale;
        if (channel == Channel::Rotation) base->rotation = tr->localRotation;
    };
    core->apply = [tr, base, channel, offset = std::move(offset)](float e) {
        const Vector3 o = offset(e);
        switch (channel) {
        case Channel::Position: tr->localPosition = base->vector + o; break;
        case Channel::Scale: tr->localScale = base->vector + o; break;
        // Multiplying on the right applies the offset about the object's own axes as they stood at
        // the start.
        case Channel::Rotation: tr->localRotation = base->rotation * engine::Quat::Euler(o); break;
        }
    };
    return StartOnTransform(core, t);
}

// A sine with vibrato full swings under an envelope that falls from 1 to 0. elasticity scales only
// the half swings away from the punch: with one swing and elasticity 0.5, e = 0.25 gives 0.75 of
// the punch and e = 0.75 gives -0.5 * 0.25 = -0.125 of it.
Tween Punch(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity, Channel channel) {
    const float swings = static_cast<float>(std::max(vibrato, 1));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    return OffsetTween(t, duration, channel, [punch, swings, back](float e) {
        // The computed sine is not exactly 0 at the end, so the rest position is returned
        // outright.
        if (e >= 1 || e <= 0) return Vector3(0);
        float s = std::sin(2 * engine::Mathf::PI * swings * e);
        if (s < 0) s *= back;
        return punch * (s * (1 - e));
    });
}

Tween Shake(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
            bool fadeOut, Channel channel) {
    // The offsets are drawn now from the game's seeded source, so a seeded run shakes the same way.
    const int n = std::max(vibrato, 1);
    // The first and last points stay zero, so the shake leaves from and returns to the stored
    // base; the loop fills only 1 to n.
    std::vector<Vector3> points(static_cast<size_t>(n) + 2, Vector3(0));
    Vector3 dir = engine::Random::onUnitSphere();
    for (int k = 1; k <= n; ++k) {
        if (k > 1) {
            // The axis is perpendicular to dir. The cross product vanishes when both vectors are
            // parallel, so up is tried next, and right serves when dir itself lies along up.
            Vector3 axis = engine::Normalized(glm::cross(dir, engine::Random::onUnitSphere()));
            if (axis == Vector3(0)) axis = engine::Normalized(glm::cross(dir, engine::Vec3::up));
            if (axis == Vector3(0)) axis = engine::Vec3::right;
            // Each point flips to the opposite side of the last one, turned by at most randomness
            // degrees. With randomness 0 the shake stays on one line.
            dir = engine::Quat::AngleAxis(engine::Random::Range(-randomness, randomness), axis) * -dir;
        }
        // With n = 4 the strengths are 1, 0.75, 0.5 and 0.25; the closing zero point completes the
        // fade.
        const float fade = fadeOut ? 1 - static_cast<float>(k - 1) / static_cast<float>(n) : 1;
        Vector3 p = dir * strength * fade;
        // Rounds to whole units, so components smaller than half a unit vanish.
        if (snapping) p = glm::round(p);
        points[static_cast<size_t>(k)] = p;
    }
    return OffsetTween(t, duration, channel, [points = std::move(points)](float e) {
        // Ten points of shake make 12 with the two zeros, hence 11 segments: e = 0.5 gives x =
        // 5.5, halfway between points 5 and 6. At e = 1 the index is held at the last segment so
        // that i + 1 stays in range, and the blend fraction becomes 1.
        const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        const auto i = std::min(static_cast<size_t>(x), points.size() - 2);
        return Mix(points[i], points[i + 1], x - static_cast<float>(i));
    });
}

// Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is half of p2 - p0, and the next segment uses
// the same rule for its own start, so segments join without a corner.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

// Turns the path into a list of samples with running lengths, then finds the position by distance
// travelled instead of by point number. With a linear ease the object therefore keeps an even
// speed however unevenly the points are spaced.
Tween PathTween(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution, bool local) {
    Transform* tr = &t;
    struct Track {
        std::vector<Vector3> samples;
        std::vector<float> lengths; // from the start to each sample
    };
    auto track = std::make_shared<Track>();
    auto core = std::make_shared<FunctionTween>();
    core->duration = std::max(duration, 0.0f);
    const int steps = std::max(resolution, 1);
    core->begin = [tr, track, points = std::move(points), type, steps, local] {
        // The path starts where the object is when the tween begins, so the caller's points do not
        // include the start.
        std::vector<Vector3> nodes{local ? tr->localPosition : tr->position()};
        nodes.insert(nodes.end(), points.begin(), points.end());
        auto& s = track->samples;
        s.clear();
        // Two nodes have no bend to smooth, so they stay a straight segment.
        if (type == PathType::CatmullRom && nodes.size() >= 3) {
            const size_t n = nodes.size();
            for (size_t i = 0; i + 1 < n; ++i) {
                // The end segments lack an outer neighbour, so one is made by reflecting the inner
                // node through the end node.
                const Vector3 p0 = i > 0 ? nodes[i - 1] : 2.0f * nodes[0] - nodes[1];
                const Vector3 p3 = i + 2 < n ? nodes[i + 2] : 2.0f * nodes[n - 1] - nodes[n - 2];
                // k stops short of steps because a segment's end is the next one's first sample;
                // only the very last node is added after the loop. Three nodes at 10 steps make 2
                // * 10 + 1 = 21 samples.
                for (int k = 0; k < steps; ++k)
                    s.push_back(CatmullRom(p0, nodes[i], nodes[i + 1], p3, static_cast<float>(k) / static_cast<float>(steps)));
            }
            s.push_back(nodes.back());
        } else {
            s = nodes;
        }
        track->lengths.assign(s.size(), 0);
        for (size_t i = 1; i < s.size(); ++i) track->lengths[i] = track->lengths[i - 1] + engine::Distance(s[i - 1], s[i]);
    };
    core->apply = [tr, track, local](float e) {
        const auto& s = track->samples;
        const auto& len = track->lengths;
        // Stays the answer when the path has no length and when d reaches the full length, where
        // upper_bound finds nothing greater.
        Vector3 p = s.back();
        if (len.back() > 0) {
            const float d = std::clamp(e, 0.0f, 1.0f) * len.back();
            // Finds the first sample beyond d. The first length is 0 and d is at least 0, so i is
            // at least 1. With lengths 0, 3 and 7, d = 5 gives i = 2 and a fraction of (5 - 3) / 4
            // = 0.5.
            const auto it = std::upper_bound(len.begin(), len.end(), d);
            if (it != len.end()) {
                const auto i = static_cast<size_t>(it - len.begin());
                const float span = len[i] - len[i - 1];
                p = Mix(s[i - 1], s[i], span > 0 ? (d - len[i - 1]) / span : 1);
            }
        }
        if (local)
            tr->localPosition = p;
        else
            tr->SetPosition(p);
    };
    return StartOnTransform(core, t);
}

} // namespace

Tween Tween::Move(Transform& t, const Vector3& to, float duration) {
    Transform* tr = &t;
    return StartOnTransform(MakeProperty<Vector3>([tr] { return tr->position(); },
                                                  [tr](const Vector3& p) { tr->SetPosition(p); }, to, duration),
                            t);
}
Tween Tween::MoveX(Transform& t, float to, float duration) { return AxisTween(t, 0, to, duration, false); }
Tween Tween::MoveY(Transform& t, float to, float duration) { return AxisTween(t, 1, to, duration, false); }
Tween Tween::MoveZ(Transform& t, float to, float duration) { return AxisTween(t, 2, to, duration, false); }

Tween Tween::LocalMove(Transform& t, const Vector3& to, float duration) {
    Transform* tr = &t;
    return StartOnTransform(MakeProperty<Vector3>([tr] { return tr->localPosition; },
                                                  [tr](const Vector3& p) { tr->localPosition = p; }, to, duration),
                            t);
}
Tween Tween::LocalMoveX(Transform& t, float to, float duration) { return AxisTween(t, 0, to, duration, true); }
Tween Tween::LocalMoveY(Transform& t, float to, float duration) { return AxisTween(t, 1, to, duration, true); }
Tween Tween::LocalMoveZ(Transform& t, float to, float duration) { return AxisTween(t, 2, to, duration, true); }

Tween Tween::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, euler, duration, mode, false);
}
Tween Tween::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, euler, duration, mode, true);
}

// Blends by slerp along the shorter arc, whichever way the caller's angles were written.
Tween Tween::RotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    Transform* tr = &t;
    return StartOnTransform(MakeProperty<Quaternion>([tr] { return tr->rotation(); },
                                                     [tr](const Quaternion& q) { tr->SetRotation(q); }, to, duration),
                            t);
}

Tween Tween::LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    Transform* tr = &t;
    return StartOnTransform(MakeProperty<Quaternion>([tr] { return tr->localRotation; },
                                                     [tr](const Quaternion& q) { tr->localRotation = q; }, to, duration),
                            t);
}

Tween Tween::RotateBy(Transform& t, const Vector3& euler, float duration, Transform::Space space) {
    // Adds only this step's share of the turn, so other rotations of the object still count.
    Transform* tr = &t;
    // The eased fraction already applied, kept between steps.
    auto last = std::make_shared<float>(0);
    auto core = std::make_shared<FunctionTween>();
    core->duration = std::max(duration, 0.0f);
    core->apply = [tr, last, euler, space](float e) {
        // For a 90 degree turn, going from e = 0.2 to 0.5 adds 27 degrees. When e falls, the step
        // is negative and turns the object back.
        const Quaternion step = engine::Quat::Euler(euler * (e - *last));
        *last = e;
        // Self multiplies on the right, turning about the object's own axes; otherwise the step
        // goes on the left and turns about the world's. Normalizing keeps rounding errors from
        // building up over many steps.
        if (space == Transform::Space::Self)
            tr->localRotation = glm::normalize(tr->localRotation * step);
        else
            tr->SetRotation(glm::normalize(step * tr->rotation()));
    };
    return StartOnTransform(core, t);
}

Tween Tween::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3(to), duration); }

Tween Tween::Scale(Transform& t, const Vector3& to, float duration) {
    Transform* tr = &t;
    return StartOnTransform(MakeProperty<Vector3>([tr] { return tr->localScale; },
                                                  [tr](const Vector3& s) { tr->localScale = s; }, to, duration),
                            t);
}

Tween Tween::Jump(Transform& t, const Vector3& to, float power, int jumps, float duration) {
    return JumpTween(t, to, power, jumps, duration, false);
}
Tween Tween::LocalJump(Transform& t, const Vector3& to, float power, int jumps, float duration) {
    return JumpTween(t, to, power, jumps, duration, true);
}

Tween Tween::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Position);
}
Tween Tween::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Rotation);
}
Tween Tween::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, Channel::Scale);
}

Tween Tween::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, snapping, fadeOut, Channel::Position);
}
Tween Tween::ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    // Snapping is off for rotation and scale; only ShakePosition offers it.
    return Shake(t, duration, strength, vibrato, randomness, false, fadeOut, Channel::Rotation);
}
Tween Tween::ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                        bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, false, fadeOut, Channel::Scale);
}

Tween Tween::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    return PathTween(t, std::move(points), duration, type, resolution, false);
}
Tween Tween::LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    return PathTween(t, std::move(points), duration, type, resolution, true);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                Lifetime lifetime) {
    return StartProperty<float>(std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, to,
                                duration, std::move(lifetime));
}
Tween Tween::ToVector2(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& to,
                       float duration, Lifetime lifetime) {
    return StartProperty<Vector2>(std::move(getter), std::move(setter), to, duration, std::move(lifetime));
}
Tween Tween::ToVector3(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
                       float duration, Lifetime lifetime) {
    return StartProperty<Vector3>(std::move(getter), std::move(setter), to, duration, std::move(lifetime));
}
Tween Tween::ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                     float duration, Lifetime lifetime) {
    return StartProperty<Color>(std::move(getter), std::move(setter), to, duration, std::move(lifetime));
}

// Blends as a float and rounds for display, so halfway from 0 to 5 the value 2.5 shows "2". The
// start is fixed by the caller, so no getter is needed.
Tween Tween::Counter(int from, int to, float duration, std::function<void(const std::string&)> setText,
                     bool thousandsSeparators, Lifetime lifetime) {
    auto core = MakeProperty<float>(
        nullptr,
        [setText = std::move(setText), thousandsSeparators](const float& v) {
            setText(FormatCounter(RoundHalfToEven(v), thousandsSeparators));
        },
        static_cast<float>(to), duration);
    core->from = static_cast<float>(from);
    core->hasFrom = true;
    core->Link(std::move(lifetime));
    return Start(core);
}

// A tween with neither begin nor apply, only a delay and a completion callback. fn sits in the
// onComplete slot, so calling OnComplete on the returned handle replaces it, and Kill without
// complete drops it.
Tween Tween::DelayedCall(float delay, std::function<void()> fn, bool unscaled, Lifetime lifetime) {
    auto core = std::make_shared<FunctionTween>();
    core->delay = std::max(delay, 0.0f);
    core->unscaled = unscaled;
    core->onComplete = std::move(fn);
    core->Link(std::move(lifetime));
    return Start(core);
}

int Tween::KillTarget(const void* target, bool complete) { return TweenManager::Current().KillTarget(target, complete); }
int Tween::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
bool Tween::IsTweening(const void* target) { return TweenManager::Current().IsTweening(target); }
int Tween::ActiveCount() { return TweenManager::Current().ActiveCount(); }

// The temporary lock ends with this statement, so the pointer is valid only while something else
// owns the core. Use it at once and do not store it; it is null for an empty or expired handle.
TweenCore* Tween::Core() const { return core_.lock().get(); }

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Core()) c->delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core()) {
        c->ease = ease;
        // Drops a custom function set earlier so that the named ease can take effect.
        c->customEase = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(const Curve& curve) {
    // The lambda holds its own copy of the curve, so the caller's may change or go away.
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto* c = Core()) c->customEase = std::move(curve);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Core()) {
        // Every negative count is stored as -1, which SequenceCore::Place turns into a single
        // loop.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* c = Core()) c->unscaled = unscaled;
    return *this;
}
// PropertyTween reads this once in Begin to work out its end value, so it has to be set before the
// tween begins.
Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Core()) c->relative = relative;
    return *this;
}
// Changes only the lookup key; a link made to a transform in Start is not touched.
Tween& Tween::SetTarget(const void* target) {
    if (auto* c = Core()) c->target = target;
    return *this;
}
Tween& Tween::SetLink(const engine::Object* object) {
    if (auto* c = Core()) c->Link(object);
    return *this;
}
Tween& Tween::SetLink(Lifetime lifetime) {
    if (auto* c = Core()) c->Link(std::move(lifetime));
    return *this;
}
// There is one slot, so a second call replaces the first function.
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Core()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Core()) c->onUpdate = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    // Holds a shared reference so that the core survives until Complete returns.
    auto c = core_.lock();
    if (!c || c->killed) return;
    // A tween inside a sequence is only marked, even when completion is asked for; the sequence's
    // Render then skips it.
    if (complete && c->parent == nullptr)
        c->Complete();
    else
        c->killed = true;
}

bool Tween::IsActive() const {
    auto* c = Core();
    return c != nullptr && !c->killed && c->Alive();
}
// False while the first delay is still running, since begun is not yet set. IsActive has already
// ruled out a null core.
bool Tween::IsPlaying() const { return IsActive() && Core()->begun; }
float Tween::Elapsed() const {
    auto* c = Core();
    return c != nullptr ? c->elapsed : 0;
}
// Reports the duration field, not the TotalDuration that sequences use for spacing.
float Tween::Duration() const {
    auto* c = Core();
    return c != nullptr ? c->duration : 0;
}

} // namespace tween
