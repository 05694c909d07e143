// Counting replacements of the global allocation functions, armed only by
// the tests that measure allocations.
#include <cstdlib>
#include <new>

#include "FrontendTestUtil.h"

// Counts heap allocations for tests that switch the counter on around the code they measure. The
// allocation forms here end in malloc and the deallocation forms in free, so a block from any of
// these new forms can be released by any of these deletes. The array forms forward to the
// single-object ones, so one new[] adds one to the count, not two. Deletes are not counted.
std::atomic<long> frontend_test::AllocationCounter::count{0};
std::atomic<bool> frontend_test::AllocationCounter::armed{false};

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (frontend_test::AllocationCounter::armed.load(std::memory_order_relaxed))
        frontend_test::AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as out of memory here, so a zero-size request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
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
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (frontend_test::AllocationCounter::armed.load(std::memory_order_relaxed))
        frontend_test::AllocationCounter::count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
