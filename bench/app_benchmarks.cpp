// The cost of starting the application and of a click that crosses scenes, without a window.

#include <benchmark/benchmark.h>

#include "app/app_root.hpp"

namespace titik {
namespace {

void BM_StartUpToTheHeldMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        AppRoot root;
        startApplication(root);
        benchmark::DoNotOptimize(root.stage().currentGlobal());
    }
}
BENCHMARK(BM_StartUpToTheHeldMainMenu)->Unit(benchmark::kMillisecond);

// pagbsa plays from the reading menu in another scene, and home plays back: two clicks, two
// entries with their bindings.
void BM_ClickAcrossScenes(benchmark::State& state) {
    AppRoot root;
    startApplication(root);
    for (auto _ : state) {
        root.stage().click("pagbsa");
        root.stage().click("home");
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ClickAcrossScenes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace titik
