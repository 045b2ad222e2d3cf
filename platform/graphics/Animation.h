#pragma once
#include "AnimationClip.h"

#include "engine/Component.h"

#include <string>
#include <vector>

namespace graphics {

// Plays one of its clips by name, firing the clip's events on the
// IAnimationEventReceiver components of its object. A non-looping clip stops at its end.
class Animation : public engine::Component {
public:
    std::vector<AnimationClip> clips;
    std::string clip;              // the default clip's name; the first clip when empty
    bool playAutomatically = true; // play the default clip when enabled

    // Plays the default clip from its start; false when there is none.
    bool Play();
    // Plays a clip by name from its start; false (logged) when there is no such clip.
    bool Play(const std::string& clipName);
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_ >= 0; }
    [[nodiscard]] bool IsPlaying(const std::string& clipName) const;
    // Seconds into the playing clip.
    [[nodiscard]] float time() const { return time_; }
    // Every clip started, in order.
    [[nodiscard]] const std::vector<std::string>& playHistory() const { return history_; }

    void OnEnable() override;
    void Update() override;
    void Advance(float dt);

    template <class F> static void Fields(F& f) {
        f.Field("clips", &Animation::clips);
        f.Field("clip", &Animation::clip);
        f.Field("playAutomatically", &Animation::playAutomatically);
    }

private:
    int playing_ = -1;
    float time_ = 0;
    bool fresh_ = false;
    std::vector<std::string> history_;
};

} // namespace graphics
