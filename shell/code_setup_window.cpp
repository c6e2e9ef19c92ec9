// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/code_setup_window.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "model/code_catalogue.h"
#include "frame/qt_text.h"
#include "frame/window_offers.h"
#include "frame/windows.h"
#include "widgets/accessibility.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/label.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"
#include "widgets/static_text.h"

namespace {

// The captions were laid out for a narrower font; the longest of them,
// "Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :", fits its panel only a
// little condensed.
constexpr int kCaptionStretch = 95;

// Takes the font by value, so the widget it came from is untouched until the caller sets the
// result back. The stretch is a percentage of the normal width: 95 makes the letters 5 % narrower
// and leaves family, size and weight alone.
QFont condensed(QFont font)
{
    font.setStretch(kCaptionStretch);
    return font;
}

// Where the pickers, the table and the entry window appear beside this window.
const QPoint kPickerOffset(75, 50);
// Also the place of the dialog for a code of one's own.
const QPoint kEntryOffset(20, 40);

QString number(int value)
{
    return QString::number(value);
}

// The generator row's caption, naming the minimal functions whose product is g(x).
QString generatorCaption(int factors)
{
    // The count is that of the odd minimal functions taken from m1 on: 2 means m1 and m3, 3 means
    // m1, m3 and m5.
    switch (factors) {
    case 1:
        return CodeSetupWindow::tr("Генераторный многочлен g(x)=m1(x) :");
    case 2:
        return CodeSetupWindow::tr("Генераторный многочлен g(x)=m1(x)*m3(x) :");
    case 3:
        return CodeSetupWindow::tr("Генераторный многочлен g(x)=m1(x)*m3(x)*m5(x) :");
    }
    // Any other count gets the caption without a product. The constructor and showOwnCode pass 0
    // on purpose to reach it.
    return CodeSetupWindow::tr("Генераторный многочлен g(x) :");
}

// A caption of the left column: left-aligned, silver for the first four rows.
Panel *makeCaptionPanel(QWidget *parent, const QString &name, QRect geometry,
                        const QString &caption, bool silver)
{
    Panel *panel = makePanel(parent, name, geometry, caption);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The stretch is applied to the panel's own font, after makePanel has made the panel, so
    // whatever font it starts with is kept.
    panel->setFont(condensed(panel->font()));
    if (silver)
        panel->setBackground(kSilver);
    return panel;
}

// A section heading: centred, blue, bold and underlined.
Label *makeHeading(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    Label *label = makeLabel(parent, name, geometry, caption);
    label->setAlignment(Qt::AlignCenter);
    label->setFontColour(Qt::blue);
    // The font is changed on a copy and set back, so that family and size stay as makeLabel left
    // them.
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// The bordered name in front of a minimal function's value panel. The box is just 33 pixels wide,
// hence the condensed font and the indent of zero.
StaticText *makeFunctionName(QWidget *parent, const QString &name, QRect geometry, const QString &caption)
{
    StaticText *staticText =
            makeStaticText(parent, name, geometry, StaticText::Border::Single, caption);
    // The caption brings its own leading space.
    staticText->setIndent(0);
    staticText->setFont(condensed(staticText->font()));
    return staticText;
}

} // namespace

// Lays the controls out at fixed coordinates, then wires hover texts, clicks and session signals.
// The panel pointers have no initialisers in the header, so each must be assigned here before
// anything below uses it. The value panels start empty; onShown and onActivated fill them from the
// session.
CodeSetupWindow::CodeSetupWindow(Windows &windows)
    : Form(tr("Задание циклического кода"), QSize(399, 284), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm3"));
    m_statusLine = makePanel(this, "Panel1", { 0, 0, 400, 25 });
    m_statusLine->setBevels(Panel::Bevel::Lowered, Panel::Bevel::Raised);
    makeHeading(this, "Label1", { 0, 24, 400, 13 }, tr("Параметры кода"));
    makeCaptionPanel(this, "Panel2", { 0, 40, 250, 15 }, tr("Расширение поля  (m)  :"), true);
    m_mValue = makePanel(this, "Panel3", { 250, 40, 148, 15 }, QString(),
                         tr("Задайте степень многочлена (m), задающего расширение поля GF(P)"));
    // The hand marks a panel that answers a click like the button for the same value. The m, t and
    // information panels have it from the start; d min gets its hand later, in dminHovered.
    m_mValue->setHandPointer(true);
    makeCaptionPanel(this, "Panel4", { 0, 55, 250, 15 }, tr("Количество символов в коде (n) :"), true);
    m_nValue = makePanel(this, "Panel5", { 250, 55, 148, 15 });
    makeCaptionPanel(this, "Panel6", { 0, 70, 250, 15 }, tr("Кратность исправляемой ошибки (t) :"),
                     true);
    m_tValue = makePanel(this, "Panel7", { 250, 70, 148, 15 }, QString(),
                         tr("Задайте кратность ошибки"));
    m_tValue->setHandPointer(true);
    makeCaptionPanel(this, "Panel8", { 0, 85, 250, 15 }, QStringLiteral("d min :"), true);
    m_dminValue = makePanel(this, "Panel9", { 250, 85, 148, 15 }, QString(),
                            tr("Щёлкните, чтобы добавить или убрать корень 1"));
    // Kept as a member, unlike the other captions, because its text changes with the number of
    // factors in g(x).
    m_generatorCaption =
            makeCaptionPanel(this, "Panel10", { 0, 100, 250, 15 }, generatorCaption(0), false);
    m_generatorValue = makePanel(this, "Panel11", { 250, 100, 148, 15 });
    makeCaptionPanel(this, "Panel12", { 0, 115, 250, 15 },
                     tr("Проверочные символы (степень g(x))  (n-k) :"), false);
    m_nkValue = makePanel(this, "Panel13", { 250, 115, 148, 15 });
    makeCaptionPanel(this, "Panel14", { 0, 130, 250, 15 },
                     tr("Количество информационных символов (k) :"), false);
    m_kValue = makePanel(this, "Panel15", { 250, 130, 148, 15 });
    makeHeading(this, "Label2", { 0, 144, 401, 13 }, tr("Минимальные функции"));
    makeFunctionName(this, "StaticText1", { 0, 160, 33, 17 }, QStringLiteral(" m1(x)"));
    m_m1Value = makePanel(this, "Panel16", { 35, 160, 73, 17 });
    makeFunctionName(this, "StaticText2", { 139, 160, 33, 17 }, QStringLiteral(" m3(x)"));
    m_m3Value = makePanel(this, "Panel17", { 174, 160, 73, 17 });
    makeFunctionName(this, "StaticText3", { 275, 160, 33, 17 }, QStringLiteral(" m5(x)"));
    m_m5Value = makePanel(this, "Panel18", { 312, 160, 78, 17 });
    makeHeading(this, "Label3", { 0, 185, 400, 13 }, tr("Информационные символы"));
    m_infoValue = makePanel(this, "Pane20", { 0, 200, 399, 15 }, QString(),
                            tr("Задайте информационные символы"));
    m_infoValue->setHandPointer(true);
    auto *mButton = makeButton(this, "Button1", { 8, 221, 130, 20 }, tr("Задать \"m\""));
    auto *tButton = makeButton(this, "Button2", { 138, 221, 125, 20 }, tr("Задать \"t\""));
    auto *infoButton = makeButton(this, "Button3", { 263, 221, 130, 20 }, tr("Задать инф. символы"));
    m_tableButton =
            makeButton(this, "Button5", { 8, 241, 385, 20 }, tr("Посмотреть минимальные функции"));
    auto *helpButton = makeButton(this, "Button6", { 8, 261, 193, 20 }, tr("Помощь"));
    auto *proceedButton = makeButton(this, "Button4", { 203, 261, 190, 20 }, tr("Продолжить"));

    // What the bare values mean, for assistive technology ("m: 4").
    const std::pair<Panel *, QString> valueNames[] = {
        { m_statusLine, tr("Строка состояния") }, { m_mValue, QStringLiteral("m") },
        { m_nValue, QStringLiteral("n") },        { m_tValue, QStringLiteral("t") },
        { m_dminValue, QStringLiteral("d min") }, { m_generatorValue, QStringLiteral("g(x)") },
        { m_nkValue, QStringLiteral("n-k") },     { m_kValue, QStringLiteral("k") },
        { m_m1Value, QStringLiteral("m1(x)") },   { m_m3Value, QStringLiteral("m3(x)") },
        { m_m5Value, QStringLiteral("m5(x)") },   { m_infoValue, tr("Информационные символы") },
    };
    // The list copies the panel pointers, so it has to stand after the last panel is made.
    for (const auto &[panel, meaning] : valueNames)
        setValueName(panel, meaning);

    // Keyed by QObject so that eventFilter can look up the watched object as it comes. The help
    // button has no entry: over it the status line keeps what it last showed.
    m_statusTexts = {
        { mButton, tr("m - степень многочлена , задающего расширение поля (влияет на n)") },
        { tButton, tr("t - кратность ошибки (влияет на d min)") },
        { infoButton, tr("Задание информационных символов") },
        { proceedButton, tr("Переход к работе схем (если заданы все параметры кода)") },
        { m_tableButton, tr("Посмотреть таблицу минимальных функций") },
    };
    // Moves without a pressed button reach a control only when it tracks the mouse.
    setMouseTracking(true);
    // The cast to QWidget holds because the keys are the buttons entered just above; a key that is
    // not a widget would make it undefined behaviour.
    for (QObject *button : m_statusTexts.keys()) {
        static_cast<QWidget *>(button)->setMouseTracking(true);
        button->installEventFilter(this);
    }
    // The d min panel has no status text and so is not in the map. It needs the same tracking and
    // filter by hand, and eventFilter tests for it by name.
    m_dminValue->setMouseTracking(true);
    m_dminValue->installEventFilter(this);

    connect(mButton, &QPushButton::clicked, this, &CodeSetupWindow::openMPicker);
    connect(m_mValue, &Panel::clicked, this, &CodeSetupWindow::openMPicker);
    connect(tButton, &QPushButton::clicked, this, &CodeSetupWindow::openTPicker);
    connect(m_tValue, &Panel::clicked, this, &CodeSetupWindow::openTPicker);
    connect(infoButton, &QPushButton::clicked, this, &CodeSetupWindow::openInfoEntry);
    connect(m_infoValue, &Panel::clicked, this, &CodeSetupWindow::openInfoEntry);
    connect(m_tableButton, &QPushButton::clicked, this, &CodeSetupWindow::openTable);
    connect(helpButton, &QPushButton::clicked, this, &CodeSetupWindow::openHelp);
    connect(m_dminValue, &Panel::clicked, this, &CodeSetupWindow::toggleExtraRoot);
    connect(proceedButton, &QPushButton::clicked, this, &CodeSetupWindow::proceed);

    // The entry window stores the word in the session; this window shows it.
    connect(&m_windows.session(), &ExerciseSession::informationEntered, this,
            &CodeSetupWindow::showStoredInformation);

    // A variant fixes the code and the word; the student is told why a choice
    // did not take, over the window the choice was made in.
    connect(&m_windows.session(), &ExerciseSession::choiceRefused, this, [this] {
        // Without a variant a refused choice is passed over here without a message.
        if (const auto &variant = m_windows.session().variant()) {
            // There is no active window while the program is not in front; the message then
            // belongs to this window.
            QWidget *over = QApplication::activeWindow();
            showPlainMessage(over ? over : this, variantRefusalText(*variant));
        }
    });

    m_propertiesCommand = offerWindow(m_windows, *this, WindowRole::CodeProperties,
                                      QStringLiteral("PropertiesAction"), tr("Свойства кода…"),
                                      QKeySequence(Qt::CTRL | Qt::Key_K));
    // The signals below report later changes only, so the command's first state is set here. It
    // must follow offerWindow, which gives the command that offerProperties uses.
    offerProperties();
    for (auto changed : { &ExerciseSession::codeChanged, &ExerciseSession::exerciseRestarted })
        connect(&m_windows.session(), changed, this, &CodeSetupWindow::offerProperties);

    // A second way to choose a code, beside m and t: any g(x) at any length.
    QAction *ownCode = addCommand(tr("Свой код…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    ownCode->setObjectName(QStringLiteral("OwnCodeAction"));
    connect(ownCode, &QAction::triggered, this, &CodeSetupWindow::openOwnCode);
    // Three cases: an own code is shown at once; the first change after an own code has gone
    // clears its traces; a change from one catalogue code to another does nothing here, as the
    // pickers' write-back and onActivated refresh the panels.
    connect(&m_windows.session(), &ExerciseSession::codeChanged, this, [this] {
        if (m_windows.session().ownCode())
            showOwnCode();
        else if (m_showingOwnCode)
            leftOwnCode();
    });

    centreOnScreen();
}

// Writes plain numbers whatever the kind of code, so a parameter not yet chosen reads 0. For a
// code of one's own, showOwnCode must therefore run after this, as in onShown, or instead of it,
// as in onActivated.
void CodeSetupWindow::showParameterPanels()
{
    const CodeState &state = m_windows.session().code();
    m_mValue->setText(number(state.m));
    m_nValue->setText(number(state.n));
    m_tValue->setText(number(state.t));
    m_dminValue->setText(number(state.dmin));
}

void CodeSetupWindow::enableTableButton()
{
    const CodeState &state = m_windows.session().code();
    // Zero stands for a parameter not chosen yet, and the table needs both.
    m_tableButton->setEnabled(state.m != 0 && state.t != 0);
}

void CodeSetupWindow::showGeneratorCaption()
{
    const CodeState &state = m_windows.session().code();
    // Where the catalogue gives no factor count for this m and t, the caption stays as it was.
    if (const std::optional<int> factors = CodeCatalogue::generatorFactors(state.m, state.t))
        m_generatorCaption->setText(generatorCaption(*factors));
}

// Starts from blank result panels, then fills them for the two cases where the code did not come
// from the pickers: a code of one's own and a variant. Otherwise g(x), n-k, k and the minimal
// functions wait for onActivated.
void CodeSetupWindow::onShown()
{
    enableTableButton();
    m_statusLine->clear();
    showParameterPanels();
    for (Panel *panel :
         { m_generatorValue, m_nkValue, m_kValue, m_m1Value, m_m3Value, m_m5Value, m_infoValue })
        panel->clear();
    showGeneratorCaption();
    if (m_windows.session().ownCode())
        showOwnCode();
    // A variant's code and word are set already, and shown as set.
    else if (m_windows.session().variant()) {
        // Fills the parameters, n-k and k. It passes over the polynomials of a code with the extra
        // root, expecting the toggle to have shown them; a variant may come with that root and no
        // toggle, so they are written below.
        onActivated();
        const CodeState &state = m_windows.session().code();
        // A copy, so that the session's code is not touched. With d min set to 2t+1, for example 5
        // for t = 2, it is derived as a code without the extra root, which tells whether m3 and m5
        // take part. The polynomials shown still come from the real state.
        CodeState plain = state;
        plain.dmin = 2 * state.t + 1;
        const DeriveOutcome outcome = CodeCatalogue::derivation(plain);
        m_m1Value->setText(qtText(state.m1));
        m_m3Value->setText(outcome.hasM3 ? qtText(state.m3) : QString());
        m_m5Value->setText(outcome.hasM5 ? qtText(state.m5) : QString());
        m_generatorValue->setText(qtText(state.g));
        showStoredInformation();
    }
}

// The session derived the code when the student picked it; the panels show it
// now that the window is back in front.
void CodeSetupWindow::onActivated()
{
    // The catalogue's derivation below works from m and t, which a code of one's own does not
    // have, so it is shown its own way and nothing else is done.
    if (m_windows.session().ownCode()) {
        showOwnCode();
        return;
    }
    const CodeState &state = m_windows.session().code();
    showParameterPanels();
    enableTableButton();
    showGeneratorCaption();
    // A code with the extra root keeps the generator panel the toggle filled.
    const DeriveOutcome outcome = CodeCatalogue::derivation(state);
    if (outcome.applied == DeriveOutcome::Row::Plain) {
        m_m1Value->setText(qtText(state.m1));
        m_m3Value->setText(outcome.hasM3 ? qtText(state.m3) : QString());
        m_m5Value->setText(outcome.hasM5 ? qtText(state.m5) : QString());
        m_generatorValue->setText(qtText(state.g));
    }
    // Until there is a g(x), n-k and k have no meaning, and their panels are left alone.
    if (!state.g.empty()) {
        m_nkValue->setText(number(state.nk));
        m_kValue->setText(number(state.k));
    }
}

// The properties are those of a chosen code, offered as soon as it is chosen.
void CodeSetupWindow::offerProperties()
{
    const CodeState &state = m_windows.session().code();
    // A pick of m without t is not enough. The test for g(x) below also keeps the command off when
    // the parameters are set but no generator has been derived.
    const bool chosen = (state.m != 0 && state.t != 0) || m_windows.session().ownCode();
    m_propertiesCommand->setEnabled(chosen && !state.g.empty());
}

// A code of one's own has no field: no m, t or minimal functions, and its
// d min is the true distance of the code.
void CodeSetupWindow::showOwnCode()
{
    // The session must hold a code of one's own: its name is read below without a test. The
    // callers check this first.
    const std::optional<OwnCode> &own = m_windows.session().ownCode();
    const CodeState &state = m_windows.session().code();
    const QString none = QStringLiteral("—");
    m_mValue->setText(none);
    m_tValue->setText(none);
    m_nValue->setText(number(state.n));
    // A distance of 0 means there is none to show, so the panel gets the dash.
    m_dminValue->setText(state.dmin > 0 ? number(state.dmin) : none);
    m_generatorCaption->setText(generatorCaption(0));
    m_generatorValue->setText(qtText(state.g));
    m_nkValue->setText(number(state.nk));
    m_kValue->setText(number(state.k));
    for (Panel *panel : { m_m1Value, m_m3Value, m_m5Value })
        panel->clear();
    m_infoValue->setText(qtText(m_windows.session().exercise().info));
    m_statusLine->setText(own->name.empty()
                                  ? tr("Свой код")
                                  : tr("Свой код: %1").arg(QString::fromStdString(own->name)));
    enableTableButton();
    // Lets the codeChanged handler recognise the moment the own code is gone.
    m_showingOwnCode = true;
}

// Back to the catalogue by a pick of m: the line naming the own code goes, and
// the panels show the picked code when the picker hands the window back.
void CodeSetupWindow::leftOwnCode()
{
    // Cleared at once, so that later changes among catalogue codes do not wipe the status line
    // again.
    m_showingOwnCode = false;
    m_statusLine->clear();
}

void CodeSetupWindow::openOwnCode()
{
    // What the dialog chooses is not read here: a new code arrives through the session's
    // codeChanged signal.
    Form &dialog = m_windows.ownCodeDialog();
    dialog.move(pos() + kEntryOffset);
    dialog.openModal(this);
}

// A code too long for the circuits has its properties alone.
bool CodeSetupWindow::refuseCodeWithoutCircuits()
{
    const std::optional<OwnCode> &own = m_windows.session().ownCode();
    // True means refused, and the caller must stop. A catalogue code is never refused here; one's
    // own passes if it fits the circuits.
    if (!own || runsInCircuits(*own))
        return false;
    // The three limits are put in from the constants, so the message follows them when they
    // change.
    showPlainMessage(this,
                     tr("У этого кода нет схем: они рисуют не более %1 проверочных символов, "
                        "%2 информационных и слова не длиннее %3 символов. Его свойства — в "
                        "окне свойств кода (Ctrl+K).")
                             .arg(kEvenCircuitMaxDegree)
                             .arg(kMaxCircuitMessage)
                             .arg(GeneratorEntry::kMaxCircuitLength));
    return true;
}

void CodeSetupWindow::onClosed()
{
    Form &mainWindow = m_windows.mainWindow();
    // Shown first, as the main window may be hidden, then raised above the others and given the
    // keyboard.
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
}

void CodeSetupWindow::showMPickerValues()
{
    // The panels from g(x) down to k are not touched; onActivated brings them up to date.
    const CodeState &state = m_windows.session().code();
    m_mValue->setText(number(state.m));
    m_nValue->setText(number(state.n));
    m_dminValue->setText(number(state.dmin));
}

void CodeSetupWindow::showTPickerValues()
{
    const CodeState &state = m_windows.session().code();
    m_tValue->setText(number(state.t));
    m_dminValue->setText(number(state.dmin));
}

void CodeSetupWindow::showStoredInformation()
{
    m_infoValue->setText(qtText(m_windows.session().exercise().info));
    // Takes back the red that proceed gives a word that does not fit the code.
    m_infoValue->setFontColour(Qt::black);
}

void CodeSetupWindow::openMPicker()
{
    Form &picker = m_windows.mPicker();
    // The offset is added to this window's present position, so the picker follows it: with the
    // window at (100, 100) it opens at (175, 150).
    picker.move(pos() + kPickerOffset);
    picker.open(this);
}

void CodeSetupWindow::openTPicker()
{
    Form &picker = m_windows.tPicker();
    picker.move(pos() + kPickerOffset);
    picker.open(this);
}

void CodeSetupWindow::openInfoEntry()
{
    // Tested before the entry window opens, so that no word is asked for a code that no circuit
    // can run.
    if (refuseCodeWithoutCircuits())
        return;
    Form &entry = m_windows.infoEntryWindow();
    entry.move(pos() + kEntryOffset);
    entry.open(this);
    // Shows the word the session holds at this point; one stored later comes in through
    // informationEntered.
    m_infoValue->setText(qtText(m_windows.session().exercise().info));
}

void CodeSetupWindow::openTable()
{
    Form &table = m_windows.minFunctionTable();
    table.move(pos() + kPickerOffset);
    table.openModal(this);
}

void CodeSetupWindow::openHelp()
{
    m_windows.openHelp(HelpPage::Code, this);
}

void CodeSetupWindow::toggleExtraRoot()
{
    // A code of one's own has its g(x) as typed, with or without the root 1.
    if (m_windows.session().ownCode())
        return;
    // Must stay a reference: a copy taken here would fill the panels below with the values from
    // before the toggle.
    const CodeState &state = m_windows.session().code();
    switch (m_windows.session().toggleExtraRoot()) {
    case ToggleOutcome::Added:
        showPlainMessage(this, tr("Единичный корень добавлен !"));
        break;
    case ToggleOutcome::Removed:
        showPlainMessage(this, tr("Единичный корень убран !"));
        break;
    // No message here, and the panels are still rewritten from the session's code.
    case ToggleOutcome::Refused:
        break;
    }
    m_dminValue->setText(number(state.dmin));
    m_mValue->setText(number(state.m));
    m_nValue->setText(number(state.n));
    // The root 1 brings the factor x+1 into g(x), which raises its degree by one, so n-k and k
    // change along with d min.
    m_nkValue->setText(number(state.nk));
    m_kValue->setText(number(state.k));
    // Needed here because onActivated leaves this panel alone while the code has the extra root.
    m_generatorValue->setText(qtText(state.g));
}

void CodeSetupWindow::proceed()
{
    if (refuseCodeWithoutCircuits())
        return;
    const Exercise &exercise = m_windows.session().exercise();
    // Coloured before the readiness test below, so that a word that does not fit is seen in red
    // when the window stays; a fitting word turns black again.
    m_infoValue->setFontColour(informationFitsCode(exercise) ? Qt::black : Qt::red);
    if (!readyToEncode(exercise))
        return;
    // Reached only when the exercise is ready, so each earlier return leaves this window on the
    // screen.
    hide();
    m_windows.openEncoder(exercise.parity());
}

// Once the extra root can be toggled the pointer says so, and stays a hand.
void CodeSetupWindow::dminHovered()
{
    const CodeState &state = m_windows.session().code();
    // A code of one's own is left out because toggleExtraRoot ignores clicks for it. With m = 2 or
    // less, or no d min yet, the pointer stays as it is.
    if (state.dmin > 0 && state.m > 2 && !m_windows.session().ownCode())
        m_dminValue->setHandPointer(true);
}

void CodeSetupWindow::groundHovered()
{
    m_statusLine->clear();
}

void CodeSetupWindow::buttonHovered(const QString &status)
{
    m_statusLine->setText(status);
}

// Watches the mouse moves over the buttons and the d min panel and takes none of them: each event
// goes on to Form, whose answer decides whether the control gets it.
bool CodeSetupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_dminValue)
            dminHovered();
        else if (const auto status = m_statusTexts.constFind(watched);
                 status != m_statusTexts.constEnd())
            buttonHovered(*status);
    }
    return Form::eventFilter(watched, event);
}

// A move that a control ignores comes up to the window as well; only the bare
// background counts.
void CodeSetupWindow::mouseMoveEvent(QMouseEvent *event)
{
    // childAt gives null where no child lies under the pointer. Without this test, a move passed
    // up by a label or panel would clear the status line while the pointer is still over that
    // control.
    if (!childAt(event->position().toPoint()))
        groundHovered();
    Form::mouseMoveEvent(event);
}
