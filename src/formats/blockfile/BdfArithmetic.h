#pragma once

#include <cstdint>

namespace pinsync {

// The diagram's coordinates and slot numbers are 32-bit signed integers. Sums, differences
// and products wrap around as a 32-bit register does, so huge positions, name widths or bus
// numbers give odd but fixed numbers instead of undefined behaviour; division truncates
// toward zero.
class Int32 {
public:
    constexpr Int32(std::int64_t value) noexcept // NOLINT: built from plain numbers on purpose
        : m_value(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)))
    {
    }

    constexpr std::int32_t Value() const noexcept { return m_value; }

    friend constexpr Int32 operator+(Int32 a, Int32 b) noexcept
    {
        return std::int64_t{a.m_value} + b.m_value;
    }
    friend constexpr Int32 operator-(Int32 a, Int32 b) noexcept
    {
        return std::int64_t{a.m_value} - b.m_value;
    }
    friend constexpr Int32 operator*(Int32 a, Int32 b) noexcept
    {
        return std::int64_t{a.m_value} * b.m_value;
    }
    // In 64 bits the one 32-bit overflow of division (-2^31 / -1) cannot happen; a zero
    // divisor gives 0 rather than a trap.
    friend constexpr Int32 operator/(Int32 a, Int32 b) noexcept
    {
        return b.m_value == 0 ? Int32(0) : Int32(std::int64_t{a.m_value} / b.m_value);
    }
    friend constexpr bool operator==(Int32 a, Int32 b) noexcept = default;

private:
    std::int32_t m_value;
};

constexpr Int32 Abs(Int32 a) noexcept
{
    return a.Value() < 0 ? Int32(0) - a : a;
}

} // namespace pinsync
