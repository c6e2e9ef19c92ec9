#pragma once

#include "widgets/form.h"

class Windows;

// The author dialog, opened modally from the main window.
class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(Windows& windows);

private:
    Windows& m_windows;
};
