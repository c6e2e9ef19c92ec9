// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/bit_string.h"
#include "model/code_state.h"
#include "model/generator_entry.h"

// The two circuits of each kind: the plain code has an odd minimum distance,
// the code with the extra root 1 an even one.
enum class Parity { Odd, Even };

// The most check symbols each kind of circuit window draws: a register of nk
// stages is a strip of 2 nk + 2 tiles, in two rows of 38 and of 40 places.
// The words are at most GeneratorEntry::kMaxCircuitLength long.
// The information entry and the encoder show at most the 57 information
// symbols of the catalogue's longest code.
inline constexpr int kOddCircuitMaxDegree = 18;
inline constexpr int kEvenCircuitMaxDegree = 19;
inline constexpr int kMaxCircuitMessage = 57;

// One exercise as the student works it through: the chosen code, the word
// entered, the word the encoder sent, the symbols flipped on the way and the
// word the decoder took in, and what the decoder's register held at the end.
// There is one for the whole program, held by the exercise session, which
// alone changes it; the windows and every view of the exercise read it there.
struct Exercise
{
    CodeState code;
    BitString info; // the information symbols, first symbol first
    BitString sent; // the redundant sequence the encoder sent
    std::vector<int> flips; // positions (from 0) where `received` differs from `sent`, ascending
    BitString received; // the word the decoder is fed with
    BitString remainder; // the decoder's stages after its run, stage 0 first; empty before

    // A code of one's own of 19 check symbols goes to the even window whatever
    // its distance: only that wider window holds 19 stages in its two rows.
    Parity parity() const
    {
        return code.dmin % 2 == 0 || code.nk > kOddCircuitMaxDegree ? Parity::Even : Parity::Odd;
    }
    // The code carries the extra root 1: its distance is even.
    bool hasExtraRoot() const { return code.dmin > 0 && code.dmin % 2 == 0; }
};

// Every exercise starts from scratch: no code, no words. The minimal functions
// stay, since nothing shows them until a new code sets them again.
void startNewExercise(Exercise &exercise);

// --- Setting up the code ---------------------------------------------------

// The symbols the information entry takes: k, none while the code has no
// positive k (the extra root kept on a field too small for it) or the
// circuits cannot run it (a code of one's own too long for them).
int symbolsToEnter(const Exercise &exercise);

// The information word has exactly the k symbols of the code.
bool informationFitsCode(const Exercise &exercise);

// Whether the setup window may go on to the encoder: a code is derived (its
// generator known), it has information symbols at all (k > 0), the circuits
// can draw it, and the information word fits it.
bool readyToEncode(const Exercise &exercise);

// The two values a picker shows under its digits: the parameter and what
// follows from it, m and n for the m picker, t and d min for the t picker.
struct PickerValues
{
    int value = 0;
    int consequence = 0;

    bool operator==(const PickerValues &) const = default;
};

// Each pick and each closing derives the code at once (CodeCatalogue::derive),
// so the code is never left half chosen.
//
// The m picker. A digit picks m (2..6) and with it n. On opening it shows 0 and
// 0 while no m is set, else the last pick stays, even from an earlier
// exercise. Closing it drops the extra root: the code goes back to the plain
// one of the m just picked.
PickerValues pickM(CodeState &code, int m);
std::optional<PickerValues> mPickerOpening(const CodeState &code);
int mDigitsOffered(const CodeState &code); // all five, always
void closeMPicker(CodeState &code, PickerValues shown);

// The t picker. A digit picks t (1..3) and with it d min = 2t + 1. The digits
// offered follow m: none while no m is set, only 1 for the small fields (m of
// 2 or 3), all three above. On opening it shows 0 and 0 without an m and t = 1,
// d min = 3 for a small field, without changing the code; else the last pick
// stays. Closing it puts back the odd distance it shows, which also drops the
// extra root; a picker that shows no distance stores nothing.
PickerValues pickT(CodeState &code, int t);
std::optional<PickerValues> tPickerOpening(const CodeState &code);
int tDigitsOffered(const CodeState &code);
void closeTPicker(CodeState &code, PickerValues shown);

// --- Decoding ----------------------------------------------------------------

// The positions (from 0) where `received` differs from `sent`; a symbol beyond
// the end of `sent` differs.
std::vector<int> flippedPositions(std::string_view sent, std::string_view received);

// The error word e that turns `sent` into `received` (words of one length):
// 1 where they differ.
BitString errorPattern(std::string_view sent, std::string_view received);

// The decoder takes `word` in: it becomes the received word, with the flips
// that make it from the sent word.
void receive(Exercise &exercise, BitString word);

// The decoder's run has ended with its stages holding `stages` (stage 0 first,
// each 0 or 1).
void finishDecoding(Exercise &exercise, BitString stages);

// What the result window says.
enum class Verdict {
    NoError, // nothing was flipped
    AllDetected, // the remainder is not zero: the errors were seen
    NotAllDetected, // a zero remainder although symbols were flipped: another code word
};

struct DecodingResult
{
    // The multiplicity of the error the code corrects: t, and for a code of
    // one's own (no field, t = 0) the (d min - 1) / 2 its true distance gives.
    int corrected = 0;
    int channelErrors = 0; // symbols flipped in the channel
    int detectable = 0; // the multiplicity of the error it detects, dmin - 1
    Verdict verdict = Verdict::NoError;
};

// The result of the exercise's decoding: no flip, no error; a remainder with a
// 1, or no more flips than the code corrects, every error detected; else the
// flips went unnoticed.
DecodingResult decodingResult(const Exercise &exercise);
