/*
 * Checks the rules by which a binder turns a type and an optional name into an instance: where it
 * looks, when it constructs, in what order it injects, and what raises an exception. Cases about
 * sharing join two contexts, the others work on a single binder. Leaf and Model write to a global
 * journal as they are built, injected and post-constructed, and the order tests compare that
 * journal with a list. The journal outlives a test, so a test that reads it has to clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inject/Context.h"
#include "inject/InjectionBinder.h"
#include "inject/InjectionException.h"
#include "inject/Injector.h"
#include "inject/Unowned.h"

namespace {

using inject::InjectionBinder;

// Carries a text so that a test can tell which binding an instance came from.
struct Tag {
    explicit Tag(std::string n = "made") : name(std::move(n)) {}
    virtual ~Tag() = default;
    std::string name;
};

TEST(InjectionBinderLookup, LocalFirstThenSharedThenByName)
{
    struct Case {
        const char* what;
        bool local, shared, named;
        const char* askName;
        const char* expected;  // nullptr: nothing
    };
    // A named binding is a key of its own, with no fallback either way. In the fifth row only the
    // named one exists and the unnamed request finds nothing; in the last row two unnamed ones
    // exist and the request for n finds nothing.
    const std::vector<Case> cases = {
        {"unbound", false, false, false, "", nullptr},
        {"local only", true, false, false, "", "local"},
        {"shared only", false, true, false, "", "shared"},
        {"local hides shared", true, true, false, "", "local"},
        {"named is apart from unnamed", false, false, true, "", nullptr},
        {"named asked by name", true, true, true, "n", "named"},
        {"unnamed not found under a name", true, true, false, "n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inject::Context first;
        inject::Context second;
        first.AddContext(second);
        InjectionBinder& binder = second.GetInjectionBinder();
        // Bound in the first context, so this value can reach the second binder only through the
        // join.
        if (c.shared)
            first.GetInjectionBinder().Bind<Tag>().ToValue(std::make_shared<Tag>("shared")).CrossContext();
        if (c.local)
            binder.Bind<Tag>().ToValue(std::make_shared<Tag>("local"));
        if (c.named)
            binder.Bind<Tag>().ToValue(std::make_shared<Tag>("named")).ToName("n");
        const auto got = binder.TryGetInstance<Tag>(c.askName);
        // A miss shows in two ways: TryGetInstance and GetBinding answer null, while GetInstance
        // throws. Callers for whom a missing binding is normal need the first form.
        if (c.expected == nullptr) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(binder.GetBinding<Tag>(c.askName), nullptr);
            EXPECT_THROW((void)binder.GetInstance<Tag>(c.askName), inject::InjectionException);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got->name, c.expected);
        }
        // The first context never sees the second's local bindings.
        const auto fromFirst = first.GetInjectionBinder().TryGetInstance<Tag>();
        EXPECT_EQ(fromFirst ? fromFirst->name : "", c.shared ? "shared" : "");
    }
}

// Records the order of construction, injection and post-construction across classes.
std::vector<std::string> journal;

struct Leaf : inject::Injectable {
    Leaf() { journal.push_back("Leaf()"); }
    void PostConstruct() override { journal.push_back("Leaf.PostConstruct"); }
};

struct IModel {
    virtual ~IModel() = default;
    virtual int Value() const = 0;
};

// What PostConstruct logs depends on whether leaf is set by then, so that one entry proves the
// member was filled in time.
struct Model : IModel, inject::Injectable {
    Model() { journal.push_back("Model()"); }
    void InjectMembers(inject::Injector& injector) override
    {
        // Logged before leaf is requested, so the entries of Leaf's own construction fall between
        // this one and Model's PostConstruct.
        journal.push_back("Model.Inject");
        injector(leaf);
    }
    void PostConstruct() override { journal.push_back(leaf ? "Model.PostConstruct with leaf" : "Model.PostConstruct"); }
    int Value() const override { return 7; }
    std::shared_ptr<Leaf> leaf;
};

TEST(InjectionBinderSingleton, CreationAndInjectionOrder)
{
    struct Case {
        const char* what;
        bool leafSingleton;
        int requests;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"made at the first request, member before post-construct", true, 1,
         {"Model()", "Model.Inject", "Leaf()", "Leaf.PostConstruct", "Model.PostConstruct with leaf"}},
        {"a second request makes nothing", true, 2,
         {"Model()", "Model.Inject", "Leaf()", "Leaf.PostConstruct", "Model.PostConstruct with leaf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        InjectionBinder binder;
        // Both bindings are needed by the first request: IModel leads to Model, and injecting
        // Model asks for Leaf.
        binder.Bind<Leaf>().ToSingleton();
        binder.Bind<IModel>().To<Model>().ToSingleton();
        EXPECT_TRUE(journal.empty()) << "binding alone makes nothing";
        std::shared_ptr<IModel> last;
        for (int i = 0; i < c.requests; ++i) {
            auto now = binder.GetInstance<IModel>();
            // The first request has nothing to compare with; from the second on, the pointer must
            // be the one handed out before.
            if (last) {
                EXPECT_EQ(now, last);
            }
            last = now;
        }
        EXPECT_EQ(last->Value(), 7);
        // With two requests the journal still has the same five entries, since the stored
        // singleton is returned without being built or injected again.
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(InjectionBinderSingleton, NewInstancePerRequestWithoutSingleton)
{
    InjectionBinder binder;
    binder.Bind<Leaf>();
    // Both temporaries live until the end of the full expression, so the addresses cannot match
    // merely because freed memory was reused.
    EXPECT_NE(binder.GetInstance<Leaf>(), binder.GetInstance<Leaf>());
}

TEST(InjectionBinderSingleton, UnboundMemberRaisesAndLeavesNoHalfMadeSingleton)
{
    InjectionBinder binder;
    binder.Bind<IModel>().To<Model>().ToSingleton();
    // Leaf is not bound yet, so the failure comes after Model has been constructed. A singleton is
    // stored before its injection, so it has to be taken out again here; otherwise the next
    // request would return a Model with an empty leaf.
    EXPECT_THROW((void)binder.GetInstance<IModel>(), inject::InjectionException);
    binder.Bind<Leaf>();
    EXPECT_NE(std::static_pointer_cast<Model>(binder.GetInstance<IModel>())->leaf, nullptr);
}

TEST(InjectionBinderSingleton, CrossContextSingletonIsInjectedFromTheRequestingContext)
{
    struct Root : Tag {};
    struct Shared : inject::Injectable {
        void InjectMembers(inject::Injector& injector) override { injector.Named(root, "context view"); }
        std::shared_ptr<Tag> root;
    };
    inject::Context first;
    inject::Context second;
    first.AddContext(second);
    first.GetInjectionBinder().Bind<Tag>().ToValue(std::make_shared<Tag>("first root")).ToName("context view");
    second.GetInjectionBinder().Bind<Tag>().ToValue(std::make_shared<Tag>("second root")).ToName("context view");
    // The binding is shared, but the object is injected by the binder that first asks for it. Both
    // contexts bind a Tag under the same name, so the text in root tells which of them did the
    // work. The second asks first, and the first context then gets that finished object.
    first.GetInjectionBinder().Bind<Shared>().ToSingleton().CrossContext();
    const auto made = second.GetInjectionBinder().GetInstance<Shared>();
    EXPECT_EQ(made->root->name, "second root");
    EXPECT_EQ(first.GetInjectionBinder().GetInstance<Shared>(), made);
}

TEST(InjectionBinderValues, InjectedOnceUnlessMarkedNotTo)
{
    struct Counted : inject::Injectable {
        void PostConstruct() override { ++posts; }
        int posts = 0;
    };
    for (const bool inject : {true, false}) {
        SCOPED_TRACE(inject);
        InjectionBinder binder;
        auto value = std::make_shared<Counted>();
        // Two requests follow. With injection on, posts ends at 1, because the value is injected
        // at one of them only; with it off, posts stays 0. The pointer handed out is the bound one
        // in either case.
        binder.Bind<Counted>().ToValue(value).ToInject(inject);
        EXPECT_EQ(binder.GetInstance<Counted>(), value);
        EXPECT_EQ(binder.GetInstance<Counted>(), value);
        EXPECT_EQ(value->posts, inject ? 1 : 0);
    }
}

TEST(InjectionBinderValues, OneBindingUnderTwoKeys)
{
    struct A {
        virtual ~A() = default;
        int a = 1;
    };
    struct B {
        virtual ~B() = default;
        int b = 2;
    };
    struct Both : A, B {};
    InjectionBinder binder;
    // The A and B parts of Both lie at different addresses, so the stored object has to be
    // converted to the type of the key that is asked for. Handing out one raw address for both
    // keys would make one of them read the wrong part.
    binder.Bind<Both, A, B>().ToSingleton();
    const auto asA = binder.GetInstance<A>();
    const auto asB = binder.GetInstance<B>();
    EXPECT_EQ(asA->a, 1);
    EXPECT_EQ(asB->b, 2);  // right sub-object under multiple inheritance
    // dynamic_cast leads from each part back to the whole object, which needs the virtual
    // destructors in A and B. Equal results mean that both keys gave the same singleton.
    EXPECT_EQ(dynamic_cast<Both*>(asA.get()), dynamic_cast<Both*>(asB.get()));

    // The binder bound into itself as provider and binder, without owning itself.
    binder.Bind<InjectionBinder, inject::IInstanceProvider>().ToValue(inject::Unowned(binder));
    EXPECT_EQ(binder.GetInstance<InjectionBinder>().get(), &binder);
    EXPECT_EQ(binder.GetInstance<inject::IInstanceProvider>().get(), &binder);
}

TEST(InjectionBinderUnbind, LocalSharedAndUnknownKeys)
{
    inject::Context first;
    inject::Context second;
    first.AddContext(second);
    InjectionBinder& binder = second.GetInjectionBinder();
    binder.Bind<Tag>().ToValue(std::make_shared<Tag>("shared")).CrossContext();
    binder.Bind<Leaf>();
    binder.Bind<Leaf>().ToName("n");

    binder.Unbind<int>();  // not a bound type: nothing happens
    // Leaf is bound without a name and under n, so this name matches neither binding and the
    // unnamed one must survive.
    binder.Unbind<Leaf>("other");
    EXPECT_NE(binder.GetBinding<Leaf>(), nullptr);

    binder.Unbind<Tag>();  // a cross-context binding leaves the shared binder too
    EXPECT_EQ(first.GetInjectionBinder().GetBinding<Tag>(), nullptr);

    // Bound again so that UnbindAllLocal has both kinds in front of it: the two Leaf bindings go,
    // named or not, and the shared Tag stays.
    binder.Bind<Tag>().ToValue(std::make_shared<Tag>("shared again")).CrossContext();
    binder.UnbindAllLocal();
    EXPECT_EQ(binder.GetBinding<Leaf>(), nullptr);
    EXPECT_EQ(binder.GetBinding<Leaf>("n"), nullptr);
    EXPECT_EQ(binder.GetInstance<Tag>()->name, "shared again");
}

TEST(InjectionBinderErrors, AbstractWithoutTargetAndEndlessInjection)
{
    struct Loop : inject::Injectable {
        void InjectMembers(inject::Injector& injector) override { injector(next); }
        std::shared_ptr<Loop> next;
    };
    InjectionBinder binder;
    // IModel has a pure virtual method and no target class is given, so the binder has nothing it
    // can construct.
    binder.Bind<IModel>();
    EXPECT_THROW((void)binder.GetInstance<IModel>(), inject::InjectionException);
    // Without ToSingleton each Loop asks for another new Loop and the chain has no end. The binder
    // is expected to stop it with an exception before the stack runs out.
    binder.Bind<Loop>();
    EXPECT_THROW((void)binder.GetInstance<Loop>(), inject::InjectionException);
    // Two singletons may inject each other: each is stored before its injection.
    binder.Bind<Loop>().ToSingleton();
    // The later Bind decides: Loop is now a singleton, so its own request for next gets back the
    // object that is still being injected.
    const auto loop = binder.GetInstance<Loop>();
    EXPECT_EQ(loop->next, loop);
    loop->next.reset();  // break the cycle the test made
}

TEST(InjectionBinderInjectInto, FillsThenPostConstructs)
{
    journal.clear();
    InjectionBinder binder;
    binder.Bind<Leaf>();
    Model model;
    // Model's constructor logs as well, so the journal is cleared once more to leave only what
    // InjectInto causes.
    journal.clear();
    // The object belongs to the caller and Model itself needs no binding; only the Leaf it asks
    // for does.
    binder.InjectInto(model);
    EXPECT_EQ(journal, (std::vector<std::string>{"Model.Inject", "Leaf()", "Leaf.PostConstruct", "Model.PostConstruct with leaf"}));
}

} // namespace
