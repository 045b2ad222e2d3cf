/*
 * Drives a mediation binder with view events and checks which mediators it makes, in what order
 * their hooks run, and how it reports a failure. Awake finds the binding for the view's exact
 * class, makes the mediators listed there, and injects each while the view is bound for a moment
 * in the injection binder. Later events go to the mediators already made. The helper classes
 * append to the global steps list, which the Fixture constructor empties, so a test has to build
 * its Fixture before it triggers anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inject/InjectionBinder.h"
#include "inject/Injector.h"
#include "inject/MediationBinder.h"
#include "inject/MediationException.h"
#include "inject/Mediator.h"

namespace ui {

std::vector<std::string> steps;

struct Model {
    int value = 3;
};

class View {
public:
    virtual ~View() = default;
};

class PanelView : public View {
public:
    std::string vo = "record";
};

// Decides at run time, through isInjectable, whether it wants to be injected. A model that stays
// null means injection was skipped.
class InjectableView : public View, public inject::Injectable {
public:
    void InjectMembers(inject::Injector& injector) override { injector(model); }
    void PostConstruct() override { steps.push_back("view PostConstruct"); }
    [[nodiscard]] bool IsInjectable() const { return isInjectable; }
    bool isInjectable = true;
    std::shared_ptr<Model> model;
};

// Adds nothing to its base; it exists to be a different dynamic type from the bound PanelView.
class SubPanelView : public PanelView {};

// Logs its hooks under a given name, so that several mediators on one view can be told apart. A
// subclass that overrides a hook calls the version here first, or the log entry is lost.
template <class V>
class Recording : public inject::Mediator<V> {
public:
    explicit Recording(std::string n) : name(std::move(n)) {}
    // The suffix records that the view is already attached at this point, before anything has been
    // injected.
    void PreRegister() override { steps.push_back(name + " PreRegister" + (viewAt() ? " with view" : "")); }
    void InjectMembers(inject::Injector& injector) override
    {
        // The view is bound while its mediator is injected.
        injector(model, view);
        // Logged after the request, so an unbound Model or view raises first and leaves no entry.
        steps.push_back(name + " Inject");
    }
    void PostConstruct() override { steps.push_back(name + " PostConstruct"); }
    void OnRegister() override { steps.push_back(name + " OnRegister"); }
    void OnRemove() override { steps.push_back(name + " OnRemove"); }
    void OnEnabled() override { steps.push_back(name + " OnEnabled"); }
    void OnDisabled() override { steps.push_back(name + " OnDisabled"); }
    // The this-> is needed: View() comes from a base that depends on V, and the plain name would
    // find the class ui::View instead.
    [[nodiscard]] bool viewAt() const { return this->View() != nullptr; }
    std::string name;
    std::shared_ptr<Model> model;
    // Filled from the short-lived view binding, so V has to be the type under which the view is
    // bound.
    std::shared_ptr<V> view;
};

struct PanelMediator : Recording<PanelView> {
    PanelMediator() : Recording("panel") {}
    void OnRegister() override
    {
        Recording::OnRegister();
        steps.push_back("sees vo " + View()->vo);
    }
};
struct HintMediator : Recording<PanelView> {
    HintMediator() : Recording("hint") {}
};
struct AsBaseMediator : Recording<View> {
    AsBaseMediator() : Recording("as base") {}
};
struct InjectableMediator : Recording<InjectableView> {
    InjectableMediator() : Recording("mediator") {}
};
struct OtherInjectableMediator : Recording<InjectableView> {
    OtherInjectableMediator() : Recording("other") {}
};

// A view that mediates itself.
class SelfView : public inject::Mediator<SelfView> {};

} // namespace ui

namespace {

using namespace ui;

struct Fixture {
    // Has to stay above mediation, because members are initialised in declaration order and
    // mediation is built from this pointer.
    std::shared_ptr<inject::InjectionBinder> binder = std::make_shared<inject::InjectionBinder>();
    inject::MediationBinder mediation{binder};
    Fixture()
    {
        // Recording and InjectableView both ask for Model, so without this binding their injection
        // would raise.
        binder->Bind<Model>().ToSingleton();
        steps.clear();
    }
};

TEST(MediationBinderSteps, OrderOfMediationAndViewEvents)
{
    struct Case {
        const char* what;
        std::vector<inject::MediationEvent> events;
        std::vector<std::string> expected;
    };
    using E = inject::MediationEvent;
    // The whole log of one Awake on a view with two mediators. The panel mediator goes through all
    // its steps, OnRegister included, before the hint mediator starts, so the second can rely on
    // the first being registered.
    const std::vector<std::string> awake = {"panel PreRegister with view", "panel Inject", "panel PostConstruct", "panel OnRegister",
                                            "sees vo record", "hint PreRegister with view", "hint Inject", "hint PostConstruct",
                                            "hint OnRegister"};
    // steps is not cleared between the events of a case, so the expected list is the awake part
    // followed by what the later events add.
    auto with = [&](std::vector<std::string> more) {
        auto all = awake;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"awake: two mediators in binding order", {E::Awake}, awake},
        {"a second awake makes no second mediator", {E::Awake, E::Awake}, awake},
        {"enable and disable", {E::Awake, E::Enabled, E::Disabled}, with({"panel OnEnabled", "hint OnEnabled", "panel OnDisabled", "hint OnDisabled"})},
        {"destroyed", {E::Awake, E::Destroyed}, with({"panel OnRemove", "hint OnRemove"})},
        {"nothing after destroyed", {E::Awake, E::Destroyed, E::Enabled, E::Destroyed}, with({"panel OnRemove", "hint OnRemove"})},
        {"events before awake do nothing", {E::Enabled, E::Destroyed}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.mediation.Bind<PanelView>().To<PanelMediator>().To<HintMediator>();
        auto view = std::make_shared<PanelView>();
        const std::shared_ptr<View> asBase = view;  // found by its exact class
        // Trigger tells whether the view has a binding, not whether a hook ran. It is true even
        // for Enabled before Awake and for events after Destroyed, which add no steps.
        for (const auto event : c.events)
            EXPECT_TRUE(f.mediation.Trigger(event, asBase));
        EXPECT_EQ(steps, c.expected);
        EXPECT_EQ(f.binder->GetBinding<PanelView>(), nullptr) << "the view's value binding is dropped again";
    }
}

TEST(MediationBinderSteps, MediatorGetsTheViewAndInjectedMembers)
{
    Fixture f;
    f.mediation.Bind<PanelView>().To<PanelMediator>();
    auto view = std::make_shared<PanelView>();
    f.mediation.Trigger(inject::MediationEvent::Awake, view);
    const auto mediator = f.mediation.GetMediator<PanelMediator>(view);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view, view);
    EXPECT_EQ(mediator->model->value, 3);
    mediator->view.reset();  // an injected view member holds it strongly; View() does not
    // With the injected member emptied, this is the last strong reference, so the null below also
    // shows that the mediation binder does not keep the view alive.
    view.reset();
    EXPECT_EQ(mediator->View(), nullptr) << "a freed view reads as empty";
}

TEST(MediationBinderSteps, SubclassOfABoundViewHasNoBinding)
{
    Fixture f;
    f.mediation.Bind<PanelView>().To<PanelMediator>();
    // The lookup does not walk up to base classes: a SubPanelView finds nothing under PanelView,
    // so Trigger returns false and no mediator is made.
    EXPECT_FALSE(f.mediation.Trigger(inject::MediationEvent::Awake, std::make_shared<SubPanelView>()));
    EXPECT_TRUE(steps.empty());
}

TEST(MediationBinderSteps, AbstractionIsWhatTheViewIsBoundAndHandedAs)
{
    Fixture f;
    // AsBaseMediator asks for a View. Without the abstraction the view would be bound under
    // PanelView and that request would find nothing.
    f.mediation.Bind<PanelView>().ToAbstraction<View>().To<AsBaseMediator>();
    auto view = std::make_shared<PanelView>();
    f.mediation.Trigger(inject::MediationEvent::Awake, view);
    const auto mediator = f.mediation.GetMediator<AsBaseMediator>(view);
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->view, view);
    // The short-lived binding was made under the abstraction, so this is the key that must be gone
    // afterwards.
    EXPECT_EQ(f.binder->GetBinding<View>(), nullptr);
}

TEST(MediationBinderSteps, InjectableViewIsInjectedOnceWhenItSaysSo)
{
    for (const bool injectable : {true, false}) {
        SCOPED_TRACE(injectable);
        Fixture f;
        // Two mediators are needed to show the view is injected once: injecting it for each
        // mediator would log its PostConstruct twice.
        f.mediation.Bind<InjectableView>().To<InjectableMediator>().To<OtherInjectableMediator>();
        auto view = std::make_shared<InjectableView>();
        view->isInjectable = injectable;
        f.mediation.Trigger(inject::MediationEvent::Awake, view);
        EXPECT_EQ(view->model != nullptr, injectable);
        const auto posts = std::count(steps.begin(), steps.end(), "view PostConstruct");
        EXPECT_EQ(posts, injectable ? 1 : 0);
        // The view is injected after its first mediator, before that mediator's OnRegister.
        if (injectable) {
            // The entry lies between two hooks of the first mediator, so it has a neighbour on
            // either side and at - 1 and at + 1 stay in range.
            const auto at = std::find(steps.begin(), steps.end(), "view PostConstruct");
            EXPECT_EQ(*(at - 1), "mediator PostConstruct");
            EXPECT_EQ(*(at + 1), "mediator OnRegister");
        }
    }
}

TEST(MediationBinderSteps, ViewMediatedInsideAnotherOnRegister)
{
    // Triggers an Awake from inside another one, while the binder is still busy with the panel.
    // The inner view has to get its full mediation, its own injection included, before the outer
    // one goes on.
    struct Spawner : Recording<PanelView> {
        Spawner() : Recording("spawner") {}
        void InjectMembers(inject::Injector& injector) override
        {
            Recording::InjectMembers(injector);
            injector(mediation);
        }
        void OnRegister() override
        {
            Recording::OnRegister();
            spawned = std::make_shared<InjectableView>();
            mediation->Trigger(inject::MediationEvent::Awake, spawned);
            steps.push_back(std::string("spawned has model: ") + (spawned->model ? "yes" : "no"));
        }
        std::shared_ptr<inject::MediationBinder> mediation;
        std::shared_ptr<InjectableView> spawned;
    };
    Fixture f;
    // The aliasing constructor with an empty owner gives a pointer to the fixture's member that
    // will never delete it; an owning pointer would destroy an object that belongs to the fixture.
    // ToInject(false) leaves the value out of injection.
    f.binder->Bind<inject::MediationBinder>().ToValue(std::shared_ptr<inject::MediationBinder>(std::shared_ptr<void>(), &f.mediation)).ToInject(false);
    f.mediation.Bind<PanelView>().To<Spawner>();
    f.mediation.Bind<InjectableView>().To<InjectableMediator>();
    f.mediation.Trigger(inject::MediationEvent::Awake, std::make_shared<PanelView>());
    // The spawner's line is written after the nested Awake returns, so it comes last and shows the
    // model as the caller of Trigger sees it.
    EXPECT_EQ(steps.back(), "spawned has model: yes");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "mediator OnRegister"), steps.end());
}

TEST(MediationBinderErrors, FixedTexts)
{
    Fixture f;
    // A class mapped to itself would need mediating again each time it is made as a mediator, so
    // an exception is expected instead of endless recursion.
    f.mediation.Bind<SelfView>().To<SelfView>();
    try {
        f.mediation.Trigger(inject::MediationEvent::Awake, std::make_shared<SelfView>());
        FAIL() << "expected a mediation error";
    } catch (const inject::MediationException& error) {
        // The text is compared in full, so any change to the wording fails here. The class name in
        // it carries its namespace.
        EXPECT_STREQ(error.what(), "ui::SelfViewmapped to itself. The result would be a stack overflow.");
        EXPECT_EQ(error.Type(), inject::MediationExceptionType::MediatorViewStackOverflow);
    }

    // Replaces the creation step with one that yields nothing, which leads Trigger into the null
    // mediator error.
    struct NullBinder : inject::MediationBinder {
        using MediationBinder::MediationBinder;
        std::shared_ptr<inject::MediatorBase> CreateMediator(const inject::MediatedView&, const inject::MediationBinding::MediatorClass&) override
        {
            return nullptr;
        }
    };
    NullBinder nulls(f.binder);
    nulls.Bind<PanelView>().To<PanelMediator>();
    try {
        nulls.Trigger(inject::MediationEvent::Awake, std::make_shared<PanelView>());
        FAIL() << "expected a mediation error";
    } catch (const inject::MediationException& error) {
        // rfind with position 0 can match only at the very start, so this checks a prefix. Of the
        // text after it, only the class name without its namespace is checked.
        EXPECT_EQ(std::string(error.what()).rfind("The view: ui::PanelView is mapped to mediator: ui::PanelMediator", 0), 0u);
        EXPECT_NE(std::string(error.what()).find(" PanelMediator "), std::string::npos);
        EXPECT_EQ(error.Type(), inject::MediationExceptionType::NullMediator);
    }
}

} // namespace
