// Counts heap allocations in a benchmark binary: link bench_alloc_counter and
// read AllocationCount() around the code being measured.
#pragma once

namespace bench {
long AllocationCount();
}
