/*
 * Replaces global new and delete with malloc and free plus counting, unless AddressSanitizer is
 * on. Each allocation raises a total for the process, and allocations and frees are also charged
 * to the innermost scope on the calling thread.
 */
#include "engine/testing/alloc/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace engine::testing {

namespace {
std::atomic<long> g_allocations{0};
thread_local HeapCountScope* t_scope = nullptr;
}  // namespace

void CountOnThisThread(bool allocation) {
    // Only the innermost scope counts; its numbers are not added to the outer one when it ends.
    if (HeapCountScope* s = t_scope) ++(allocation ? s->allocations_ : s->frees_);
}

HeapCountScope::HeapCountScope() : outer_(t_scope) {
    t_scope = this;
}
HeapCountScope::~HeapCountScope() {
    // Scopes must end in reverse order on the thread that made them, or t_scope would point to a
    // dead one.
    t_scope = outer_;
}
long HeapCountScope::allocations() const {
    return allocations_;
}
long HeapCountScope::frees() const {
    return frees_;
}

long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

#if defined(__SANITIZE_ADDRESS__)
bool Counting() {
    return false;
}
#else
bool Counting() {
    return true;
}
}  // namespace engine::testing

namespace {
void* Allocate(std::size_t n) noexcept {
    engine::testing::g_allocations.fetch_add(1, std::memory_order_relaxed);
    engine::testing::CountOnThisThread(true);
    // malloc(0) may return null, which operator new would take for a failure.
    return std::malloc(n ? n : 1);
}
void Free(void* p) noexcept {
    // Deleting null is legal and releases nothing, so it isn't counted.
    if (p) engine::testing::CountOnThisThread(false);
    std::free(p);
}
}  // namespace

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
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Free(p);
}

namespace engine::testing {
#endif

}  // namespace engine::testing
