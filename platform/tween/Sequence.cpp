/*
 * Passes timeline building calls from a weak handle to its SequenceCore and does nothing once that
 * core is gone.
 */
#include "tween/Sequence.h"

#include "tween/SequenceCore.h"
#include "tween/TweenManager.h"

namespace tween {

// The returned handle holds only a weak reference, so the core is given to the current manager
// first.
Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(core);
}

// An expired or killed tween gives null, which SequenceCore::Place ignores, so adding one leaves
// the timeline unchanged.
std::shared_ptr<TweenCore> Sequence::CoreOf(const Tween& tween) {
    auto core = tween.Shared();
    return core && !core->killed ? core : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The cast relies on a Sequence handle being made from a SequenceCore, as Create does; the
    // other building calls rely on it too.
    if (auto* s = static_cast<SequenceCore*>(Core())) s->Append(CoreOf(tween));
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = static_cast<SequenceCore*>(Core())) s->Join(CoreOf(tween));
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto* s = static_cast<SequenceCore*>(Core())) s->Insert(at, CoreOf(tween));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = static_cast<SequenceCore*>(Core())) s->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = static_cast<SequenceCore*>(Core())) s->AppendCallback(std::move(fn));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = static_cast<SequenceCore*>(Core())) s->InsertCallback(at, std::move(fn));
    return *this;
}

} // namespace tween
