// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/parameter_picker.h"

#include <QPushButton>

#include "shell/pop_ups.h"
#include "frame/windows.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/panel.h"

// What tells the two pickers apart.
struct PickerVariant
{
    // Stored here and in the two fixed texts below is a plain char pointer, so a PickerVariant can
    // sit in a static constant; the constructor turns it into a QString.
    const char *name;
    const char *title;
    bool raisedTitle; // in the frame colour of an active window, raised
    int firstDigit;
    int digitCount;
    int digitWidth;
    // Only the first digitCount entries are read, so the t picker gives three and the rest stay
    // zero.
    int digitLefts[5];
    const char *valueText; // the labels under the digits
    const char *consequenceText;
    QRect returnGeometry;
    const char *returnCaption;
    // These four hooks are all the picker knows of its parameter. A member pointer is called on
    // the current session, as in (session.*pick)(digit).
    PickerValues (ExerciseSession::*pick)(int digit);
    // An empty result means the code forces nothing to show, and onShown leaves the labels alone.
    std::optional<PickerValues> (ExerciseSession::*opening)() const;
    // This is a count from firstDigit upwards, not the highest digit: 2 in the t picker offers 1
    // and 2, in the m picker 2 and 3.
    int (*digitsOffered)(const CodeState &code);
    void (ExerciseSession::*close)(PickerValues shown);
};

namespace {

// The frame colour of an active window on the desktop the pickers were drawn for.
const QColor kActiveBorder(180, 180, 180);

// The rows must fit this height: digits take 32 to 57, the labels 64 to 77 and the return button
// 88 to 113 of 118.
constexpr QSize kClientSize(250, 118);
constexpr int kDigitTop = 32;
constexpr int kDigitHeight = 25;

// Five buttons 30 wide with gaps of 20 end at 210 + 30 = 240, which leaves the same margin of 10
// on both sides.
const PickerVariant kMPicker{
    .name = "TForm5",
    .title = QT_TRANSLATE_NOOP("ParameterPicker", "Задайте \"m\""),
    .raisedTitle = true,
    .firstDigit = 2,
    .digitCount = 5,
    .digitWidth = 30,
    .digitLefts = { 10, 60, 110, 160, 210 },
    .valueText = "m = %1",
    .consequenceText = "n = %1",
    .returnGeometry = { 16, 88, 223, 25 },
    .returnCaption = QT_TRANSLATE_NOOP("ParameterPicker", "Возврат "),
    .pick = &ExerciseSession::pickM,
    .opening = &ExerciseSession::mPickerOpening,
    .digitsOffered = mDigitsOffered,
    .close = &ExerciseSession::closeMPicker,
};

const PickerVariant kTPicker{
    .name = "TForm6",
    .title = QT_TRANSLATE_NOOP("ParameterPicker", "Задайте \"t\""),
    .raisedTitle = false,
    .firstDigit = 1,
    .digitCount = 3,
    .digitWidth = 75,
    .digitLefts = { 8, 88, 168 },
    .valueText = "t = %1",
    .consequenceText = "d min = %1",
    .returnGeometry = { 8, 88, 233, 25 },
    .returnCaption = QT_TRANSLATE_NOOP("ParameterPicker", "Возврат"),
    .pick = &ExerciseSession::pickT,
    .opening = &ExerciseSession::tPickerOpening,
    .digitsOffered = tDigitsOffered,
    .close = &ExerciseSession::closeTPicker,
};

} // namespace

// The variant is held by reference, which works because both variants are constants that live as
// long as the program.
ParameterPicker::ParameterPicker(Windows &windows, Parameter parameter)
    : Form(QString(), kClientSize, FormBorder::None),
      m_windows(windows),
      m_variant(parameter == Parameter::M ? kMPicker : kTPicker)
{
    const PickerVariant &variant = m_variant;
    // QT_TRANSLATE_NOOP only marks the text; it is translated here. The context named in the mark
    // must stay the class name, or tr() finds no translation.
    const QString title = tr(variant.title);
    setObjectName(QString::fromLatin1(variant.name));
    usePopUpLook(*this, title);

    Panel *heading = makePanel(this, "Panel1", { 0, 0, kClientSize.width(), 25 }, title);
    if (variant.raisedTitle) {
        heading->setBevels(Panel::Bevel::Raised, Panel::Bevel::Raised);
        heading->setBackground(kActiveBorder);
    }
    setBold(heading);
    for (int i = 0; i < variant.digitCount; ++i) {
        const int digit = variant.firstDigit + i;
        // Names start at Button2 because Button1 is the return button. In the t picker digit 1 is
        // therefore Button2.
        QPushButton *button =
                makeButton(this, QStringLiteral("Button%1").arg(i + 2),
                           { variant.digitLefts[i], kDigitTop, variant.digitWidth, kDigitHeight },
                           QString::number(digit));
        // The digit is captured by value, since the loop's variable is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, digit] { pick(digit); });
        m_digits.push_back(button);
    }
    m_valueLabel = makeValueLabel(this, "Label1", { 0, 64, 125, 13 },
                                  QString::fromUtf8(variant.valueText).arg(0));
    m_consequenceLabel = makeValueLabel(this, "Label2", { 126, 64, 125, 13 },
                                        QString::fromUtf8(variant.consequenceText).arg(0));
    QPushButton *returnButton =
            makeButton(this, "Button1", variant.returnGeometry, tr(variant.returnCaption));
    connect(returnButton, &QPushButton::clicked, this, &ParameterPicker::leave);

    // A digit key picks like its button; "Возврат" has the focus whenever the
    // picker opens, so Enter leaves, and so does Escape.
    for (int i = 0; i < variant.digitCount; ++i)
        bindKey(Qt::Key(Qt::Key_0 + variant.firstDigit + i), m_digits[i]);
    bindKey(Qt::Key_Escape, returnButton);
    setFirstFocus(returnButton);
}

// Only the digits the code allows are offered. The labels may show what the
// code forces, but the code changes only by a pick or on closing.
void ParameterPicker::onShown()
{
    // The state is read again at each showing, because the code may have changed since the last
    // one.
    const CodeState &code = m_windows.session().code();
    const int offered = m_variant.digitsOffered(code);
    for (int i = 0; i < m_variant.digitCount; ++i)
        m_digits[i]->setEnabled(i < offered);
    if (const auto opening = (m_windows.session().*m_variant.opening)())
        showValues(*opening);
}

// The session applies the digit and returns the values that result, so the labels show its answer
// and not merely the digit pressed.
void ParameterPicker::pick(int digit)
{
    showValues((m_windows.session().*m_variant.pick)(digit));
}

// Labels and m_shown change together only here; onClosed hands over m_shown, so it must never
// differ from what a pick or an opening last showed.
void ParameterPicker::showValues(PickerValues values)
{
    m_shown = values;
    m_valueLabel->setText(QString::fromUtf8(m_variant.valueText).arg(values.value));
    m_consequenceLabel->setText(QString::fromUtf8(m_variant.consequenceText).arg(values.consequence));
}

// Storing is left to onClosed, so this only has to close the window.
void ParameterPicker::leave()
{
    close();
}

void ParameterPicker::onClosed()
{
    (m_windows.session().*m_variant.close)(m_shown);
}
