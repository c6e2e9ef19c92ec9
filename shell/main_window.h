#pragma once

#include "widgets/form.h"

class Windows;

// The main window: the start screen of the program, where every exercise begins and ends.
class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(Windows& windows);

private:
    Windows& m_windows;
};
