#pragma once

#include "widgets/form.h"

class Windows;

// The table of minimal functions in octal.
class TForm7 : public Form {
    Q_OBJECT
public:
    explicit TForm7(Windows& windows);

private:
    Windows& m_windows;
};
