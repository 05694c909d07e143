// Counts heap allocations, for the tests and benchmarks that pin "nothing
// allocates in a steady frame". Link the object library tovani_alloc_counter:
// it replaces every global allocation function (plain, array, nothrow). Under
// AddressSanitizer the sanitizer's allocator stays in place and nothing is
// counted (Counting() is false), so tests skip their checks there.
#pragma once

namespace engine::testing {

// True when the replacements are in place.
bool Counting();

// Every allocation on any thread so far.
long AllocationCount();

// Counts the allocations and frees made on the calling thread while it lives
// (other threads, such as the audio thread, are not counted).
class HeapCountScope {
  public:
    HeapCountScope();
    ~HeapCountScope();
    HeapCountScope(const HeapCountScope&) = delete;
    HeapCountScope& operator=(const HeapCountScope&) = delete;

    long allocations() const;
    long frees() const;

  private:
    HeapCountScope* outer_;
    long allocations_ = 0;
    long frees_ = 0;
    friend void CountOnThisThread(bool allocation);
};

}  // namespace engine::testing
