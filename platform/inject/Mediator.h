#pragma once
#include <memory>

#include "inject/MediatorBase.h"

namespace inject {

// The mediator of one view class (or of the abstraction its binding names).
// It holds the view weakly: a destroyed view reads as empty, never dangles.
template <class TView>
class Mediator : public MediatorBase {
public:
    // The view type this mediator serves.
    using ViewType = TView;

    // The view, or null once it is gone.
    [[nodiscard]] std::shared_ptr<TView> View() const { return view_.lock(); }
    // Set by the mediation binder before injection.
    void SetView(const std::shared_ptr<TView>& view) { view_ = view; }

private:
    std::weak_ptr<TView> view_;
};

} // namespace inject
