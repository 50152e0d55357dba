#include "platform/LargePages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace vantor {

namespace {

constexpr std::size_t largePage = std::size_t{2} << 20;

std::size_t smallPage()
{
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

void* allocateLarge(std::size_t bytes)
{
    if (!isOnLargePages || bytes < largePage)
        return ::operator new(bytes);
    // Mapped with a large page's worth to spare, and cut down to a start on a large page's edge, so that every whole
    // large page of the buffer can be one.
    const std::size_t length = roundUp(bytes, smallPage());
    void* mapped = mmap(nullptr, length + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundUp(start, largePage);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::size_t after = start + length + largePage - (aligned + length); after > 0)
        munmap(reinterpret_cast<void*>(aligned + length), after);
    auto* memory = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: where the system has none to give, the buffer is as good on small pages.
    madvise(memory, length, MADV_HUGEPAGE);
#endif
    return memory;
}

void freeLarge(void* memory, std::size_t bytes) noexcept
{
    if (memory == nullptr)
        return;
    if (!isOnLargePages || bytes < largePage)
        return ::operator delete(memory);
    munmap(memory, roundUp(bytes, smallPage()));
}

} // namespace vantor
