/*
 * Times a signal's dispatch in two forms: straight to ten listeners, and through a command binder
 * that runs two commands in order. In the second, the float goes to AddDamage, which adds it to a
 * shared Model that CheckEnd then reads.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "inject/CommandBinder.h"
#include "inject/InjectionBinder.h"
#include "inject/Injector.h"
#include "inject/Signal.h"

namespace {

// Target: under 1 µs for a dispatch to ten listeners.
void DispatchToTenListeners(benchmark::State& state)
{
    inject::Signal<float> signal;
    float sum = 0;
    for (int i = 0; i < 10; ++i)
        signal.AddListener([&](float v) { sum += v; });
    for (auto _ : state)
        signal.Dispatch(1.0f);
    // Using the sum after the loop keeps the listeners' additions from being optimized away.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(DispatchToTenListeners);

struct Model {
    float total = 0;
};

// Receives matches the signal's float. Execute needs both the injected model and the value that
// Receive stored, so both must come before it.
struct AddDamage : inject::Command {
    using Receives = std::tuple<float>;
    void InjectMembers(inject::Injector& injector) override { injector(model); }
    void Receive(float d) { damage = d; }
    void Execute() override { model->total += damage; }
    std::shared_ptr<Model> model;
    float damage = 0;
};

// Declares no Receives: it takes nothing from the signal and reads only the model.
struct CheckEnd : inject::Command {
    void InjectMembers(inject::Injector& injector) override { injector(model); }
    void Execute() override { benchmark::DoNotOptimize(model->total > 1e9f); }
    std::shared_ptr<Model> model;
};

// Target: under 5 µs for a dispatch that runs a two-command sequence, injection included.
void DispatchToTwoCommandSequence(benchmark::State& state)
{
    auto binder = std::make_shared<inject::InjectionBinder>();
    // A singleton, so both commands get the same Model and its total grows from one dispatch to
    // the next.
    binder->Bind<Model>().ToSingleton();
    inject::CommandBinder commands(binder);
    inject::Signal<float> damaged;
    commands.Bind(damaged).InSequence().To<AddDamage>().To<CheckEnd>();
    for (auto _ : state)
        damaged.Dispatch(1.0f);
}
BENCHMARK(DispatchToTwoCommandSequence);

} // namespace

BENCHMARK_MAIN();
