// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "model/generator_entry.h"

// Generators a student may pick instead of typing one. The CRCs carry the
// names of the usual catalogues of CRCs (the name first, then the other names
// the same polynomial goes by there); the view says where each is used.
struct KnownGenerator
{
    const char *name;
    const char *alsoKnownAs; // "" when none
    const char *polynomial; // highest power first
    // The length the code is known at (the Golay and BCH codes); 0 for a CRC,
    // whose length is the message's.
    int length;
    // Too long for the circuits' two rows: the properties alone.
    bool propertiesOnly;
    // The longest burst of errors the code corrects wherever it stands, end
    // around too, for the codes made to correct bursts; 0 for the others.
    int correctedBurst;
};

std::span<const KnownGenerator> knownGenerators();

// Where g stands in that list, however the student wrote it (bits, terms or
// 0x); none for a generator not in it.
std::optional<std::size_t> knownGeneratorOf(GeneratorEntry::Polynomial g);

// Whether g at length n is the generator of one of the catalogue's BCH codes,
// narrow sense (roots α, α^2, ..., α^2t of the catalogue's field), plain or
// with the extra root 1, so that the Berlekamp–Massey view can take it.
struct CatalogueBch
{
    int m;
    int t;
    bool extraRoot;
    bool operator==(const CatalogueBch &) const = default;
};
std::optional<CatalogueBch> recogniseCatalogueBch(GeneratorEntry::Polynomial g, int n);
