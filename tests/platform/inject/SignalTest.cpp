/*
 * Checks who hears a signal, in what order, and what happens when a listener changes the signal
 * during a dispatch. A dispatch keeps to the listeners present when it began: an added one waits
 * for the next dispatch, while a removed one that has not been reached yet is skipped. One-shot
 * listeners come after the regular ones and fire once, even when dispatches are nested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/Signal.h"

namespace {

using inject::ListenerId;
using inject::Signal;

TEST(SignalDispatch, OrderWithRemovalAndAdditionDuringDispatch)
{
    struct Case {
        const char* what;
        std::vector<std::string> first;   // heard at the first dispatch
        std::vector<std::string> second;  // heard at the second
    };
    // A, B, C listen; A's reaction differs per case. Once listeners come after all listeners.
    const std::vector<Case> cases = {
        {"plain order", {"A", "B", "C", "once"}, {"A", "B", "C"}},
        {"A removes B", {"A", "C", "once"}, {"A", "C"}},
        {"A removes itself", {"A", "B", "C", "once"}, {"B", "C"}},
        {"A adds D", {"A", "B", "C", "once"}, {"A", "B", "C", "D"}},
        {"A adds a one-shot", {"A", "B", "C", "once"}, {"A", "B", "C", "late once"}},
        {"A removes the one-shot", {"A", "B", "C"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signal<int> signal;
        std::vector<std::string> heard;
        // Declared before A's lambda, which captures them by reference and reads them during the
        // dispatch, when b and once already hold their real ids.
        ListenerId a = 0, b = 0, once = 0;
        // The label also selects A's reaction below, so rewording a case means changing the
        // matching comparison too; otherwise A silently does nothing.
        const std::string what = c.what;
        // Limits A to one reaction, so that the second dispatch shows the lasting effect without
        // changing the listeners again.
        bool reacted = false;
        a = signal.AddListener([&](int) {
            heard.push_back("A");
            if (reacted)
                return;
            reacted = true;
            if (what == "A removes B")
                signal.RemoveListener(b);
            else if (what == "A removes itself")
                signal.RemoveListener(a);
            else if (what == "A adds D")
                signal.AddListener([&](int) { heard.push_back("D"); });
            else if (what == "A adds a one-shot")
                signal.AddOnce([&] { heard.push_back("late once"); });
            else if (what == "A removes the one-shot")
                signal.RemoveListener(once);
        });
        b = signal.AddListener([&](int) { heard.push_back("B"); });
        signal.AddListener([&] { heard.push_back("C"); });  // no arguments on a signal with a payload
        once = signal.AddOnce([&](int) { heard.push_back("once"); });
        signal.Dispatch(1);
        EXPECT_EQ(heard, c.first);
        heard.clear();
        signal.Dispatch(2);
        EXPECT_EQ(heard, c.second);
    }
}

TEST(SignalDispatch, NestedDispatchRunsInsideAndOnceFiresOnce)
{
    Signal<int> signal;
    std::vector<std::string> heard;
    signal.AddListener([&](int depth) {
        heard.push_back("L" + std::to_string(depth));
        // Ends the recursion at depth 1; without this condition the listener would dispatch into
        // itself without end.
        if (depth == 0)
            signal.Dispatch(1);
    });
    signal.AddOnce([&](int depth) { heard.push_back("once" + std::to_string(depth)); });
    signal.Dispatch(0);
    // The nested dispatch runs whole before the outer goes on; the one-shot hears the inner one only.
    EXPECT_EQ(heard, (std::vector<std::string>{"L0", "L1", "once1"}));
    // The regular listener is the one that remains, since the one-shot is dropped after firing.
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalDispatch, PayloadsOfUpToFourValues)
{
    Signal<> none;
    Signal<int, float, std::string, bool> four;
    int calls = 0;
    none.AddListener([&] { ++calls; });
    four.AddListener([&](int i, float f, const std::string& s, bool b) {
        EXPECT_EQ(i, 3);
        EXPECT_FLOAT_EQ(f, 0.5f);
        EXPECT_EQ(s, "x");
        EXPECT_TRUE(b);
        ++calls;
    });
    none.Dispatch();
    four.Dispatch(3, 0.5f, "x", true);
    // The checks inside the listener prove nothing if it is never called, so the count has to
    // confirm that both signals arrived.
    EXPECT_EQ(calls, 2);
}

TEST(SignalDispatch, SignalFreedByItsOwnListener)
{
    auto signal = std::make_unique<Signal<>>();
    bool after = false;
    // Destroys the signal in the middle of its own Dispatch. The running dispatch has to keep the
    // listeners alive by itself, or both this lambda and the next would be gone while still
    // needed.
    signal->AddListener([&] { signal.reset(); });
    signal->AddListener([&] { after = true; });
    signal->Dispatch();
    EXPECT_EQ(signal, nullptr);
    EXPECT_TRUE(after);  // the dispatch finishes on the state it began with
}

TEST(SignalDispatch, RemoveAllListenersLeavesNothingToHear)
{
    Signal<> signal;
    int calls = 0;
    signal.AddListener([&] { ++calls; });
    signal.AddOnce([&] { ++calls; });
    signal.RemoveListener(12345);  // unknown ids are ignored
    // One listener of each kind is registered, so a removal that missed the one-shot would leave
    // calls at 1.
    signal.RemoveAllListeners();
    signal.Dispatch();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

} // namespace
