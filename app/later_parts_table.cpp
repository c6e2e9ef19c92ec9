// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/later_parts.h"

#include "analysis/code_properties_window.h"
#include "protocol/answer_key_report.h"

// Fills the table with plain function pointers. The lambda captures nothing, so it converts to
// one, and it returns the new window as its base Form.
LaterParts laterPartsTable()
{
    return {
        .codePropertiesWindow = [](Windows &windows) -> std::unique_ptr<Form> {
            return std::make_unique<CodePropertiesWindow>(windows);
        },
        .saveLabRecordAs = &saveLabRecordAs,
        .printLabRecord = &printLabRecord,
        .writeAnswerKey = &writeAnswerKey,
    };
}
