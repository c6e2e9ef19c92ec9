#pragma once

#include "widgets/form.h"

class Windows;

// The entry of the information symbols, one symbol per press.
class TForm4 : public Form {
    Q_OBJECT
public:
    explicit TForm4(Windows& windows);

private:
    Windows& m_windows;
};
