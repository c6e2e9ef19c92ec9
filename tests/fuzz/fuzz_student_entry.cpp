// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer on everything else a student or a teacher types: the entries of
// practice (field elements, polynomials over the field, binary words,
// integers, lists of roots), their checks, and the variant number. The first
// byte chooses the reader and the field; the rest is the text. Any bytes are
// answered, a problem is placed within the text, and what is accepted lies
// within what the reader promises. Built with clang only (tests/CMakeLists.txt).

#include <cstdint>
#include <string_view>

#include "model/practice_check.h"
#include "model/practice_entry.h"
#include "model/typed_text.h"
#include "model/variant.h"

namespace {

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

int characters(std::string_view text)
{
    return static_cast<int>(typedCharacters(text).size());
}

template<typename T>
void requireSound(const Entry<T> &entry, std::string_view text)
{
    if (!entry.ok())
        require(entry.problem.position >= 0 && entry.problem.position <= characters(text));
}

void requireElement(GfElement element, const GaloisField &field)
{
    require(element >= 0 && element <= field.order());
}

void readElement(std::string_view text, const GaloisField &field)
{
    const Entry<GfElement> entry = parseFieldElement(text, field);
    requireSound(entry, text);
    if (entry.ok())
        requireElement(*entry.value, field);
}

void readPolynomial(std::string_view text, const GaloisField &field)
{
    const Entry<GfPolynomial> entry = parseFieldPolynomial(text, field);
    requireSound(entry, text);
    if (!entry.ok())
        return;
    for (GfElement coefficient : *entry.value)
        requireElement(coefficient, field);
    require(entry.value->empty() || entry.value->back() != 0);
}

void readWord(std::string_view text, int length)
{
    const Entry<BitString> entry = parseBinaryWord(text, length);
    requireSound(entry, text);
    if (!entry.ok())
        return;
    require(isBits(*entry.value));
    require(length < 0 || static_cast<int>(entry.value->size()) == length);
}

void readInteger(std::string_view text, int min, int max)
{
    const Entry<int> entry = parseInteger(text, min, max);
    requireSound(entry, text);
    if (entry.ok())
        require(*entry.value >= min && *entry.value <= max);
}

void readPieces(std::string_view text, const GaloisField &field)
{
    const int length = characters(text);
    for (const EntryPiece &piece : splitEntries(text)) {
        require(piece.text.data() >= text.data()
                && piece.text.data() + piece.text.size() <= text.data() + text.size());
        require(piece.offset >= 0 && piece.offset + characters(piece.text) <= length);
        readElement(piece.text, field);
    }
}

void readVariant(std::string_view text)
{
    const VariantNumberEntry entry = readVariantNumber(text);
    require(entry.number.has_value() == (entry.fault == VariantNumberEntry::Fault::None));
    if (entry.number)
        require(*entry.number >= Variant::kFirst && *entry.number <= Variant::kLast);
    else
        require(entry.column >= 0 && entry.column <= static_cast<int>(text.size()));
}

// A check answers Right, Wrong with its parts, or Malformed with a problem.
void requireSound(const CheckResult &result)
{
    if (result.verdict == CheckVerdict::Malformed)
        require(result.problem.has_value());
    if (result.verdict == CheckVerdict::Right)
        require(result.wrongParts.empty() && result.wrongTerms.empty());
}

void checkEntries(std::string_view text, const GaloisField &field)
{
    // The text serves as each entry of the check in turn, split at its first
    // comma where a check takes two.
    const std::size_t comma = text.find(',');
    const std::string_view first = text.substr(0, comma);
    const std::string_view second =
            comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const int m = field.degree();
    requireSound(checkRegisterEntry(first, second, RegisterState{ std::vector<int>(m, 1), 0 }));
    requireSound(checkDivisionStep(first, second, DivisionExpectation{ BitString(m, '1'), 1 }));
    requireSound(checkRoots(text, { field.alphaPower(1), field.alphaPower(3) }, field));
    requireSound(checkCorrectedWord(text, BitString(field.order(), '0')));
    requireSound(checkSyndromes({ first, second }, { field.alphaPower(2), 0 }, field));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto field = GaloisField::forDegree(GaloisField::kMinDegree + choice % 5);
    require(field.has_value());
    switch ((choice / 5) % 8) {
    case 0:
        readElement(text, *field);
        break;
    case 1:
        readPolynomial(text, *field);
        break;
    case 2:
        readWord(text, choice % 2 ? -1 : field->order());
        break;
    case 3:
        readInteger(text, choice % 2 ? 0 : -9999, 63);
        break;
    case 4:
        readPieces(text, *field);
        break;
    case 5:
        readVariant(text);
        break;
    default:
        checkEntries(text, *field);
        break;
    }
    return 0;
}
