#pragma once
// Heap allocations made by the whole program since it started (counted by the replaced global
// operator new of alloc_counter.cpp; link the duckisle_alloc_counter object library).

namespace bench {

long long allocationCount();

}  // namespace bench
