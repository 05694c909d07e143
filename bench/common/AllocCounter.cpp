// Counting replacements of every global allocation function (plain, array
// and nothrow), so nothing allocated in a measured frame escapes the count.
#include "bench/common/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts heap requests for the whole program. The operator new forms below end in Allocate, which
// bumps one shared counter and calls malloc, so the delete forms must release with free.
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t n) noexcept {
    // Relaxed order is enough because only the total matters and no other data is published
    // through it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would mistake for exhaustion and turn into
    // bad_alloc.
    return std::malloc(n ? n : 1);
}
}  // namespace

long bench::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
