#pragma once

#include "widgets/form.h"

class Windows;

// The result of a decoding run.
class TForm12 : public Form {
    Q_OBJECT
public:
    explicit TForm12(Windows& windows);

private:
    Windows& m_windows;
};
