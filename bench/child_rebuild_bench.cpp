#include <benchmark/benchmark.h>

#include "appearance/child_appearance.h"
#include "harness/empty_stage.h"
#include "state/child_data.h"

namespace mivu {
namespace {

// What the wardrobe does in every frame, to a child with all twelve layers. The budget is 50 microseconds.
void rebuildDressedChild(benchmark::State& state) {
    harness::EmptyStage stage;
    childData->reset();
    childData->appearance = {{10, 6, 5, 14, 4, 4, 2, 2, 2, 1, 3, 2}};
    for (int& variant : childData->clothesColor) variant = 2;
    childData->bodyPose = ChildPose::BaseSitting;

    ChildAppearance appearance;
    stage.add(appearance.rebuild());
    const std::pair loads{stage.device.reads, stage.graphics.uploads};
    for ([[maybe_unused]] auto round : state) stage.add(appearance.rebuildDroppingUnusedSheets());

    if (!stage.device.missing.empty()) state.SkipWithError("a layer is missing");
    if (std::pair(stage.device.reads, stage.graphics.uploads) != loads)
        state.SkipWithError("a rebuild read a file");
}
BENCHMARK(rebuildDressedChild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mivu
