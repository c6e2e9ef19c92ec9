#pragma once

#include "widgets/form.h"

class Windows;

// The m picker: a pop-up beside the code setup window.
class TForm5 : public Form {
    Q_OBJECT
public:
    explicit TForm5(Windows& windows);

private:
    Windows& m_windows;
};
