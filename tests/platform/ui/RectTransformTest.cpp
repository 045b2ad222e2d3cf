/*
 * Checks how anchors, pivot, anchored position, size delta and scale turn into a rectangle in
 * pixels. The tests build a small tree under a canvas, set fields directly and read the result
 * back without running a frame, so they expect the layout to be worked out on demand. Most
 * expected numbers rest on the fixture's 1242 by 2688 screen, where one canvas unit is one pixel.
 */
#include "UiTest.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const ui::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

} // namespace

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, CanvasCoversTheScreen) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = dynamic_cast<ui::RectTransform*>(canvas->transform());
    ExpectRect(rt->ScreenRect(), 0, 0, 1242, 2688);
}

TEST_F(RectTransformTest, AnchorsPivotAndPosition) {
    auto* canvas = MakeCanvas("Canvas");
    auto* corner = MakeRect("Corner", canvas->transform(), {10, 20}, {100, 50});
    auto* rt = dynamic_cast<ui::RectTransform*>(corner->transform());
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    // The pivot lands at the parent's top right corner plus the offset, (1252, 2708); taking off
    // the full size gives a lower left corner of (1152, 2658).
    ExpectRect(rt->ScreenRect(), 1242 + 10 - 100, 2688 + 20 - 50, 100, 50);

    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {-42, 200}; // a bar across the bottom, 21 px in from each side
    ExpectRect(rt->ScreenRect(), 21, 0, 1200, 200);
    // rect() is measured from the pivot: half of 1200 lies to its left and nothing below it.
    ExpectRect(rt->rect(), -600, 0, 1200, 200);
}

TEST_F(RectTransformTest, ChildIsPlacedInItsParentWithScale) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeRect("Panel", canvas->transform(), {100, 0}, {400, 400});
    panel->transform()->localScale = {2, 2, 1};
    auto* child = MakeRect("Child", panel->transform(), {50, 0}, {100, 100});
    auto* rt = dynamic_cast<ui::RectTransform*>(child->transform());
    // Panel centre at 721, scaled to 800 wide; the child's offset and size double too.
    ExpectRect(rt->ScreenRect(), 721 + 100 - 100, 1344 - 100, 200, 200);
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionByHeight) {
    engine::Screen::SetSize(540, 960);
    auto* canvas = MakeCanvas("Canvas");
    auto* box = MakeRect("Box", canvas->transform(), {0, 0}, {2688, 2688});
    auto* rt = dynamic_cast<ui::RectTransform*>(box->transform());
    // The width has no say here: 540 / 1242 would give about 0.435, while the height gives about
    // 0.357.
    EXPECT_NEAR(canvas->GetComponent<ui::Canvas>()->scaleFactor(), 960.0f / 2688.0f, 1e-6f);
    ExpectRect(rt->ScreenRect(), 270 - 480, 0, 960, 960);
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchedAnchors) {
    auto* canvas = MakeCanvas("Canvas");
    auto* bar = MakeRect("Bar", canvas->transform());
    auto* rt = dynamic_cast<ui::RectTransform*>(bar->transform());
    rt->anchorMin = {0, 0.5f};
    rt->anchorMax = {1, 0.5f};
    // The anchors already span 1242, so a width of 1000 needs a delta of -242.
    rt->SetSize({1000, 80});
    EXPECT_NEAR(rt->sizeDelta.x, 1000 - 1242, 1e-3f);
    EXPECT_NEAR(rt->rect().width, 1000, 1e-3f);
}
