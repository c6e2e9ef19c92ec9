// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/generator_entry.h"

#include <bit>
#include <vector>

#include "model/typed_text.h"

namespace GeneratorEntry {

namespace {

// Turns typed text into a polynomial over GF(2) packed in one 64-bit word, or into a fault with
// its place. Reader splits the text into symbols once, and its parse() picks the hexadecimal,
// binary or term reader by looking ahead at them. The reader chosen stops with fault() at the
// first symbol it cannot accept, or hands the finished word to whole() for the checks that need
// every coefficient. The positions passed between these methods are symbol indexes, turned back
// into bytes of the text only in fault().
int hexDigit(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

class Reader
{
public:
    // Only a view of the text is kept, so the text must outlive the Reader; the free parse() below
    // builds and uses one within a single expression.
    Reader(std::string_view text) : m_text(text), m_symbols(typedCharacters(text)) { }

    Result parse()
    {
        std::size_t first = 0;
        while (first < m_symbols.size() && isTypedSpace(m_symbols[first].code))
            ++first;
        // For three spaces the position is 3, just past the last symbol, so no character is
        // reported.
        if (first == m_symbols.size())
            return fault(Fault::Empty, m_symbols.size());
        // Tested before the other forms: isBinary() turns down any x, so "0x107" would go to
        // terms(), which would read the term 0 and fault at the x.
        if (isHexPrefix(first))
            return hexadecimal(first + 2);
        if (isBinary(first))
            return binary(first);
        return terms(first);
    }

private:
    // The index counts symbols, and the symbol's offset and length cut its bytes out of the text.
    // An index equal to the symbol count is allowed and leaves the character empty.
    Result fault(Fault kind, std::size_t index) const
    {
        Result result;
        result.fault = kind;
        result.position = static_cast<int>(index);
        if (index < m_symbols.size())
            result.character =
                    std::string(m_text.substr(m_symbols[index].offset, m_symbols[index].length));
        return result;
    }

    // Past the end it gives 0, which equals none of the characters the callers compare with, so
    // they can look ahead without checking bounds.
    char32_t at(std::size_t index) const
    {
        return index < m_symbols.size() ? m_symbols[index].code : 0;
    }

    std::size_t skipSpaces(std::size_t index) const
    {
        while (index < m_symbols.size() && isTypedSpace(m_symbols[index].code))
            ++index;
        return index;
    }

    bool isHexPrefix(std::size_t index) const
    {
        return at(index) == '0' && (at(index + 1) == 'x' || at(index + 1) == 'X');
    }

    // Binary unless a symbol of a term is there: then "1002" is a binary
    // entry with a wrong digit, not a term 1 followed by a stray 0.
    bool isBinary(std::size_t index) const
    {
        for (; index < m_symbols.size(); ++index) {
            const char32_t c = m_symbols[index].code;
            if (c == 'x' || c == 'X' || c == '+' || c == '^' || superscriptDigit(c) >= 0)
                return false;
        }
        return true;
    }

    // The checks of the whole polynomial, once every symbol has been read.
    static Result whole(Polynomial polynomial)
    {
        // The polynomial is stored even when a fault is set, and the position stays -1. Zero has
        // to be tested before the lowest bit, since its lowest bit is 0 too.
        Result result;
        result.polynomial = polynomial;
        if (polynomial == 0)
            result.fault = Fault::ZeroPolynomial;
        else if (polynomial == 1)
            result.fault = Fault::DegreeZero;
        else if ((polynomial & 1) == 0)
            result.fault = Fault::ZeroConstantTerm;
        return result;
    }

    // Each digit shifts the word left and enters at the bottom: "1011" goes through 1, 2, 5 and
    // 11, which is x^3 + x + 1.
    Result binary(std::size_t index) const
    {
        Polynomial polynomial = 0;
        int digits = 0; // after the leading zeros
        for (; index < m_symbols.size(); ++index) {
            const char32_t c = m_symbols[index].code;
            if (c != '0' && c != '1' && !isTypedSpace(c))
                return fault(Fault::NotATerm, index);
            // Leading zeros are not counted, so padding cannot reach the degree limit. An entry of
            // zeros alone leaves 0 for whole() to report.
            if (isTypedSpace(c) || (c == '0' && digits == 0))
                continue;
            // The degree is one less than the count of digits, so 33 digits still fit degree 32
            // and the 34th is refused.
            if (digits == kMaxDegree + 1)
                return fault(Fault::DegreeAboveLimit, index);
            polynomial = (polynomial << 1) | (c == '1' ? 1 : 0);
            ++digits;
        }
        return whole(polynomial);
    }

    // Starts after the prefix and takes four coefficients per digit: "0x107" goes through 1, 0x10
    // and 0x107, which is x^8 + x^2 + x + 1.
    Result hexadecimal(std::size_t index) const
    {
        Polynomial polynomial = 0;
        bool any = false;
        for (; index < m_symbols.size(); ++index) {
            const char32_t c = m_symbols[index].code;
            if (isTypedSpace(c))
                continue;
            const int value = hexDigit(c);
            if (value < 0)
                return fault(Fault::NotATerm, index);
            any = true;
            // Checked before the shift, so that nothing falls off the word.
            if (polynomial >> (kMaxDegree + 1 - 4) != 0)
                return fault(Fault::DegreeAboveLimit, index);
            polynomial = (polynomial << 4) | static_cast<Polynomial>(value);
            if (polynomial >> (kMaxDegree + 1) != 0)
                return fault(Fault::DegreeAboveLimit, index);
        }
        // A bare "0x" faults at the end of the entry, which keeps it apart from "0x0", a zero
        // polynomial.
        if (!any)
            return fault(Fault::NotATerm, index);
        return whole(polynomial);
    }

    // term (+ term)*, where a term is 1, 0, x, x^d, xd or x followed by
    // superscript digits; spaces anywhere between symbols.
    Result terms(std::size_t index) const
    {
        Polynomial polynomial = 0;
        for (;;) {
            index = skipSpaces(index);
            // Faults of a whole term, a repeated power or too high a degree, point at its first
            // symbol; a wrong character is pointed at itself.
            const std::size_t start = index;
            int power = -1; // -1: the term 0
            const char32_t c = at(index);
            if (c == '1' || c == '0') {
                power = c == '1' ? 0 : -1;
                ++index;
            } else if (c == 'x' || c == 'X') {
                ++index;
                // "x^ 8" and "x ^8" are read, "x 8" is not: without the caret
                // the digits follow the x at once.
                const std::size_t next = skipSpaces(index);
                const bool caret = at(next) == '^';
                if (caret)
                    index = skipSpaces(next + 1);
                int value = 0;
                int digits = 0;
                bool superscript = false;
                for (;; ++index) {
                    int d = -1;
                    // Plain and superscript digits do not mix in one exponent: in "x2³" the
                    // exponent ends at 2, and the ³ is then refused because it is not a plus.
                    if (at(index) >= '0' && at(index) <= '9' && !superscript)
                        d = static_cast<int>(at(index) - '0');
                    else if (superscriptDigit(at(index)) >= 0 && (digits == 0 || superscript)) {
                        d = superscriptDigit(at(index));
                        superscript = true;
                    }
                    if (d < 0)
                        break;
                    // Tested before the multiplication, so value is at most 32 going in and 329
                    // coming out, and a long run of digits cannot overflow it.
                    if (value > kMaxDegree)
                        return fault(Fault::DegreeAboveLimit, start);
                    value = value * 10 + d;
                    ++digits;
                }
                // A lone x has power 1, but after a caret at least one digit is required.
                if (digits == 0) {
                    if (caret)
                        return fault(Fault::NotATerm, index);
                    value = 1;
                }
                // The test inside the loop runs only when another digit follows, so "x^33" is
                // caught here.
                if (value > kMaxDegree)
                    return fault(Fault::DegreeAboveLimit, start);
                power = value;
            } else {
                return fault(Fault::NotATerm, index);
            }
            if (power >= 0) {
                const Polynomial term = Polynomial{ 1 } << power;
                // The word doubles as the record of powers already read. A term 0 sets no bit, so
                // it may be repeated.
                if (polynomial & term)
                    return fault(Fault::RepeatedTerm, start);
                polynomial |= term;
            }
            index = skipSpaces(index);
            // The entry may end only after a term: "x +" goes round again and faults at the end,
            // where a term was due.
            if (index == m_symbols.size())
                return whole(polynomial);
            if (at(index) != '+')
                return fault(Fault::NotATerm, index);
            ++index;
        }
    }

    std::string_view m_text;
    std::vector<TypedCharacter> m_symbols;
};

} // namespace

// For 0x107 there are 55 leading zero bits, so the degree is 8. After a fault() the polynomial is
// still 0 and the result is -1.
int Result::degree() const
{
    return polynomial == 0 ? -1 : 63 - std::countl_zero(polynomial);
}

Result parse(std::string_view text)
{
    return Reader(text).parse();
}

std::string toBits(Polynomial polynomial)
{
    // Zero has no highest set bit to start from; the loop would not run and the text would be
    // empty.
    if (polynomial == 0)
        return "0";
    std::string bits;
    for (int i = 63 - std::countl_zero(polynomial); i >= 0; --i)
        bits += ((polynomial >> i) & 1) ? '1' : '0';
    return bits;
}

LengthFault checkLength(int degree, int n, int limit)
{
    // With degree 8, n = 8 is refused and n = 9 leaves one information symbol. The limit itself is
    // still allowed.
    if (n <= degree)
        return LengthFault::NotAboveDegree;
    if (n > limit)
        return LengthFault::AboveLimit;
    return LengthFault::None;
}

} // namespace GeneratorEntry
