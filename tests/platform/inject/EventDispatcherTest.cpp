/*
 * Checks that a dispatcher forwards an event type and its optional payload to registered
 * triggerables. Recorders keep what they hear, so registration, expiry and removal show up as
 * entries or as their absence.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "inject/CommandBinder.h"
#include "inject/EventDispatcher.h"
#include "inject/EventSequencer.h"
#include "inject/ITriggerable.h"

namespace {

struct Recorder : inject::ITriggerable {
    void Trigger(int eventType, const std::any& data) override
    {
        heard.push_back(eventType);
        // The pointer form of any_cast gives null instead of throwing when the payload is not an
        // int. Dispatch(4, 9) therefore adds 9 to values, while Dispatch(0) only adds to heard.
        if (const int* value = std::any_cast<int>(&data))
            values.push_back(*value);
    }
    std::vector<int> heard;
    std::vector<int> values;
};

TEST(EventDispatcher, PassesEventsToLiveTriggerablesOnly)
{
    inject::EventDispatcher dispatcher;
    auto kept = std::make_shared<Recorder>();
    auto gone = std::make_shared<Recorder>();
    dispatcher.AddTriggerable(kept);
    dispatcher.AddTriggerable(kept);  // registered once
    dispatcher.AddTriggerable(gone);
    dispatcher.AddTriggerable(std::make_shared<inject::CommandBinder>());
    dispatcher.AddTriggerable(std::make_shared<inject::EventSequencer>());
    // This was the test's last handle to that recorder, so the dispatches below meet an entry
    // whose owner has let go.
    gone.reset();

    dispatcher.Dispatch(0);
    dispatcher.Dispatch(4, 9);
    EXPECT_EQ(kept->heard, (std::vector<int>{0, 4}));
    EXPECT_EQ(kept->values, (std::vector<int>{9}));

    dispatcher.RemoveTriggerable(*kept);
    EXPECT_FALSE(dispatcher.HasTriggerable(*kept));
    dispatcher.Dispatch(1);
    EXPECT_EQ(kept->heard.size(), 2u);
}

} // namespace
