// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Puts one of the record's own texts (a title, a heading, a field's name, a
// word such as "линия", a verdict) into the language the student reads. The
// texts are Russian; without a wording they stay so. A stage's heading is
// asked for as "Ячейка %1", and its number replaces the %1 of the answer.
using LabWording = std::function<std::string(std::string_view)>;
