/*
 * Checks how commands bound to a signal are created, fed, run and cancelled. A dispatch starts a
 * run: commands have their members injected, take payload values by type, then Execute writes a
 * line to a Log shared through the injection binder, and the order of those lines is the main
 * evidence. In a sequence, Retain holds back the following commands until Release, and Fail ends
 * the run. The weak pointer held lets a test reach a retained command later without keeping it
 * alive. The removal tests put the binder in a context and check that removing the context cancels
 * its runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/CommandBinder.h"
#include "inject/Context.h"
#include "inject/InjectionException.h"
#include "inject/Injector.h"
#include "inject/Signal.h"
#include "inject/Unowned.h"

namespace {

using inject::Command;
using inject::CommandBinder;
using inject::InjectionBinder;
using inject::Signal;

// What the commands did, shared through injection.
struct Log {
    std::vector<std::string> lines;
};

// Commands by what they do in Execute; each writes "<name>" when it executes.
struct Step : Command {
    // Runs before Execute. With no Log bound it raises, which UnboundMemberRaisesAtCreation relies
    // on.
    void InjectMembers(inject::Injector& injector) override { injector(log); }
    void Write(const std::string& line) const { log->lines.push_back(line); }
    std::shared_ptr<Log> log;
};

// The retained command of the test; the test releases or fails it.
std::weak_ptr<Command> held;

struct Plain : Step {
    void Execute() override { Write("plain"); }
};
struct Second : Step {
    void Execute() override { Write("second"); }
};
struct Retains : Step {
    void Execute() override
    {
        Write("retains");
        Retain();
        // Each Retains overwrites held, so after several dispatches it points to the latest one
        // only. A test that needs an earlier command must lock it first.
        held = std::static_pointer_cast<Command>(shared_from_this());
    }
};
struct Fails : Step {
    void Execute() override
    {
        Write("fails");
        // Fails without having retained, so a sequence has to notice it as soon as Execute
        // returns.
        Fail();
    }
};
struct ReleasesInside : Step {
    void Execute() override
    {
        Write("releases inside");
        Retain();
        // The release comes while Execute is still on the stack; the sequence must then go on
        // exactly once.
        Release();
    }
};

struct Fixture {
    // Declared before commands, which is built from it.
    std::shared_ptr<InjectionBinder> binder = std::make_shared<InjectionBinder>();
    std::shared_ptr<Log> log = std::make_shared<Log>();
    CommandBinder commands{binder};
    Signal<> signal;

    // Bound as a value, so the commands write to the same Log object that the test reads.
    Fixture() { binder->Bind<Log>().ToValue(log); }
};

// What the test does to the held command once the dispatch has returned.
enum class Later { Nothing, Release, Fail, ReleaseAfterFail };

TEST(CommandBinderSequence, RetainReleaseFail)
{
    struct Case {
        const char* what;
        bool sequence;
        // Plain function pointers, to which the captureless lambdas below convert.
        std::vector<void (*)(inject::CommandBinding<>&)> steps;
        Later later;
        std::vector<std::string> beforeLater;
        std::vector<std::string> afterLater;
        // Runs still alive at the end. A retained command counts here under a plain binding too,
        // though it holds nothing back.
        std::size_t waitingAfter;
    };
    // The command is a template argument of To, so a table cannot store it directly; each lambda
    // wraps one type.
    const auto plain = [](inject::CommandBinding<>& b) { b.To<Plain>(); };
    const auto second = [](inject::CommandBinding<>& b) { b.To<Second>(); };
    const auto retains = [](inject::CommandBinding<>& b) { b.To<Retains>(); };
    const auto fails = [](inject::CommandBinding<>& b) { b.To<Fails>(); };
    const auto inside = [](inject::CommandBinding<>& b) { b.To<ReleasesInside>(); };
    // In "release resumes it", the dispatch stops after "retains"; Release then runs Second within
    // the same call, leaving both lines and no live run. With a plain binding both lines are there
    // after the dispatch, and Release only brings the count from 1 to 0.
    const std::vector<Case> cases = {
        {"sequence runs in order", true, {plain, second}, Later::Nothing, {"plain", "second"}, {"plain", "second"}, 0},
        {"retain holds the sequence", true, {retains, second}, Later::Nothing, {"retains"}, {"retains"}, 1},
        {"release resumes it", true, {retains, second}, Later::Release, {"retains"}, {"retains", "second"}, 0},
        {"fail stops it", true, {fails, second}, Later::Nothing, {"fails"}, {"fails"}, 0},
        {"fail while retained stops it", true, {retains, second}, Later::Fail, {"retains"}, {"retains"}, 0},
        {"release after fail does nothing", true, {retains, second}, Later::ReleaseAfterFail, {"retains"}, {"retains"}, 0},
        {"release inside execute goes straight on", true, {inside, second}, Later::Nothing,
         {"releases inside", "second"}, {"releases inside", "second"}, 0},
        {"plain binding ignores retain", false, {retains, second}, Later::Nothing, {"retains", "second"}, {"retains", "second"}, 1},
        {"plain binding ignores fail", false, {fails, second}, Later::Nothing, {"fails", "second"}, {"fails", "second"}, 0},
        {"plain retained then released", false, {retains, second}, Later::Release, {"retains", "second"}, {"retains", "second"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // held is global and outlasts a case, so clear what the previous one left.
        held.reset();
        // Kept as a reference, since InSequence and the steps all have to change this one binding.
        auto& binding = f.commands.Bind(f.signal);
        if (c.sequence)
            binding.InSequence();
        for (const auto& step : c.steps)
            step(binding);
        f.signal.Dispatch();
        EXPECT_EQ(f.log->lines, c.beforeLater);
        // Empty when nothing was retained or the run has let go of the command; the checks below
        // still apply. The lock lasts only for this block, so it is released before the runs are
        // counted.
        if (const auto command = held.lock()) {
            switch (c.later) {
            case Later::Nothing:
                break;
            case Later::Release:
                command->Release();
                break;
            case Later::Fail:
                command->Fail();
                break;
            case Later::ReleaseAfterFail:
                command->Fail();
                // Fail has already ended the run, so this must not start Second.
                command->Release();
                break;
            }
        }
        EXPECT_EQ(f.log->lines, c.afterLater);
        EXPECT_EQ(f.commands.LiveRunCount(), c.waitingAfter);
    }
}

TEST(CommandBinderSequence, EachDispatchIsAnIndependentRun)
{
    Fixture f;
    f.commands.Bind(f.signal).InSequence().To<Retains>().To<Second>();
    f.signal.Dispatch();
    // Locked now, because the next dispatch overwrites held.
    const auto first = held.lock();
    f.signal.Dispatch();
    const auto second = held.lock();
    ASSERT_NE(first, second);
    EXPECT_EQ(f.commands.LiveRunCount(), 2u);
    // Released in reverse order, to show that each command resumes its own run and not the oldest.
    second->Release();
    first->Release();
    first->Release();  // a second release does nothing
    EXPECT_EQ(f.log->lines, (std::vector<std::string>{"retains", "retains", "second", "second"}));
    EXPECT_EQ(f.commands.LiveRunCount(), 0u);
}

TEST(CommandBinderBinding, AppendOnceAndUnbind)
{
    Fixture f;
    f.commands.Bind(f.signal).To<Plain>();
    f.commands.Bind(f.signal).To<Second>();  // the same signal again appends
    EXPECT_EQ(f.commands.BindingCount(), 1u);
    f.signal.Dispatch();
    EXPECT_EQ(f.log->lines, (std::vector<std::string>{"plain", "second"}));

    Signal<> other;
    f.commands.Bind(other).To<Plain>().Once();
    // Adds the third line; the repeat below must add none.
    other.Dispatch();
    other.Dispatch();
    EXPECT_EQ(f.log->lines.size(), 3u) << "a once binding runs at one dispatch only";

    f.commands.Unbind(f.signal);
    f.signal.Dispatch();
    EXPECT_EQ(f.log->lines.size(), 3u);
    // Zero also shows that the once binding to other was removed after its dispatch.
    EXPECT_EQ(f.commands.BindingCount(), 0u);
}

TEST(CommandBinderBinding, OnceReboundInsideItsOwnRunStaysForTheNextDispatch)
{
    // Binds to the signal while the once binding for that signal is still running. Clearing up the
    // spent binding afterwards must not take the new command with it.
    struct Rebinds : Step {
        void InjectMembers(inject::Injector& injector) override
        {
            // The base call fills log; without it Write would go through a null pointer.
            Step::InjectMembers(injector);
            injector(commands, signal);
        }
        void Execute() override
        {
            Write("once");
            commands->Bind(*signal).To<Plain>();
        }
        std::shared_ptr<CommandBinder> commands;
        std::shared_ptr<Signal<>> signal;
    };
    Fixture f;
    auto signal = std::make_shared<Signal<>>();
    f.binder->Bind<Signal<>>().ToValue(signal);
    // The fixture owns commands, so the binder gets a pointer that must not delete it.
    f.binder->Bind<CommandBinder>().ToValue(inject::Unowned(f.commands)).ToInject(false);
    f.commands.Bind(*signal).To<Rebinds>().Once();
    signal->Dispatch();
    signal->Dispatch();
    // Plain is bound during the first dispatch but must wait for the second, and Rebinds must not
    // run again.
    EXPECT_EQ(f.log->lines, (std::vector<std::string>{"once", "plain"}));
}

// Payload delivery by type.
struct Hit : Step {
    using Receives = std::tuple<std::string, float>;
    // The parameter order follows Receives and not the signal, which sends the float first; values
    // are matched by type.
    void Receive(const std::string& who, float damage)
    {
        // The suffix appears only if log was already set, which proves that injection came before
        // the payload.
        Write(who + " " + std::to_string(static_cast<int>(damage)) + (log ? " injected" : ""));
    }
    void Execute() override { Write("hit"); }
};
// Declares no Receives, so it gets no payload but must still run in its turn.
struct Ignores : Step {
    void Execute() override { Write("ignores"); }
};
// Takes one payload value of type T and writes it out, so the test can see which value arrived.
template <class T>
struct Typed : Step {
    using Receives = std::tuple<T>;
    void Receive(T value) { received = value; }
    void Execute() override { Write(std::to_string(received)); }
    T received{};
};

TEST(CommandBinderPayload, DeliveredByTypeAfterInjection)
{
    Fixture f;
    Signal<float, std::string, int> damaged;
    f.commands.Bind(damaged).To<Hit>().To<Ignores>().To<Typed<int>>();
    // Hit picks out "axe" and 12 and leaves the int; Typed<int> receives only the 4.
    damaged.Dispatch(12.0f, "axe", 4);
    EXPECT_EQ(f.log->lines, (std::vector<std::string>{"axe 12 injected", "hit", "ignores", "4"}));
}

TEST(CommandBinderPayload, CommandsRunAfterListenersAndOneShots)
{
    Fixture f;
    Signal<int> signal;
    // Bound before the listeners are added, yet it must run last: commands follow both kinds of
    // listener, whatever the order of registration. In the same way the one-shot added first runs
    // after the lasting listener.
    f.commands.Bind(signal).To<Typed<int>>();
    signal.AddOnce([&](int) { f.log->lines.push_back("once"); });
    signal.AddListener([&](int) { f.log->lines.push_back("listener"); });
    signal.Dispatch(9);
    EXPECT_EQ(f.log->lines, (std::vector<std::string>{"listener", "once", "9"}));
}

TEST(CommandBinderErrors, UnboundMemberRaisesAtCreation)
{
    // No Log is bound here, so the injection of Plain fails.
    auto binder = std::make_shared<InjectionBinder>();
    CommandBinder commands(binder);
    Signal<> signal;
    commands.Bind(signal).To<Plain>();
    // The exception passes through Dispatch to the caller, and the failed run must not stay behind
    // as a live one.
    EXPECT_THROW(signal.Dispatch(), inject::InjectionException);
    EXPECT_EQ(commands.LiveRunCount(), 0u);
}

// A context as the framework builds one: its own command binder, dropped on removal.
class GameContext : public inject::Context {
public:
    GameContext()
    {
        // The binder is bound in itself before the singleton is made, because a CommandBinder is
        // built from an InjectionBinder. The context owns the binder, hence the unowned pointer.
        GetInjectionBinder().Bind<InjectionBinder>().ToValue(inject::Unowned(GetInjectionBinder()));
        GetInjectionBinder().Bind<CommandBinder>().ToSingleton();
        commands = GetInjectionBinder().GetInstance<CommandBinder>();
    }
    void OnRemove() override
    {
        // Cancels the waiting runs and detaches from the signals before the local bindings go.
        commands->OnRemove();
        GetInjectionBinder().UnbindAllLocal();
    }
    std::shared_ptr<CommandBinder> commands;
};

TEST(CommandBinderRemoval, ContextRemovedWhileARetainedCommandWaits)
{
    struct Case {
        const char* what;
        bool removeContext;
        std::vector<std::string> afterRelease;
    };
    const std::vector<Case> cases = {
        {"context kept: release resumes", false, {"retains", "second"}},
        {"context removed: release does nothing", true, {"retains"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto log = std::make_shared<Log>();
        GameContext first;
        inject::Context::SetFirstContext(&first);
        // The level binds no Log of its own; CrossContext lets its commands find this one.
        first.GetInjectionBinder().Bind<Log>().ToValue(log).CrossContext();
        auto shared = std::make_shared<Signal<>>();
        std::weak_ptr<Command> waiting;
        {
            // Lives in an inner block, so that the context is gone before the check for leftover
            // commands.
            GameContext level;
            first.AddContext(level);
            level.commands->Bind(*shared).InSequence().To<Retains>().To<Second>();
            shared->Dispatch();
            // Copied as a weak pointer, so it can tell later whether the command was freed.
            waiting = held;
            ASSERT_FALSE(waiting.expired());
            // A callback may hold the command past the run.
            const auto late = waiting.lock();
            if (c.removeContext) {
                inject::Context::FirstContext()->RemoveContext(level);
                EXPECT_EQ(level.GetInjectionBinder().GetBinding<CommandBinder>(), nullptr) << "its local bindings went";
            }
            // After removal the command may still be alive through late, but its run was
            // cancelled, so the release must not start Second.
            late->Release();
            EXPECT_EQ(log->lines, c.afterRelease);
            if (c.removeContext) {
                shared->Dispatch();  // the shared signal no longer starts the removed context's commands
                EXPECT_EQ(log->lines, c.afterRelease);
            }
        }
        // Both late and level ended with the block, so a command still alive here would be held by
        // something else.
        EXPECT_TRUE(waiting.expired()) << "nothing keeps a cancelled command alive";
        // first is destroyed at the end of this pass, so the global pointer to it has to be
        // cleared.
        inject::Context::SetFirstContext(nullptr);
    }
}

TEST(CommandBinderRemoval, ContextRemovedByItsOwnCommand)
{
    // Removes the context from inside Execute, so the binder has to cope with its run being
    // cancelled while that run is still on the stack.
    struct RemovesContext : Step {
        void InjectMembers(inject::Injector& injector) override
        {
            Step::InjectMembers(injector);
            injector.Named(context, "context");
        }
        void Execute() override
        {
            Write("removes");
            inject::Context::FirstContext()->RemoveContext(*context);
        }
        std::shared_ptr<inject::Context> context;
    };
    auto log = std::make_shared<Log>();
    GameContext first;
    inject::Context::SetFirstContext(&first);
    // On the heap, so that the test can destroy the context while the signal lives on.
    auto level = std::make_unique<GameContext>();
    first.AddContext(*level);
    level->GetInjectionBinder().Bind<Log>().ToValue(log);
    // The explicit type makes a pointer to the base class, matching the binding, and the name
    // matches the one RemovesContext asks for.
    level->GetInjectionBinder().Bind<inject::Context>().ToValue(inject::Unowned<inject::Context>(*level)).ToName("context");
    Signal<> signal;
    level->commands->Bind(signal).InSequence().To<RemovesContext>().To<Second>();
    signal.Dispatch();
    // Second must not follow: removing the context cancelled the rest of the sequence.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"removes"}));
    // The signal outlives the binder here; a slot left behind would call into freed memory at the
    // next dispatch.
    level.reset();
    signal.Dispatch();  // the freed binder's slot is gone
    EXPECT_EQ(log->lines.size(), 1u);
    inject::Context::SetFirstContext(nullptr);
}

} // namespace
