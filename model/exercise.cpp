// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exercise.h"

#include <algorithm>
#include <utility>

#include "model/code_catalogue.h"

// Carries an exercise from the choice of its code to the verdict on the received word. The pickers
// for m and t change the CodeState, then call CodeCatalogue::derive to bring g, nk and k into line
// with it. receive stores the word with its flips, finishDecoding stores the remainder, and
// decodingResult weighs both words and that remainder against what the code can correct.
void startNewExercise(Exercise &exercise)
{
    CodeState &code = exercise.code;
    code.m = 0;
    code.n = 0;
    code.k = 0;
    code.nk = 0;
    code.t = 0;
    code.dmin = 0;
    code.g.clear();
    exercise.info.clear();
    exercise.sent.clear();
    exercise.flips.clear();
    exercise.received.clear();
    exercise.remainder.clear();
}

namespace {

bool circuitsDraw(const CodeState &code)
{
    return code.nk <= kEvenCircuitMaxDegree && code.n <= GeneratorEntry::kMaxCircuitLength
            && code.k <= kMaxCircuitMessage;
}

} // namespace

int symbolsToEnter(const Exercise &exercise)
{
    return circuitsDraw(exercise.code) ? std::max(exercise.code.k, 0) : 0;
}

bool informationFitsCode(const Exercise &exercise)
{
    return static_cast<int>(exercise.info.size()) == exercise.code.k;
}

bool readyToEncode(const Exercise &exercise)
{
    // k > 0 is tested apart because an unset code has k = 0, which an empty information word would
    // fit.
    return !exercise.code.g.empty() && exercise.code.k > 0 && circuitsDraw(exercise.code)
            && informationFitsCode(exercise);
}

PickerValues pickM(CodeState &code, int m)
{
    CodeCatalogue::selectM(code, m);
    CodeCatalogue::derive(code);
    return { code.m, code.n };
}

std::optional<PickerValues> mPickerOpening(const CodeState &code)
{
    if (code.m == 0)
        return PickerValues{};
    return std::nullopt;
}

int mDigitsOffered(const CodeState &)
{
    return 5;
}

void closeMPicker(CodeState &code, PickerValues)
{
    // Comes first because derive chooses its row by the parity of dmin: 6 becomes 5, and g returns
    // to the plain code.
    CodeCatalogue::dropExtraRoot(code);
    CodeCatalogue::derive(code);
}

PickerValues pickT(CodeState &code, int t)
{
    CodeCatalogue::selectT(code, t);
    // Taken before derive, which puts a small field back to t = 1: with m = 3, picking 2 shows 2
    // and 5 while the state ends at 1 and 3.
    const PickerValues shown{ code.t, code.dmin };
    CodeCatalogue::derive(code);
    return shown;
}

std::optional<PickerValues> tPickerOpening(const CodeState &code)
{
    if (code.m == 0)
        return PickerValues{};
    if (code.m == 2 || code.m == 3)
        return PickerValues{ 1, 3 };
    return std::nullopt;
}

int tDigitsOffered(const CodeState &code)
{
    if (code.m == 0)
        return 0;
    return code.m == 2 || code.m == 3 ? 1 : 3;
}

void closeTPicker(CodeState &code, PickerValues shown)
{
    // Only the distances of t = 1, 2 and 3 are taken over; another value leaves dmin as it is.
    if (shown.consequence == 3 || shown.consequence == 5 || shown.consequence == 7)
        code.dmin = shown.consequence;
    CodeCatalogue::derive(code);
}

std::vector<int> flippedPositions(std::string_view sent, std::string_view received)
{
    std::vector<int> flips;
    // Symbols past the end of the sent word count as flips: 1011 sent and 10010 received give 2
    // and 4. Symbols missing from the received word count for nothing.
    for (std::size_t i = 0; i < received.size(); ++i)
        if (i >= sent.size() || received[i] != sent[i])
            flips.push_back(static_cast<int>(i));
    return flips;
}

BitString errorPattern(std::string_view sent, std::string_view received)
{
    BitString error(std::min(sent.size(), received.size()), '0');
    for (std::size_t i = 0; i < error.size(); ++i)
        if (sent[i] != received[i])
            error[i] = '1';
    return error;
}

void receive(Exercise &exercise, BitString word)
{
    // Compared before the move, which gives the word's contents away.
    exercise.flips = flippedPositions(exercise.sent, word);
    exercise.received = std::move(word);
}

void finishDecoding(Exercise &exercise, BitString stages)
{
    exercise.remainder = std::move(stages);
}

DecodingResult decodingResult(const Exercise &exercise)
{
    DecodingResult result;
    const CodeState &code = exercise.code;
    // With m unset the number comes from dmin: both 5 and 6 give 2.
    result.corrected = code.m == 0 && code.dmin > 0 ? (code.dmin - 1) / 2 : code.t;
    result.detectable = exercise.code.dmin - 1;
    result.channelErrors = static_cast<int>(flippedPositions(exercise.sent, exercise.received).size());
    const bool remainderSet = std::count(exercise.remainder.begin(), exercise.remainder.end(), '1') > 0;
    // Equal words win over any remainder. Otherwise a 1 in the remainder or few enough errors
    // gives AllDetected, so NotAllDetected needs more errors than the code corrects and no 1 in
    // the remainder.
    if (result.channelErrors == 0)
        result.verdict = Verdict::NoError;
    else if (remainderSet || result.channelErrors <= result.corrected)
        result.verdict = Verdict::AllDetected;
    else
        result.verdict = Verdict::NotAllDetected;
    return result;
}
