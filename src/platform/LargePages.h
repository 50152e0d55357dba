#pragma once

#include <cstddef>
#include <memory>

namespace vantor {

#if defined(__SANITIZE_ADDRESS__)
/// Under the address checker every buffer comes from the heap, where the checker watches its bounds.
inline constexpr bool isOnLargePages = false;
#else
inline constexpr bool isOnLargePages = true;
#endif

/// Memory for a large buffer, such as a screen's or a page's pixels, laid on the processor's large pages where the
/// system gives them on asking: drawn over every frame, a screen's worth of small pages would take thousands of the
/// processor's page entries, and their misses cost more than the pixels' own reads. Smaller buffers come from the heap.
void* allocateLarge(std::size_t bytes);
/// Gives back what `allocateLarge(bytes)` gave.
void freeLarge(void* memory, std::size_t bytes) noexcept;

/// For containers of pixels.
template <typename T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U>
    explicit LargePageAllocator(const LargePageAllocator<U>& /*other*/)
    {
    }
    T* allocate(std::size_t count) { return static_cast<T*>(allocateLarge(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { freeLarge(memory, count * sizeof(T)); }
    bool operator==(const LargePageAllocator& /*other*/) const = default;
};

/// An array of `count` pixels or such, left as they come, in memory from `allocateLarge`.
template <typename T>
class LargeArray {
public:
    explicit LargeArray(std::size_t count)
        : count(count)
        , memory(static_cast<T*>(allocateLarge(count * sizeof(T))), Free{count * sizeof(T)})
    {
    }
    T* get() const { return memory.get(); }
    T& operator[](std::size_t index) const { return memory[index]; }
    std::size_t size() const { return count; }

private:
    struct Free {
        std::size_t bytes = 0;
        void operator()(T* memory) const noexcept { freeLarge(memory, bytes); }
    };
    std::size_t count = 0;
    std::unique_ptr<T[], Free> memory;
};

} // namespace vantor
