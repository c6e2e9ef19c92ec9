// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/lab_wording.h"

// A wording of the model's tables in no language: each text is its number in
// angle brackets ("<12>"), so that a test sees which text the model put where.
// A stage's heading keeps the "%1" its number replaces.
inline std::string marked(LabText text)
{
    // Appended, as GCC 12 warns of a false overlap in "literal" + std::string.
    std::string marked(1, '<');
    marked += std::to_string(static_cast<int>(text));
    marked += text == LabText::Stage ? " %1>" : ">";
    return marked;
}

inline const LabWording kMarked = marked;
