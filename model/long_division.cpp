// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/long_division.h"

#include <algorithm>

namespace {

// Carries out polynomial division over GF(2) the way a shift register does, keeping the digits of
// each step for display. encoderDivision and decoderDivision prepare the dividend and the starting
// remainder; divide then runs the steps, each passing its partial remainder to the next. The
// finished LongDivision is only read afterwards: stepAtClock and registerAfterClock turn a clock
// into a step or register contents, and divisionLines lays out the part reached so far. A divisor
// of fewer than two digits gives a result without steps.
char xorDigits(char a, char b)
{
    return a == b ? '0' : '1';
}

// The steps of one division. `remainder` holds what the register holds
// before the first step; every step shifts it up by one column, takes in the
// next digit at the head or the tail, and takes g(x) away when the head is 1.
LongDivision divide(LongDivision::Entry entry, std::string_view dividend, std::string_view g,
                    int loadClocks, int steps, BitString remainder)
{
    LongDivision division;
    division.entry = entry;
    division.dividend = BitString(dividend);
    division.divisor = BitString(g);
    division.loadClocks = loadClocks;
    division.steps.reserve(static_cast<std::size_t>(steps));
    // nk() is computed from the divisor, so the divisor has to be set before this line.
    const int nk = division.nk();
    const BitString zeros(static_cast<std::size_t>(nk) + 1, '0');

    for (int i = 0; i < steps; ++i) {
        DivisionStep &step = division.steps.emplace_back();
        step.clock = loadClocks + i + 1;
        step.column = i;
        step.incomingColumn = entry == LongDivision::Entry::Head ? i : i + nk;
        // The appended '0' shifts the remainder up one power. For the decoder with g = 1011 and
        // received 1101001, the loaded 110 becomes 1100, the digit 1 of column 3 makes it 1101,
        // and taking away 1011 leaves 110.
        step.window = remainder + '0';
        const std::size_t place = entry == LongDivision::Entry::Head ? 0 : nk;
        step.window[place] = xorDigits(step.window[place], dividend[step.incomingColumn]);
        step.quotientDigit = digit(step.window[0]);
        step.subtracted = step.quotientDigit == 1 ? BitString(g) : zeros;
        step.remainder.resize(static_cast<std::size_t>(nk));
        // Digit 0 is left out: with a g that begins with 1 the subtraction has just cleared it,
        // and the remainder stays at nk digits.
        for (int d = 1; d <= nk; ++d)
            step.remainder[d - 1] = xorDigits(step.window[d], step.subtracted[d]);
        division.quotient += step.window[0];
        remainder = step.remainder;
    }
    division.remainder = remainder;
    return division;
}

// A divisor of degree 0 or none divides nothing a register could show.
LongDivision noDivision(std::string_view dividend, std::string_view g)
{
    LongDivision division;
    division.dividend = BitString(dividend);
    division.divisor = BitString(g);
    return division;
}

// The digits must not outnumber width, or the copy would start before the text. For example, 11 at
// width 3 becomes 011.
BitString rightAligned(std::string_view digits, int width)
{
    BitString text(static_cast<std::size_t>(width), '0');
    std::copy(digits.begin(), digits.end(), text.end() - static_cast<std::ptrdiff_t>(digits.size()));
    return text;
}

} // namespace

const DivisionStep *LongDivision::stepAtClock(int clock) const
{
    // With three load clocks, clock 4 gives index 0, while clocks 1 to 3 give negative indices and
    // so no step.
    const int index = clock - loadClocks - 1;
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return nullptr;
    return &steps[static_cast<std::size_t>(index)];
}

BitString LongDivision::registerAfterClock(int clock) const
{
    if (const DivisionStep *step = stepAtClock(clock))
        return step->remainder;
    if (clock <= 0)
        return BitString(static_cast<std::size_t>(nk()), '0');
    if (clock <= loadClocks)
        return rightAligned(std::string_view(dividend).substr(0, static_cast<std::size_t>(clock)),
                            nk());
    return remainder;
}

std::vector<DivisionLine> divisionLines(const LongDivision &division, int clocks)
{
    using Role = DivisionLine::Role;
    int done = 0;
    // Steps are stored in clock order, so the first one past the limit ends the count.
    while (done < static_cast<int>(division.steps.size())
           && division.steps[static_cast<std::size_t>(done)].clock <= clocks)
        ++done;
    std::vector<DivisionLine> lines;
    lines.reserve(2 + 3 * static_cast<std::size_t>(done));
    lines.push_back({ Role::Dividend, -1, 0, division.dividend });
    lines.push_back({ Role::Quotient, -1, division.nk(),
                      division.quotient.substr(0, static_cast<std::size_t>(done)) });
    for (int i = 0; i < done; ++i) {
        const DivisionStep &step = division.steps[static_cast<std::size_t>(i)];
        lines.push_back({ Role::Window, i, step.column, step.window });
        lines.push_back({ Role::Subtracted, i, step.column, step.subtracted });
        lines.push_back({ Role::Remainder, i, step.column + 1, step.remainder });
    }
    return lines;
}

LongDivision encoderDivision(std::string_view info, std::string_view g)
{
    if (g.size() < 2)
        return noDivision(info, g);
    const int nk = static_cast<int>(g.size()) - 1;
    // The zeros give the columns their right powers; divide reads just the information digits, one
    // per step.
    const BitString dividend = BitString(info) + BitString(static_cast<std::size_t>(nk), '0');
    return divide(LongDivision::Entry::Head, dividend, g, 0, static_cast<int>(info.size()),
                  BitString(static_cast<std::size_t>(nk), '0'));
}

LongDivision decoderDivision(std::string_view received, std::string_view g)
{
    if (g.size() < 2)
        return noDivision(received, g);
    const int nk = static_cast<int>(g.size()) - 1;
    const int length = static_cast<int>(received.size());
    // A word shorter than nk is loaded whole and leaves no steps; its remainder is the word padded
    // with zeros in front.
    const int loadClocks = std::min(nk, length);
    return divide(LongDivision::Entry::Tail, received, g, loadClocks, length - loadClocks,
                  rightAligned(received.substr(0, static_cast<std::size_t>(loadClocks)), nk));
}

BitString registerPolynomial(const std::vector<int> &stages)
{
    BitString text(stages.size(), '0');
    // Stage 0 goes to the last digit: stages {1, 1, 0} become 011. Each stage must be 0 or 1 to
    // give a valid digit.
    for (std::size_t j = 0; j < stages.size(); ++j)
        text[stages.size() - 1 - j] = static_cast<char>('0' + stages[j]);
    return text;
}
