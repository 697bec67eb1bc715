#pragma once
// Each group registers its benchmarks and returns the ratios its rows of the table show.
#include <vector>

#include "RatioTable.h"

namespace bench {

std::vector<Comparison> RegisterSnapshotBenchmarks();
std::vector<Comparison> RegisterShapeBenchmarks();

}  // namespace bench
