// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Two whole exercises driven by clicks that stop at the moments a student
// typically sees, so that every one of the windows is looked at in the middle
// of its work: the code setup window with a code set and a picker open,
// the entry half done, an encoder and a decoder mid-run with a circuit of two
// rows (odd distance) and of one row (even distance), the error window with a
// 63-symbol word, a result in the default colour and one with the red verdict
// and the reason why, and the correction of each; the properties of the code
// with an experiment run; a protocol beside an encoder and beside a decoder;
// and a third exercise in practice, with a wrong prediction marked and the
// score at the end. Then codes of the student's own: the properties of the
// Golay code, of a CRC-16 on both pages and of CRC-32, which has no circuit,
// and the correction of the Golay code by its coset leaders and of a code it
// has none for.
// The accessibility and text tests look at each moment; tools/screenshots
// renders them. Plain Qt, no Qt Test: the walk reports what went off course.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <QString>
#include <QStringList>

#include "analysis/code_properties_window.h"
#include "decoder/decoder_window.h"

#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "encoder/encoder_window.h"
#include "frame/register_practice.h"
#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/parameter_picker.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "app/program_windows.h"

#include "support/controls/author_controls.h"
#include "support/controls/circuit_controls.h"
#include "support/controls/code_setup_controls.h"
#include "support/controls/decoder_controls.h"
#include "support/controls/encoder_controls.h"
#include "support/controls/error_window_controls.h"
#include "support/controls/help_controls.h"
#include "support/controls/info_entry_controls.h"
#include "support/controls/main_window_controls.h"
#include "support/controls/min_function_table_controls.h"
#include "support/controls/picker_controls.h"
#include "support/controls/result_controls.h"
#include "widgets/label.h"
#include "widgets/message_boxes.h"
#include "widgets/panel.h"

struct Moment
{
    QString name; // also the picture's file name: "encoder-one-row"
    QString description; // what the moment shows, in a few words
    std::vector<QWidget *> windows; // the window of the moment, then those open over it
};

class ExerciseWalk
{
public:
    explicit ExerciseWalk(ProgramWindows &windows) : w(windows) { }

    // Walks both exercises and hands every moment to `visit`. Returns what went
    // off course (a control missing or disabled when its turn came); empty when
    // the walk went as planned.
    QStringList run(const std::function<void(const Moment &)> &visit)
    {
        m_problems.clear();
        m_stopped = false;
        // The extra root's message box is answered at once.
        setMessageBoxResponder([](const MessageBoxCall &) { return true; });
        const auto visitUnlessStopped = [this, &visit](const Moment &moment) {
            if (!m_stopped)
                visit(moment);
        };
        oddExercise(visitUnlessStopped);
        evenExercise(visitUnlessStopped);
        practiceExercise(visitUnlessStopped);
        ownCodeExercise(visitUnlessStopped);
        ownCodes(visitUnlessStopped);
        setMessageBoxResponder({});
        return m_problems;
    }

    // Ends the walk where it stands: a visit that has changed the windows
    // stops it, and nothing more is pressed or visited.
    void stop() { m_stopped = true; }

private:
    // m = 6, t = 3: the longest word and the circuit of two rows.
    void oddExercise(const std::function<void(const Moment &)> &visit)
    {
        const std::string g = "1111000001011001111";
        std::string info;
        for (int i = 0; i < 45; ++i)
            info += "1011001110001"[i % 13];
        const int k = static_cast<int>(info.size());
        const int nk = static_cast<int>(g.size()) - 1;
        const int n = k + nk;

        w.mainWindow().show();
        settle();
        visit({ QStringLiteral("main-window"), QStringLiteral("the main window"), { &w.mainWindow() } });
        press(&w.mainWindow(), MainWindowControls::author);
        visit({ QStringLiteral("author"), QStringLiteral("the author dialog"), { &w.authorDialog() } });
        press(&w.authorDialog(), AuthorControls::close);

        press(&w.mainWindow(), MainWindowControls::start);
        visit({ QStringLiteral("code-setup-start"),
                QStringLiteral("the code setup window just opened"),
                { &w.codeSetupWindow() } });
        press(&w.codeSetupWindow(), CodeSetupControls::chooseM);
        press(&w.mPicker(), MPickerControls::digit(6));
        press(&w.mPicker(), MPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseT);
        press(&w.tPicker(), TPickerControls::digit(3));
        visit({ QStringLiteral("t-picker"),
                QStringLiteral("t = 3 picked"),
                { &w.codeSetupWindow(), &w.tPicker() } });
        press(&w.tPicker(), TPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::minFunctions);
        visit({ QStringLiteral("min-function-table"),
                QStringLiteral("the minimal functions of m = 6, t = 3"),
                { &w.codeSetupWindow(), &w.minFunctionTable() } });
        press(&w.minFunctionTable(), MinFunctionTableControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::help);
        visit({ QStringLiteral("help"),
                QStringLiteral("the help on setting up a code"),
                { &w.helpWindow() } });
        press(&w.helpWindow(), HelpControls::close);

        press(&w.codeSetupWindow(), CodeSetupControls::enterInfo);
        enter(info.substr(0, 20));
        visit({ QStringLiteral("info-entry"),
                QStringLiteral("20 of the 45 information symbols entered"),
                { &w.codeSetupWindow(), &w.infoEntryWindow() } });
        enter(info.substr(20));
        press(&w.infoEntryWindow(), InfoEntryControls::store);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseM);
        visit({ QStringLiteral("code-setup"),
                QStringLiteral("the code m = 6, t = 3 set, the m picker open"),
                { &w.codeSetupWindow(), &w.mPicker() } });
        press(&w.mPicker(), MPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::proceed);

