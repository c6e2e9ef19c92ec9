// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/bit_string.h"

// The long division of polynomials over GF(2) that a circuit's register
// carries out, written out step by step as on paper: the dividend, under it
// for every step the number the step works on, the multiple of g(x) taken
// away (g(x) itself or zeros), and the partial remainder left; then the
// quotient and the remainder. Every text is highest power first.
//
// Columns count the digits of the dividend from 0 at the left; the digit in
// column c is the coefficient of x^(L-1-c) for a dividend of L digits. Step i
// (from 0) works on the nk + 1 columns i .. i + nk and leaves its remainder in
// columns i + 1 .. i + nk.
//
// How a digit of the dividend joins the work depends on the circuit, and makes
// every partial remainder equal to the register after the clock of its step:
// - the decoder divides r(x) as on paper: its first nk clocks only take in the
//   first nk digits, and from then on each clock brings the next digit down to
//   the tail of the remainder and is one step;
// - the encoder divides x^nk·i(x) taking each information digit in at the head
//   of the remainder, which is how multiplying by x^nk while dividing works:
//   clock i + 1 is step i, and the nk zeros of x^nk never need bringing down.
// Both give the quotient and remainder of the division on paper.
struct DivisionStep
{
    int clock = 0; // after this clock the register holds `remainder`
    int column = 0; // the column of the step's first digit
    int incomingColumn = 0; // the column of the dividend digit this step takes in
    BitString window; // nk + 1 digits: the previous remainder with the digit taken in
    int quotientDigit = 0; // the first digit of the window
    BitString subtracted; // g(x) when the quotient digit is 1, otherwise nk + 1 zeros
    BitString remainder; // nk digits: window minus subtracted, without its first digit

    bool operator==(const DivisionStep &) const = default;
};

struct LongDivision
{
    enum class Entry {
        Head, // the encoder: a digit enters at the first digit of the window
        Tail, // the decoder: a digit is brought down to the last digit of the window
    };
    Entry entry = Entry::Tail;
    BitString dividend;
    BitString divisor;
    int loadClocks = 0; // clocks before the first step, in which the register only takes in digits
    std::vector<DivisionStep> steps;
    BitString quotient; // one digit per step, leading zeros kept; empty without steps
    BitString remainder; // nk digits

    int nk() const { return std::max(0, static_cast<int>(divisor.size()) - 1); }
    // The power of x that column `column` of the dividend stands for.
    int powerOfColumn(int column) const { return static_cast<int>(dividend.size()) - 1 - column; }
    // The step whose remainder the register holds after clock `clock`; none
    // before the first step's clock, or past the last.
    const DivisionStep *stepAtClock(int clock) const;
    // What the division says the register holds after clock `clock` (0: before
    // the first clock), nk digits: the partial remainder of its step; during
    // the load clocks, the digits taken in so far; after the last step, the
    // remainder (the encoder's pushes, which only empty the register, are no
    // part of the division).
    BitString registerAfterClock(int clock) const;
};

// One line of the division as it is written out after some clocks: its digits
// start under column `firstColumn` of the dividend.
struct DivisionLine
{
    enum class Role {
        Dividend,
        Quotient, // quotient digit i stands over the last column of step i's window
        Window, // the digits a step works on
        Subtracted, // the multiple of g(x) a step takes away
        Remainder, // the partial remainder a step leaves
    };
    Role role = Role::Dividend;
    int step = -1; // the step of a window, multiple or remainder, from 0
    int firstColumn = 0;
    BitString digits;

    bool operator==(const DivisionLine &) const = default;
};

// The division as far as `clocks` clocks have carried it: the dividend, the
// quotient digits found so far, and the window, multiple and remainder of
// every step done, in the order they are written.
std::vector<DivisionLine> divisionLines(const LongDivision &division, int clocks);

// x^nk·i(x) divided by g(x), for the information word `info` (first symbol
// first, the coefficient of the highest power) and g(x) of degree nk >= 1; a
// g(x) of degree 0, or none, gives a division without steps.
LongDivision encoderDivision(std::string_view info, std::string_view g);

// The received word r(x) (first symbol first) divided by g(x) of degree nk >= 1;
// as above for any other g(x).
LongDivision decoderDivision(std::string_view received, std::string_view g);

// The register's stages (stage j the coefficient of x^j) as a polynomial of
// nk digits, highest power first, the way the division writes it.
BitString registerPolynomial(const std::vector<int> &stages);
