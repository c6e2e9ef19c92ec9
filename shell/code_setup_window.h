#pragma once

#include "widgets/form.h"

class Windows;

// The code setup window, where an exercise is prepared.
class TForm3 : public Form {
    Q_OBJECT
public:
    explicit TForm3(Windows& windows);

private:
    Windows& m_windows;
};
