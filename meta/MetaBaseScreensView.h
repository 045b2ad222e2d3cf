/*
 * A small header view that holds one label, which its mediator fills with a number.
 */
#pragma once
#include "engine/Handle.h"
#include "framework/screen/MVCAnimatedView.h"
#include "ui/Text.h"

namespace meta {

// The "MetaBase" header: the selected island's number.
class MetaBaseScreensView : public framework::MVCAnimatedView {
public:
    static constexpr const char* ISLAND_NAME_PREFIX = "ISLAND ";

    MetaBaseScreensView() = default;
    // Copies the label handle by hand, so a new authored field needs a line here as well as in
    // Fields.
    MetaBaseScreensView(const MetaBaseScreensView& other) : framework::MVCAnimatedView(other), _txtIslandName(other._txtIslandName) {}

    // Shows the number as given, so 3 reads "ISLAND 3".
    void Init(int number);
    // The number with a pop.
    void OnChangeIslandCompleted(int number);

    engine::Handle<ui::Text> _txtIslandName;

    template <class F> static void Fields(F& f) {
        MVCAnimatedView::Fields(f);
        f.Field("_txtIslandName", &MetaBaseScreensView::_txtIslandName);
    }
};

} // namespace meta
