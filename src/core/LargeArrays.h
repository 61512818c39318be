#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace pinsync {

// Memory for the large arrays of a table: its columns' texts and row positions. An array of
// 2 MiB or more is aligned to 2 MiB and offered to the system's huge pages, so that a
// million-row table takes its memory in 2 MiB pages instead of 4 KiB ones (a tenth of a
// large load went to the page faults). Smaller arrays are allocated as usual.
void* AllocateLarge(std::size_t bytes, std::size_t alignment);
void FreeLarge(void* memory, std::size_t bytes, std::size_t alignment) noexcept;

// The allocator of a std::vector that may grow large.
template <typename T> struct LargeArrayAllocator {
    using value_type = T;

    LargeArrayAllocator() noexcept = default;
    template <typename U> LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        return static_cast<T*>(AllocateLarge(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept
    {
        FreeLarge(memory, count * sizeof(T), alignof(T));
    }

    template <typename U> bool operator==(const LargeArrayAllocator<U>&) const noexcept
    {
        return true;
    }
};

// An array of count units from AllocateLarge, freed by FreeLarge.
class LargeUnits {
public:
    explicit LargeUnits(std::size_t count)
        : m_units(
            static_cast<char16_t*>(AllocateLarge(count * sizeof(char16_t), alignof(char16_t)))),
          m_count(count)
    {
    }
    LargeUnits(LargeUnits&& other) noexcept
        : m_units(std::exchange(other.m_units, nullptr)), m_count(std::exchange(other.m_count, 0))
    {
    }
    LargeUnits& operator=(LargeUnits&& other) noexcept
    {
        std::swap(m_units, other.m_units);
        std::swap(m_count, other.m_count);
        return *this;
    }
    LargeUnits(const LargeUnits&) = delete;
    LargeUnits& operator=(const LargeUnits&) = delete;
    ~LargeUnits()
    {
        if (m_units != nullptr)
            FreeLarge(m_units, m_count * sizeof(char16_t), alignof(char16_t));
    }

    char16_t* get() const noexcept { return m_units; }

private:
    char16_t* m_units;
    std::size_t m_count;
};

} // namespace pinsync
