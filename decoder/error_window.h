#pragma once

#include "widgets/form.h"

class Windows;

// The error injection window of a decoder window.
class TForm11 : public Form {
    Q_OBJECT
public:
    explicit TForm11(Windows& windows);

private:
    Windows& m_windows;
};
