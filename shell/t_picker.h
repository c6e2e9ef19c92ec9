#pragma once

#include "widgets/form.h"

class Windows;

// The t picker: a pop-up beside the code setup window.
class TForm6 : public Form {
    Q_OBJECT
public:
    explicit TForm6(Windows& windows);

private:
    Windows& m_windows;
};
