#pragma once

#include "widgets/form.h"

class Windows;

// What tells the two encoder windows apart.
struct EncoderVariant {
    int clientWidth;
};

// The encoder window: the encoding circuit of the chosen code, stepped by hand.
class EncoderWindow : public Form {
    Q_OBJECT
public:
    EncoderWindow(Windows& windows, const EncoderVariant& variant);

protected:
    Windows& m_windows;
    const EncoderVariant& m_variant;
};

// For codes with an odd minimum distance.
class TForm8 : public EncoderWindow {
    Q_OBJECT
public:
    explicit TForm8(Windows& windows);
};

// For codes with the extra root 1 (even minimum distance).
class TForm8a : public EncoderWindow {
    Q_OBJECT
public:
    explicit TForm8a(Windows& windows);
};
