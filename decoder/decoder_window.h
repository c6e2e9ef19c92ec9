#pragma once

#include "widgets/form.h"

class Windows;

// What tells the two decoder windows apart.
struct DecoderVariant {
    int clientWidth;
};

// The decoder window: the division circuit fed with the received word.
class DecoderWindow : public Form {
    Q_OBJECT
public:
    DecoderWindow(Windows& windows, const DecoderVariant& variant);

protected:
    Windows& m_windows;
    const DecoderVariant& m_variant;
};

// For codes with an odd minimum distance.
class TForm9 : public DecoderWindow {
    Q_OBJECT
public:
    explicit TForm9(Windows& windows);
};

// For codes with the extra root 1 (even minimum distance).
class TForm9a : public DecoderWindow {
    Q_OBJECT
public:
    explicit TForm9a(Windows& windows);
};
