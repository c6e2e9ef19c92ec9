// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer on the entry of g(x): any bytes are answered, and what is accepted
// is a generator within the limits. Built with clang only (tests/CMakeLists.txt).

#include <cstdint>
#include <string_view>

#include "model/generator_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const GeneratorEntry::Result result =
            GeneratorEntry::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (result.ok()
        && (result.degree() < 1 || result.degree() > GeneratorEntry::kMaxDegree
            || (result.polynomial & 1) == 0))
        __builtin_trap();
    if (!result.ok() && (result.position < -1 || result.position > static_cast<int>(size)))
        __builtin_trap();
    return 0;
}