        EncoderWindow *encoder = &w.encoderWindow(Parity::Odd);
        press(encoder, EncoderControls::step, 21);
        visit({ QStringLiteral("encoder-two-rows"),
                QStringLiteral("the encoder of m = 6, t = 3 at the 11th information symbol"),
                { encoder } });
        Form *protocol = openProtocol(encoder, WindowRole::OddEncoder);
        visit({ QStringLiteral("encoder-protocol"),
                QStringLiteral("the encoder of m = 6, t = 3 beside its protocol"),
                { encoder, protocol } });
        press(protocol, "Close");
        press(encoder, EncoderControls::step, 2 * k - 21);
        press(encoder, EncoderControls::pushRemainder, nk);
        press(encoder, EncoderControls::toDecoder);

        DecoderWindow *decoder = &w.decoderWindow(Parity::Odd);
        press(decoder, DecoderControls::errors);
        for (const char *symbol : { ErrorWindowControls::symbol(5), ErrorWindowControls::symbol(17),
                                    ErrorWindowControls::symbol(40) })
            press(&w.errorWindow(), symbol);
        visit({ QStringLiteral("error-window"),
                QStringLiteral("three of the 63 received symbols flipped"),
                { &w.errorWindow() } });
        press(&w.errorWindow(), ErrorWindowControls::back);
        press(decoder, DecoderControls::step, 41);
        visit({ QStringLiteral("decoder-two-rows"),
                QStringLiteral("the decoder of m = 6, t = 3 at the 21st received symbol"),
                { decoder } });
        press(decoder, DecoderControls::step, 2 * n - 41);
        press(decoder, DecoderControls::result);
        visit({ QStringLiteral("result"),
                QStringLiteral("three errors, all detected"),
                { &w.resultWindow() } });
        Form *correction = openCorrection();
        press(correction, "AllStepsButton");
        press(correction, "FieldButton");
        visit({ QStringLiteral("correction"),
                QStringLiteral("the three errors corrected, the field table open"),
                { correction } });
        press(correction, "FieldButton");
        press(correction, "CloseButton");
        Form *meggitt = openMeggitt();
        press(meggitt, "StepButton", 2 * n + 2 * 4 + 1);
        press(meggitt, "DetectorTableButton");
        visit({ QStringLiteral("meggitt"),
                QStringLiteral("the Meggitt decoder of m = 6, t = 3 putting the 5th symbol right, "
                               "its detector table open"),
                { meggitt } });
        press(meggitt, "DetectorTableButton");
        command(meggitt, QKeySequence(Qt::Key_F6));
        visit({ QStringLiteral("meggitt-practice"),
                QStringLiteral("the Meggitt decoder of m = 6, t = 3 in practice, the register "
                               "after the clock asked"),
                { meggitt } });
        command(meggitt, QKeySequence(Qt::Key_F6));
        command(meggitt, QKeySequence(Qt::Key_F7));
        Form *clocks = w.builtWindow(WindowRole::MeggittProtocol);
        if (!m_stopped && (!clocks || !clocks->isVisible()))
            m_problems << QStringLiteral("the Meggitt decoder's protocol did not open");
        if (clocks) {
            visit({ QStringLiteral("meggitt-protocol"),
                    QStringLiteral("the Meggitt decoder of m = 6, t = 3 beside its clock table"),
                    { meggitt, clocks } });
            press(clocks, "Close");
        }
        command(meggitt, QKeySequence(Qt::CTRL | Qt::Key_Tab));
        press(meggitt, "ClockButton", n + 5);
        visit({ QStringLiteral("meggitt-trapping"),
                QStringLiteral("the error trap of m = 6, t = 3, five clocks into the correction"),
                { meggitt } });
        command(meggitt, QKeySequence(Qt::Key_F7));
        Form *trapClocks = w.builtWindow(WindowRole::TrappingProtocol);
        if (!m_stopped && (!trapClocks || !trapClocks->isVisible()))
            m_problems << QStringLiteral("the error trap's protocol did not open");
        if (trapClocks) {
            visit({ QStringLiteral("meggitt-trapping-protocol"),
                    QStringLiteral("the error trap of m = 6, t = 3 beside its clock table"),
                    { meggitt, trapClocks } });
            press(trapClocks, "Close");
        }
        command(meggitt, QKeySequence(Qt::CTRL | Qt::Key_Tab));
        press(meggitt, "CloseButton");
        press(&w.resultWindow(), ResultControls::finish);
    }

    // m = 3, t = 1 with the extra root: the circuit of one row, and errors
    // that turn the sent word into another code word.
    void evenExercise(const std::function<void(const Moment &)> &visit)
    {
        const std::string g = "11101";
        const std::string info = "101";
        // g(x) itself is a code word; flipping its symbols leaves a zero remainder.
        const std::string errors = "0011101";
        const int nk = static_cast<int>(g.size()) - 1;

        press(&w.mainWindow(), MainWindowControls::start);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseM);
        press(&w.mPicker(), MPickerControls::digit(3));
        press(&w.mPicker(), MPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseT);
        press(&w.tPicker(), TPickerControls::digit(1));
        press(&w.tPicker(), TPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::dmin);
        // "Свойства кода…"
        command(&w.codeSetupWindow(), QKeySequence(Qt::CTRL | Qt::Key_K));
        runExperiment(0.05);
        visit({ QStringLiteral("code-properties"),
                QStringLiteral("the weights of the (7,3) code, P_ud and 10^6 words at p = 0.05"),
                { &w.codePropertiesWindow() } });
        press(&w.codePropertiesWindow(), "CloseButton");
        press(&w.codeSetupWindow(), CodeSetupControls::enterInfo);
        enter(info);
        press(&w.infoEntryWindow(), InfoEntryControls::store);
        press(&w.codeSetupWindow(), CodeSetupControls::proceed);

        EncoderWindow *encoder = &w.encoderWindow(Parity::Even);
        press(encoder, EncoderControls::step, 3);
        visit({ QStringLiteral("encoder-one-row"),
                QStringLiteral("the encoder of m = 3, t = 1 with the extra root at its 2nd symbol"),
                { encoder } });
        press(encoder, EncoderControls::step, 3);
        press(encoder, EncoderControls::pushRemainder, nk);
        press(encoder, EncoderControls::toDecoder);

        DecoderWindow *decoder = &w.decoderWindow(Parity::Even);
        press(decoder, DecoderControls::errors);
        for (int i = 0; i < static_cast<int>(errors.size()); ++i)
            if (errors[i] == '1')
                press(&w.errorWindow(), QStringLiteral("Label%1").arg(i + 1).toLatin1().constData());
        press(&w.errorWindow(), ErrorWindowControls::back);
        press(decoder, DecoderControls::step, 5);
        visit({ QStringLiteral("decoder-one-row"),
                QStringLiteral("the decoder of m = 3, t = 1 with the extra root at its 3rd symbol"),
                { decoder } });
        press(decoder, DecoderControls::step, 2 * static_cast<int>(errors.size()) - 5);
        Form *protocol = openProtocol(decoder, WindowRole::EvenDecoder);
        press(protocol, "TermsChoice");
        visit({ QStringLiteral("decoder-protocol"),
                QStringLiteral("the decoder of m = 3, t = 1 with the extra root beside its "
                               "protocol, the division in terms"),
                { decoder, protocol } });
        press(protocol, "DigitsChoice");
        press(protocol, "Close");
        press(decoder, DecoderControls::result);
        visit({ QStringLiteral("result-undetected"),
                QStringLiteral("four errors that make another code word"),
                { &w.resultWindow() } });
        Form *correction = openCorrection();
        press(correction, "AllStepsButton");
        visit({ QStringLiteral("correction-undetected"),
                QStringLiteral("the correction of four errors that make another code word"),
                { correction } });
        press(correction, "CloseButton");
        Form *meggitt = openMeggitt();
        press(meggitt, "RunButton");
        visit({ QStringLiteral("meggitt-another-word"),
                QStringLiteral("the Meggitt decoder at the end of four errors that make another "
                               "code word"),
                { meggitt } });
        press(meggitt, "CloseButton");
        // "Почему ошибка не обнаружена"
        command(&w.resultWindow(), QKeySequence(Qt::CTRL | Qt::Key_E));
        visit({ QStringLiteral("result-explained"),
                QStringLiteral("why the four errors went undetected: e(x) = q(x)·g(x)"),
                { &w.resultWindow() } });
        press(&w.resultWindow(), ResultControls::finish);
    }

    // The own code is taken up as its dialog takes it up; the words of the
    // exercise are put as a decoder run would leave them.
    void ownCodes(const std::function<void(const Moment &)> &visit)
    {
        if (m_stopped)
            return;
        const OwnCode golay{ 0b101011100011, 23, "Golay (23, 12)" };
        if (!w.session().chooseOwnCode(golay)) {
            m_problems << QStringLiteral("the Golay code was not taken up");
            return;
        }
        Form *properties = openProperties();
        visit({ QStringLiteral("own-code-properties"),
                QStringLiteral(
                        "the weights and P_ud of the (23, 12) Golay code typed as one's own"),
                { properties } });
        press(properties, "CloseButton");

        // x^16 + x^12 + x^5 + 1, a 256-bit message.
        w.session().chooseOwnCode(OwnCode{ 0x11021, 256 + 16, "CRC-16/ITU-T" });
        properties = openProperties();
        visit({ QStringLiteral("own-code-crc16-weights"),
                QStringLiteral("the weights and P_ud of CRC-16/ITU-T for a 256-bit message"),
                { properties } });
        press(properties, "PageButton");
        visit({ QStringLiteral("own-code-distance-by-length"),
                QStringLiteral("the distance of CRC-16/ITU-T by message length"),
                { properties } });
        press(properties, "BurstButton");
        visit({ QStringLiteral("own-code-crc16-bursts"),
                QStringLiteral("the bursts CRC-16/ITU-T detects and corrects, shortened to 272 "
                               "symbols: end-around ones depart from the theorem"),
                { properties } });
        press(properties, "PageButton");
        press(properties, "CloseButton");

        w.session().chooseOwnCode(OwnCode{ 0x104C11DB7, 4096 + 32, "CRC-32" });
        properties = openProperties();
        visit({ QStringLiteral("own-code-crc32-properties"),
                QStringLiteral(
                        "CRC-32 for a 4,096-bit message: no circuit, weights beyond counting"),
                { properties } });
        press(properties, "PageButton");
        visit({ QStringLiteral("own-code-crc32-distance-by-length"),
                QStringLiteral("the distance of CRC-32 by message length"),
                { properties } });
        press(properties, "BurstButton");
        visit({ QStringLiteral("own-code-crc32-bursts"),
                QStringLiteral(
                        "the bursts of CRC-32 in 4,128 symbols: counts of a thousand digits"),
                { properties } });
        press(properties, "PageButton");
        press(properties, "CloseButton");

        w.session().chooseOwnCode(golay);
        Exercise exercise = w.session().exercise();
        exercise.sent = "11101001111101101101001";
        exercise.received = "11001001111100101101101";
        w.session().takeUp(exercise);
        w.session().beginCorrection();
        Form *correction = &w.window(WindowRole::Correction);
        correction->open(nullptr);
        settle();
        visit({ QStringLiteral("own-code-correction"),
                QStringLiteral("three errors on a Golay code word put right by its coset leader"),
                { correction } });
        press(correction, "CloseButton");

        w.session().chooseOwnCode(OwnCode{ 0x104C11DB7, 63, "CRC-32" });
        w.session().beginCorrection();
        correction->open(nullptr);
        settle();
        visit({ QStringLiteral("own-code-no-correction"),
                QStringLiteral("CRC-32 has too many check symbols for a table of coset leaders"),
                { correction } });
        press(correction, "CloseButton");
        w.session().leaveOwnCode();
    }

    // The code properties window shown, once what it counts is counted.
    Form *openProperties()
    {
        Form *properties = &w.window(WindowRole::CodeProperties);
        properties->open(nullptr);
        settle();
        auto *measured = properties->findChild<QLabel *>(QStringLiteral("Measured"));
        QElapsedTimer waited;
        waited.start();
        const QString counting = CodePropertiesWindow::tr("Вычисляются свойства кода…");
        while (measured && measured->text() == counting && waited.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (measured && measured->text() == counting)
            m_problems << QStringLiteral("the properties were not counted");
        settle();
        return properties;
    }

    // "Свой код…": a CRC shown, a generator at fault, then the Golay code
    // taken and run through the encoder and the decoder.
    void ownCodeExercise(const std::function<void(const Moment &)> &visit)
    {
        const std::string info = "101100111000";
        press(&w.mainWindow(), MainWindowControls::start);
        command(&w.codeSetupWindow(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
        Form *dialog = w.builtWindow(WindowRole::OwnCode);
        if (m_stopped)
            return;
        if (!dialog || !dialog->isVisible()) {
            m_problems << QStringLiteral("the own code dialog did not open");
            return;
        }
        pickKnown(dialog, "CRC-16/ITU-T");
        visit({ QStringLiteral("own-code-crc"),
                QStringLiteral("CRC-16/ITU-T with a message of 16 symbols"),
                { &w.codeSetupWindow(), dialog } });
        pickKnown(dialog, "CRC-32");
        visit({ QStringLiteral("own-code-crc32"),
                QStringLiteral("CRC-32, too long for the circuits"),
                { dialog } });
        if (auto *entry = dialog->findChild<QLineEdit *>(QStringLiteral("GeneratorEntry")))
            entry->setText(QStringLiteral("x^8 + x^2 + x"));
        visit({ QStringLiteral("own-code-fault"),
                QStringLiteral("a generator without its constant term"),
                { dialog } });
        pickKnown(dialog, "Golay (23, 12)");
        visit({ QStringLiteral("own-code-golay"),
                QStringLiteral("the (23, 12) Golay code picked from the list"),
                { &w.codeSetupWindow(), dialog } });
        press(dialog, "TakeButton");
        visit({ QStringLiteral("own-code-setup"),
                QStringLiteral("the setup window with the Golay code as the own code"),
                { &w.codeSetupWindow() } });
        press(&w.codeSetupWindow(), CodeSetupControls::enterInfo);
        enter(info);
        press(&w.infoEntryWindow(), InfoEntryControls::store);
        press(&w.codeSetupWindow(), CodeSetupControls::proceed);

        const int k = static_cast<int>(info.size());
        const int nk = 11;
        EncoderWindow *encoder = &w.encoderWindow(Parity::Odd);
        press(encoder, EncoderControls::step, 2 * k);
        press(encoder, EncoderControls::pushRemainder, nk);
        visit({ QStringLiteral("own-code-encoder"),
                QStringLiteral("the encoder of the Golay code, the word sent"),
                { encoder } });
        press(encoder, EncoderControls::toDecoder);
        DecoderWindow *decoder = &w.decoderWindow(Parity::Odd);
        press(decoder, DecoderControls::step, 2 * (k + nk));
        press(decoder, DecoderControls::result);
        press(&w.resultWindow(), ResultControls::finish);
    }

    // The known generator whose entry in the list begins with `name`.
    void pickKnown(QWidget *dialog, const char *name)
    {
        auto *known = dialog->findChild<QComboBox *>(QStringLiteral("KnownGenerators"));
        const int index = known ? known->findText(QLatin1String(name), Qt::MatchStartsWith) : -1;
        if (index < 0) {
            m_problems << QStringLiteral("no known generator %1").arg(QLatin1String(name));
            return;
        }
        known->setCurrentIndex(index);
        settle();
    }

    // m = 4, t = 2 in practice: every step predicted from the keyboard, one
    // clock of each circuit predicted wrong, the decoder's answer shown.
    void practiceExercise(const std::function<void(const Moment &)> &visit)
    {
        const std::string info = "1011001";
        switchPractice();
        press(&w.mainWindow(), MainWindowControls::start);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseM);
        press(&w.mPicker(), MPickerControls::digit(4));
        press(&w.mPicker(), MPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::chooseT);
        press(&w.tPicker(), TPickerControls::digit(2));
        press(&w.tPicker(), TPickerControls::back);
        press(&w.codeSetupWindow(), CodeSetupControls::enterInfo);
        enter(info);
        press(&w.infoEntryWindow(), InfoEntryControls::store);
        press(&w.codeSetupWindow(), CodeSetupControls::proceed);

        EncoderWindow *encoder = &w.encoderWindow(Parity::Odd);
        const auto encoderNext = [this] { return nextEncoderPrediction(w.session().encoder()); };
        // Two symbols in, the third at the input and predicted with two
        // cells wrong.
        predictTo(encoder, encoderNext, 2);
        press(encoder, EncoderControls::step);
        predict(encoder, encoderNext, { 1, 4 });
        press(encoder, "PracticeCheck");
        visit({ QStringLiteral("encoder-practice"),
                QStringLiteral(
                        "practice: the encoder of m = 4, t = 2 with two cells predicted wrong"),
                { encoder } });
        predictTo(encoder, encoderNext, -1);
        press(encoder, EncoderControls::toDecoder);

        DecoderWindow *decoder = &w.decoderWindow(Parity::Odd);
        const auto decoderNext = [this] { return nextDecoderPrediction(w.session().decoder()); };
        press(decoder, DecoderControls::step);
        predict(decoder, decoderNext, { 0 });
        press(decoder, "PracticeCheck");
        press(decoder, "PracticeReveal");
        predictTo(decoder, decoderNext, -1);
        press(decoder, DecoderControls::result);
        command(&w.resultWindow(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QWidget *score =
                w.resultWindow().findChild<QWidget *>(QStringLiteral("PracticeScoreDialog"));
        if (!score) {
            m_problems << QStringLiteral("the score of practice did not open");
            return;
        }
        visit({ QStringLiteral("practice-score"),
                QStringLiteral("the score of the exercise in practice"),
                { &w.resultWindow(), score } });
        press(score, "CloseButton");
        press(&w.resultWindow(), ResultControls::finish);
        switchPractice();
    }

    // "Самопроверка" in the main window's menu.
    void switchPractice()
    {
        if (m_stopped)
            return;
        if (auto *toggle = w.mainWindow().findChild<QAction *>(QStringLiteral("PracticeToggle")))
            toggle->trigger();
        else
            m_problems << QStringLiteral("the main window has no switch of practice");
        settle();
    }

    // Sets the prediction the circuit window asks for: the right one but for
    // the stages listed, then the output; as keys on the drawing would.
    void predict(QWidget *window, const std::function<std::optional<RegisterPrediction>()> &next,
                 const std::vector<int> &wrong)
    {
        auto *practice = window->findChild<RegisterPractice *>();
        const std::optional<RegisterPrediction> step = next();
        if (m_stopped || !practice || !step) {
            if (!m_stopped)
                m_problems << window->objectName() + QStringLiteral(" asks for no prediction");
            return;
        }
        std::vector<int> stages = step->expected.stages;
        for (int j : wrong)
            stages[j] = 1 - stages[j];
        for (int j = 0; j < static_cast<int>(stages.size()); ++j)
            practice->setStage(j, stages[j]);
        practice->setOutput(step->expected.output);
        settle();
    }

    // Runs the circuit on, every prediction right, until `clocks` have
    // been predicted (all, when -1) and the next press asks for another.
    void predictTo(QWidget *window, const std::function<std::optional<RegisterPrediction>()> &next,
                   int clocks)
    {
        auto *step = window->findChild<QAbstractButton *>(QString::fromLatin1(CircuitControls::step));
        auto *push = window->findChild<QAbstractButton *>(
                QString::fromLatin1(EncoderControls::pushRemainder));
        for (int done = 0; !m_stopped && (clocks < 0 || done < clocks);) {
            if (next()) {
                predict(window, next, {});
                press(window, "PracticeCheck");
                ++done;
            } else if (step && step->isEnabled()) {
                press(window, CircuitControls::step);
            } else if (qobject_cast<EncoderWindow *>(window) && push && push->isEnabled()) {
                press(window, EncoderControls::pushRemainder);
            } else {
                break;
            }
        }
    }

    // The command of the window's context menu with that key, whatever
    // language its text is in.
    void command(QWidget *window, const QKeySequence &key)
    {
        if (m_stopped)
            return;
        for (QAction *action : window->actions())
            if (action->shortcut() == key && action->isEnabled()) {
                action->trigger();
                settle();
                return;
            }
        m_problems << QStringLiteral("%1 has no command %2").arg(window->objectName(), key.toString());
    }

    // "Исправление ошибок" in the result window's context menu (or its key,
    // Ctrl+D) opens the correction window.
    Form *openCorrection()
    {
        command(&w.resultWindow(), QKeySequence(Qt::CTRL | Qt::Key_D));
        Form *correction = w.builtWindow(WindowRole::Correction);
        if (!m_stopped && (!correction || !correction->isVisible()))
            m_problems << QStringLiteral("the correction window did not open");
        return correction ? correction : &w.resultWindow();
    }

    Form *openMeggitt()
    {
        command(&w.resultWindow(), QKeySequence(Qt::CTRL | Qt::Key_M));
        Form *meggitt = w.builtWindow(WindowRole::Meggitt);
        if (!m_stopped && (!meggitt || !meggitt->isVisible()))
            m_problems << QStringLiteral("the Meggitt decoder did not open");
        return meggitt ? meggitt : &w.resultWindow();
    }

    // "Начать опыт" in the code properties window at p, with the default
    // number of words and seed, and the wait for its outcome.
    void runExperiment(double p)
    {
        // A stopped walk presses nothing, so there is nothing to wait for.
        if (m_stopped)
            return;
        QWidget *window = &w.codePropertiesWindow();
        if (auto *probability = window->findChild<QDoubleSpinBox *>(QStringLiteral("P")))
            probability->setValue(p);
        press(window, "StartButton");
        auto *start = window->findChild<QAbstractButton *>(QStringLiteral("StartButton"));
        QElapsedTimer waited;
        waited.start();
        while (start && !start->isEnabled() && waited.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (!start || !start->isEnabled())
            m_problems << QStringLiteral("the experiment did not end");
        settle();
    }

    // The protocol beside a circuit window, opened by its command (F7), where
    // the circuit window stands.
    Form *openProtocol(QWidget *circuit, WindowRole role)
    {
        auto *command = circuit->findChild<QAction *>(QStringLiteral("OpenProtocol"));
        if (!command)
            m_problems << circuit->objectName() + QStringLiteral(" has no protocol command");
        else if (!m_stopped)
            command->trigger();
        settle();
        return &w.window(Windows::protocolRole(role));
    }

    // The information-symbol window's "&1" and "&0", one press per symbol.
    void enter(const std::string &symbols)
    {
        for (char symbol : symbols)
            press(&w.infoEntryWindow(),
                  symbol == '1' ? InfoEntryControls::one : InfoEntryControls::zero);
    }

    // A click on the named control of a window, `times` over.
    void press(QWidget *window, const char *name, int times = 1)
    {
        if (m_stopped)
            return;
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        for (int i = 0; i < times; ++i) {
            if (!control || !control->isEnabled()) {
                m_problems << QStringLiteral("%1 %2 is %3")
                                      .arg(window->objectName(), QString::fromLatin1(name),
                                           control ? QStringLiteral("disabled")
                                                   : QStringLiteral("missing"));
                return;
            }
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->click();
            else if (auto *panel = qobject_cast<Panel *>(control))
                panel->click();
            else if (auto *label = qobject_cast<Label *>(control))
                label->click();
            settle();
        }
    }

    // Lets queued activation and show events arrive, as a desktop delivers them.
    // On a display server a closed window hands the activation back through
    // the server, which can take a while on a busy machine. The session is up
    // to date at once, but the setup window fills its panels when it is
    // activated, as the pictures show it, and a student's next click or key
    // goes to an active window, so the walk waits (a second at most) for one.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QElapsedTimer waited;
        waited.start();
        while (!shownWindowIsActive() && anyWindowShown() && waited.elapsed() < 1000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
    }

    // The window that was active may already be hidden, its loss of the
    // activation not yet delivered.
    static bool shownWindowIsActive()
    {
        const QWidget *active = QApplication::activeWindow();
        return active && active->isVisible();
    }

    static bool anyWindowShown()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](const QWidget *window) { return window->isVisible(); });
    }

    ProgramWindows &w;
    QStringList m_problems;
    bool m_stopped = false;
};
