// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/big_count.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {
// Arithmetic on nonnegative integers kept as 64-bit limbs, lowest first. Zero is the empty vector
// and the top limb is never zero; isZero(), fitsIn64() and the defaulted equality rely on this, so
// operations that could leave zeros on top end in trim(). The 128-bit type holds intermediate
// products and dividends.
__extension__ typedef unsigned __int128 Wide;
}

BigCount::BigCount(std::uint64_t value)
{
    if (value != 0)
        m_limbs.push_back(value);
}

BigCount BigCount::fromLimbs(std::vector<Limb> limbs)
{
    BigCount count;
    count.m_limbs = std::move(limbs);
    count.trim();
    return count;
}

BigCount BigCount::powerOfTwo(int exponent)
{
    BigCount count;
    count.m_limbs.assign(static_cast<std::size_t>(exponent / 64) + 1, 0);
    // Exponent 70 gives two limbs, the upper one 2^6; the top limb is nonzero, so no trim is
    // needed.
    count.m_limbs.back() = Limb{ 1 } << (exponent % 64);
    return count;
}

double BigCount::log() const
{
    if (m_limbs.empty())
        return -std::numeric_limits<double>::infinity();
    // The top 64 significant bits as a double, and the power of two below them.
    const std::size_t top = m_limbs.size() - 1;
    const int lead = std::countl_zero(m_limbs[top]);
    Limb mantissa = m_limbs[top] << lead;
    // With lead 0 the shift below would be by 64, which is undefined for a 64-bit limb.
    if (lead != 0 && top > 0)
        mantissa |= m_limbs[top - 1] >> (64 - lead);
    const double exponent = static_cast<double>(64 * top) - lead;
    return std::log(static_cast<double>(mantissa)) + exponent * std::log(2.0);
}

std::string BigCount::toString() const
{
    if (m_limbs.empty())
        return "0";
    // Repeated division by 10^19, the largest power of ten below 2^64.
    constexpr Limb kChunk = 10'000'000'000'000'000'000ULL;
    std::vector<Limb> value = m_limbs;
    std::vector<Limb> chunks;
    while (!value.empty()) {
        Wide rest = 0;
        for (std::size_t i = value.size(); i-- > 0;) {
            const Wide current = (rest << 64) | value[i];
            // The remainder carried down is below kChunk, so each quotient fits one limb and the
            // cast loses nothing.
            value[i] = static_cast<Limb>(current / kChunk);
            rest = current % kChunk;
        }
        chunks.push_back(static_cast<Limb>(rest));
        while (!value.empty() && value.back() == 0)
            value.pop_back();
    }
    std::string text = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(chunks[i]);
        // Lower chunks keep their leading zeros: 10^19 + 5 splits into 5 and 1, and prints as 1,
        // eighteen zeros, 5.
        text += std::string(19 - part.size(), '0') + part;
    }
    return text;
}

BigCount &BigCount::operator+=(const BigCount &other)
{
    m_limbs.resize(std::max(m_limbs.size(), other.m_limbs.size()) + 1, 0);
    Limb carry = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const Limb add = i < other.m_limbs.size() ? other.m_limbs[i] : 0;
        const Limb sum = m_limbs[i] + add;
        const Limb carryOut = sum < add ? 1 : 0;
        m_limbs[i] = sum + carry;
        // At most one of the two additions wraps: a wrapped sum is at most 2^64 - 2, so adding the
        // carry cannot wrap it again.
        carry = carryOut | (m_limbs[i] < carry ? 1 : 0);
    }
    trim();
    return *this;
}

BigCount &BigCount::operator*=(std::uint64_t factor)
{
    Limb carry = 0;
    for (Limb &limb : m_limbs) {
        const Wide product = static_cast<Wide>(limb) * factor + carry;
        limb = static_cast<Limb>(product);
        carry = static_cast<Limb>(product >> 64);
    }
    if (carry != 0)
        m_limbs.push_back(carry);
    // A factor of 0 leaves only zero limbs, which must go for the value to equal zero.
    trim();
    return *this;
}

void BigCount::trim()
{
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}
