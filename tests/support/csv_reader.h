// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A small RFC 4180 reader: fields, quoted or not, lines ended by CR LF.
inline std::vector<std::vector<std::string>> readCsv(std::string_view text)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    std::string field;
    // While this is set, commas and line ends are text of the field.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Tested before the closing quote, so that "a""b" gives a"b; the extra step of i
            // passes over the pair's second quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            line.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // An empty line yields one empty field. A CR or LF outside this pair stays in the
            // field.
            line.push_back(field);
            field.clear();
            lines.push_back(line);
            line.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text without a final CR LF still has its last line here: "a,b" gives two fields, "a," an "a"
    // and an empty one.
    if (!field.empty() || !line.empty()) {
        line.push_back(field);
        lines.push_back(line);
    }
    return lines;
}
