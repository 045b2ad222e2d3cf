/*
 * Completes an operation once: callbacks added earlier run in order inside Complete, later ones
 * run at once in OnCompleted.
 */
#include "AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (done_) {
        fn();
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) fn();
}

} // namespace engine
