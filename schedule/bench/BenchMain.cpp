// The one main of the schedule benchmark binary; every other file in this folder only
// registers benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
