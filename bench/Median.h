#pragma once
// The median of a benchmark's samples: what the benches compare where one slow sample (a
// process moved to another core, a page fault) should not move the result.
#include <algorithm>
#include <vector>

namespace bench {

// The upper middle of an even count; values must not be empty.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
