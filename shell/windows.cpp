#include "shell/windows.h"

// Out of line, so that the registry's virtual table has one home.
Windows::~Windows() = default;

std::optional<HelpPage> helpPageOf(WindowRole role)
{
    switch (role) {
    case WindowRole::Main:
    case WindowRole::Author:
        return HelpPage::About;
    case WindowRole::CodeSetup:
    case WindowRole::InfoEntry:
    case WindowRole::MPicker:
    case WindowRole::TPicker:
    case WindowRole::MinFunctionTable:
        return HelpPage::Code;
    case WindowRole::OddEncoder:
    case WindowRole::EvenEncoder:
        return HelpPage::Encoder;
    case WindowRole::OddDecoder:
    case WindowRole::EvenDecoder:
    case WindowRole::Errors:
    case WindowRole::Result:
        return HelpPage::Decoder;
    case WindowRole::Help:
        break;
    }
    return std::nullopt;
}
