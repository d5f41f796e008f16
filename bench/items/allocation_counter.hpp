#pragma once
// Heap allocations made by this program so far (the global operator new is replaced in
// allocation_counter.cpp, a translation unit of its own so that nothing inlines across it).
long allocationsSoFar();
