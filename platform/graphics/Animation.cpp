/*
 * Plays one clip at a time on a game object and passes the clip's events to the receivers on that
 * object. Play picks the clip and rewinds it, Update feeds the frame's time to Advance, and
 * AnimationClip decides which events fall in that step.
 */
#include "Animation.h"

#include "IAnimationEventReceiver.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace graphics {

bool Animation::Play() {
    if (clips.empty()) return false;
    return Play(clip.empty() ? clips.front().name : clip);
}

bool Animation::Play(const std::string& clipName) {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) {
            playing_ = static_cast<int>(i);
            time_ = 0;
            fresh_ = true;
            history_.push_back(clipName);
            return true;
        }
    engine::Log::Warning("Animation on '" + gameObject()->name + "' has no clip '" + clipName + "'", this);
    return false;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0;
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playing_ >= 0 && clips[static_cast<size_t>(playing_)].name == clipName;
}

void Animation::OnEnable() {
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Update() { Advance(engine::Time::deltaTime()); }

void Animation::Advance(float dt) {
    if (playing_ < 0) return;
    const int current = playing_;
    // Copied because an event handler may change clips while this step is still firing events.
    const AnimationClip played = clips[static_cast<size_t>(current)];
    // Only the first step after Play includes events at the start time; later steps leave them
    // out, since the step before already fired them.
    const bool includeStart = fresh_;
    fresh_ = false;
    float t = time_;
    const bool goesOn = played.Advance(t, dt, includeStart, [&](const std::string& name) {
        if (playing_ != current) return;
        for (IAnimationEventReceiver* r : gameObject()->GetComponents<IAnimationEventReceiver>()) r->OnAnimationEvent(name);
    });
    if (playing_ != current) return; // an event started another clip or stopped this one
    time_ = t;
    if (!goesOn) Stop();
}

} // namespace graphics
