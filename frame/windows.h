// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include <QPoint>
#include <QString>

#include "frame/exercise_session.h"

class Form;
class QWidget;

// The answer key to a range of variants, as a PDF and a CSV of the same.
struct AnswerKeyJob
{
    QString pdfPath;
    QString csvPath;
    int first = 0;
    int last = 0;
};

// Writes the key's files, each whole through QSaveFile, calling `progress`
// with the number of variants done (from whatever thread it runs on) and
// stopping without a file as soon as `cancel` is set. Returns why it failed;
// an empty text when it wrote both files or was cancelled.
using AnswerKeyWriter = QString (*)(const AnswerKeyJob &job, const std::function<void(int)> &progress,
                                    const std::atomic<bool> &cancel);

// Every window of the program by its role.
enum class WindowRole {
    Main, // TForm1
    Author, // TForm2
    CodeSetup, // TForm3
    InfoEntry, // TForm4
    MPicker, // TForm5
    TPicker, // TForm6
    MinFunctionTable, // TForm7
    OddEncoder, // TForm8
    EvenEncoder, // TForm8a
    OddDecoder, // TForm9
    EvenDecoder, // TForm9a
    Help, // TForm10
    Errors, // TForm11
    Result, // TForm12
    OddEncoderProtocol, // the protocol beside each circuit window
    EvenEncoderProtocol,
    OddDecoderProtocol,
    EvenDecoderProtocol,
    CodeProperties, // what the code can do: weights, P_ud, the channel experiment
    Correction, // the correction of the received word, step by step
    OwnCode, // a code of the student's own: any g(x) at any length
    Meggitt, // the decoder that corrects, stepped half a clock
    MeggittProtocol, // its clock table
    TrappingProtocol, // the clock table of the error trap beside it
};
inline constexpr int kWindowRoleCount = 24;

// What the student can do with the lab record of the exercise.
enum class LabRecordAction { SaveCsv, SavePdf, Print };

// The pages of the help window.
enum class HelpPage { About = 0, Code = 1, Encoder = 2, Decoder = 3 };

// The help page that F1 opens in the window of the role, as the window's own
// "Помощь" does; the windows a code is set up in share the page of that work,
// the author dialog the page about the program. None for the help window.
std::optional<HelpPage> helpPageOf(WindowRole role);

// The window registry: the one exercise session of the program and its
// windows, handed out by role. A window reaches the others only through it, as a Form, so no
// window needs another window's class; the program's registry (ProgramWindows)
// knows them all, builds each the first time it is asked for and keeps it
// until the program ends.
class Windows
{
public:
    Windows() = default;
    virtual ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    // The exercise and the runs of the circuits, which every window shows.
    ExerciseSession &session() { return m_session; }
    const ExerciseSession &session() const { return m_session; }

    // The window of the role, built now if this is its first use.
    virtual Form &window(WindowRole role) = 0;
    // The window of the role if it has been built; null otherwise.
    virtual Form *builtWindow(WindowRole role) const = 0;
    // Turns the help window to the page and shows it modally over `opener`.
    virtual void openHelp(HelpPage page, QWidget *opener) = 0;
    // Saves or prints the lab record of the exercise as it stands, asking
    // over `parent` for the file or the printer.
    virtual void useLabRecord(LabRecordAction action, QWidget *parent) = 0;
    // What writes the answer key, loaded now if this is its first use; null,
    // with the reason in `why`, when the program cannot load it. Asked for on
    // the user-interface thread; the writer itself may run on any thread.
    virtual AnswerKeyWriter answerKeyWriter(QString *why) = 0;

    Form &mainWindow() { return window(WindowRole::Main); }
    Form &authorDialog() { return window(WindowRole::Author); }
    Form &codeSetupWindow() { return window(WindowRole::CodeSetup); }
    Form &infoEntryWindow() { return window(WindowRole::InfoEntry); }
    Form &mPicker() { return window(WindowRole::MPicker); }
    Form &tPicker() { return window(WindowRole::TPicker); }
    Form &minFunctionTable() { return window(WindowRole::MinFunctionTable); }
    Form &encoderWindow(Parity parity) { return window(encoderRole(parity)); }
    Form &decoderWindow(Parity parity) { return window(decoderRole(parity)); }
    Form &helpWindow() { return window(WindowRole::Help); }
    Form &errorWindow() { return window(WindowRole::Errors); }
    Form &resultWindow() { return window(WindowRole::Result); }
    Form &ownCodeDialog() { return window(WindowRole::OwnCode); }

    // The commands that open a circuit's window ("Продолжить", "Декодер",
    // "Кодер", "Повторить"): a new run of the circuit starts in the session,
    // then the window, placed at `topLeft` where one is given, shows it. A
    // window already open only comes to the front, with its run as it stands.
    void openEncoder(Parity parity, std::optional<QPoint> topLeft = std::nullopt);
    void openDecoder(Parity parity, std::optional<QPoint> topLeft = std::nullopt);

    static WindowRole encoderRole(Parity parity)
    {
        return parity == Parity::Odd ? WindowRole::OddEncoder : WindowRole::EvenEncoder;
    }
    static WindowRole decoderRole(Parity parity)
    {
        return parity == Parity::Odd ? WindowRole::OddDecoder : WindowRole::EvenDecoder;
    }
    // The protocol window of a circuit window.
    static WindowRole protocolRole(WindowRole circuit)
    {
        switch (circuit) {
        case WindowRole::EvenEncoder:
            return WindowRole::EvenEncoderProtocol;
        case WindowRole::OddDecoder:
            return WindowRole::OddDecoderProtocol;
        case WindowRole::EvenDecoder:
            return WindowRole::EvenDecoderProtocol;
        default:
            return WindowRole::OddEncoderProtocol;
        }
    }

private:
    void openCircuit(Form &window, void (*start)(ExerciseSession &), std::optional<QPoint> topLeft);

    ExerciseSession m_session;
};

// What every window's title ends with while a variant is chosen,
// " — вариант 17"; empty without one.
QString variantTitleTail(const ExerciseSession &session);

// Why the setup refuses a choice while a variant is chosen, naming the
// variant and the code and word it sets.
QString variantRefusalText(const Variant &variant);

// The lab record's commands in the window's menu of the right mouse button,
// each with its key: Ctrl+S saves it as CSV, Ctrl+Shift+S as PDF, Ctrl+P
// prints it.
void addLabRecordCommands(QWidget &window, Windows &windows);
