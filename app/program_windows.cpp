// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>

#include "analysis/code_properties_window.h"
#include "app/later_parts.h"
#include "circuits/correcting_record.h"
#include "correction/correction_window.h"
#include "correction/meggitt_protocol.h"
#include "correction/meggitt_window.h"
#include "decoder/decoder_window.h"
#include "decoder/error_window.h"
#include "decoder/result_window.h"
#include "frame/student_dialog.h"
#include "encoder/encoder_window.h"
#include "model/lab_record.h"
#include "model/long_division.h"
#include "protocol/protocol_window.h"
#include "shell/author_dialog.h"
#include "shell/code_setup_window.h"
#include "shell/help_window.h"
#include "shell/info_entry_window.h"
#include "shell/main_window.h"
#include "shell/min_function_table.h"
#include "shell/own_code_dialog.h"
#include "shell/parameter_picker.h"
#include "widgets/message_boxes.h"

namespace {

// A part the program could not load is a fault of its installation; the
// student is told so, and the program goes on without that part.
QString missingPartText(const QString &why)
{
    return QCoreApplication::translate(
                   "LaterParts", "Эта часть программы не загружена (%1). Установите программу заново.")
            .arg(why);
}

// Takes the place of the code properties window when laterParts() gives null. window() keeps it
// under the role like any built window, so asking again shows the same text rather than trying to
// load once more.
std::unique_ptr<Form> missingPartWindow(const QString &why)
{
    auto window = std::make_unique<Form>(QCoreApplication::translate("LaterParts", "Свойства кода"),
                                         QSize(360, 80), FormBorder::Single);
    auto *text = new QLabel(missingPartText(why), window.get());
    text->setWordWrap(true);
    auto *rows = new QVBoxLayout(window.get());
    rows->addWidget(text);
    return window;
}

} // namespace

ProgramWindows::ProgramWindows() = default;

// No window is shown any more by then; the last built goes first.
ProgramWindows::~ProgramWindows()
{
    // Popped one at a time because a vector's own destructor does not promise an order. A window
    // built later may have been given an earlier one, as a protocol is given its circuit's window,
    // and has to go first.
    while (!m_built.empty())
        m_built.pop_back();
}

Form &ProgramWindows::window(WindowRole role)
{
    // A null slot means not built yet. The reference stays good while build() asks for further
    // windows, since the slots of a std::array do not move.
    Form *&window = m_byRole[static_cast<std::size_t>(role)];
    if (!window) {
        // The slot is filled after build() returns, so a window's constructor must not ask for its
        // own role: it would find null and build again without end.
        std::unique_ptr<Form> built = build(role);
        window = built.get();
        // The main window is the source of these commands and gets no copies. For another role
        // this call builds the main window if it is not there yet.
        if (role != WindowRole::Main)
            addTeacherCommands(*window);
        // A role without a help page gets no help key here. The lambda copies the page and the
        // pointer, because the optional and the local reference are gone when the key is pressed.
        if (const std::optional<HelpPage> page = helpPageOf(role))
            window->setHelpKey([this, page = *page, form = window] { openHelp(page, form); });
        // The variant's number in the title's tail, whichever window the
        // student looks at; without a variant the title stays as designed.
        const auto retitle = [this, form = window, title = window->windowTitle()] {
            // Starts from the title read at building, not from the current one, so a change of
            // variant replaces the tail instead of adding a second. A title the window gives
            // itself later is lost at the next change.
            form->setWindowTitle(title + variantTitleTail(session()));
        };
        if (session().variant())
            retitle();
        // With the window as the receiver, Qt drops the connection when the window is destroyed,
        // so the lambda does not use its pointer after that.
        QObject::connect(&session(), &ExerciseSession::variantChanged, window, retitle);
        // Moving the unique_ptr leaves the Form where it is, so the pointer in the slot stays
        // valid.
        m_built.push_back(std::move(built));
    }
    return *window;
}

// Each window's own commands, with the keys of the main window's: an action
// shared by the menus of several windows would be read by a screen reader
// only in the menu that showed it first.
void ProgramWindows::addTeacherCommands(Form &window)
{
    for (QAction *command : mainWindow().teacherCommands()) {
        auto *own = new QAction(command->text(), &window);
        own->setObjectName(command->objectName());
        own->setShortcut(command->shortcut());
        // The copy does no work itself: it triggers the main window's action, and a disabled one
        // ignores that. The text and key were copied once, so later changes to them do not arrive
        // here.
        QObject::connect(own, &QAction::triggered, command, &QAction::trigger);
        window.addAction(own);
    }
}

Form *ProgramWindows::builtWindow(WindowRole role) const
{
    // Null for a role not asked for yet. Unlike window() this builds nothing, so useLabRecord()
    // can look for a circuit without creating it.
    return m_byRole[static_cast<std::size_t>(role)];
}

std::unique_ptr<Form> ProgramWindows::build(WindowRole role)
{
    // Each role needs its case, as window() uses the result without checking for null. With no
    // default, a compiler that warns of unhandled enumerators points at a role added without one.
    switch (role) {
    case WindowRole::Main:
        return std::make_unique<MainWindow>(*this);
    case WindowRole::Author:
        return std::make_unique<AuthorDialog>(*this);
    case WindowRole::CodeSetup:
        return std::make_unique<CodeSetupWindow>(*this);
    case WindowRole::InfoEntry:
        return std::make_unique<InfoEntryWindow>(*this);
    case WindowRole::MPicker: {
        auto picker = std::make_unique<ParameterPicker>(*this, ParameterPicker::Parameter::M);
        QObject::connect(picker.get(), &Form::closed, picker.get(),
                         [this] { codeSetupWindow().showMPickerValues(); });
        return picker;
    }
    case WindowRole::TPicker: {
        auto picker = std::make_unique<ParameterPicker>(*this, ParameterPicker::Parameter::T);
        QObject::connect(picker.get(), &Form::closed, picker.get(),
                         [this] { codeSetupWindow().showTPickerValues(); });
        return picker;
    }
    case WindowRole::MinFunctionTable:
        return std::make_unique<MinFunctionTable>(*this);
    case WindowRole::OddEncoder:
        return std::make_unique<EncoderWindow>(*this, Parity::Odd);
    case WindowRole::EvenEncoder:
        return std::make_unique<EncoderWindow>(*this, Parity::Even);
    case WindowRole::OddDecoder:
        return std::make_unique<DecoderWindow>(*this, Parity::Odd);
    case WindowRole::EvenDecoder:
        return std::make_unique<DecoderWindow>(*this, Parity::Even);
    case WindowRole::Help:
        return std::make_unique<HelpWindow>(*this);
    case WindowRole::Errors:
        return std::make_unique<ErrorWindow>(*this);
    case WindowRole::Result:
        return std::make_unique<ResultWindow>(*this);
    case WindowRole::OddEncoderProtocol:
        return buildProtocol(WindowRole::OddEncoder);
    case WindowRole::EvenEncoderProtocol:
        return buildProtocol(WindowRole::EvenEncoder);
    case WindowRole::OddDecoderProtocol:
        return buildProtocol(WindowRole::OddDecoder);
    case WindowRole::EvenDecoderProtocol:
        return buildProtocol(WindowRole::EvenDecoder);
    case WindowRole::CodeProperties: {
        QString why;
        if (const LaterParts *parts = laterParts(&why))
            return parts->codePropertiesWindow(*this);
        return missingPartWindow(why);
    }
    case WindowRole::Correction:
        return std::make_unique<CorrectionWindow>(*this);
    case WindowRole::OwnCode:
        return std::make_unique<OwnCodeDialog>(*this);
    case WindowRole::Meggitt:
        return std::make_unique<MeggittWindow>(*this);
    case WindowRole::MeggittProtocol:
        return std::make_unique<MeggittProtocolWindow>(*this, false);
    case WindowRole::TrappingProtocol:
        return std::make_unique<MeggittProtocolWindow>(*this, true);
    }
    return nullptr;
}

// A protocol reads its run from the session, which tells it of every change.
std::unique_ptr<Form> ProgramWindows::buildProtocol(WindowRole circuit)
{
    // The circuit's window is made before the protocol. Asked first for OddEncoderProtocol, the
    // registry stores the OddEncoder window, then the protocol, and the reverse order at the end
    // destroys the protocol first.
    return std::make_unique<ProtocolWindow>(*this, circuit, window(circuit));
}

// The record of the exercise as far as it has gone, with the circuits of its
// parity that have run on its words. A run left from an earlier exercise
// belongs to another code or word and stays out.
void ProgramWindows::useLabRecord(LabRecordAction action, QWidget *parent)
{
    // A no ends the call before anything is gathered. The name and group below are read from
    // run.student() without a check, and rely on a yes meaning that the student is set.
    if (!studentNamed(session(), parent))
        return;
    const ExerciseSession &run = session();
    const Exercise &exercise = run.exercise();
    const Parity parity = exercise.parity();
    // Null when the run is not current or when the window was never built. The same pointer
    // decides on the history and on the picture below, so the two go in together or not at all.
    Form *encoder = run.encoderRunIsCurrent() ? builtWindow(encoderRole(parity)) : nullptr;
    Form *decoder = run.decoderRunIsCurrent() ? builtWindow(decoderRole(parity)) : nullptr;
    LabRecord record = labRecordOf(exercise, encoder ? &run.encoder().history() : nullptr,
                                   decoder ? &run.decoder().history() : nullptr,
                                   run.ownCode() ? &*run.ownCode() : nullptr);
    // The score goes in only where the student practised in this exercise.
    if (run.score().total() != StepTally{})
        record.practice = run.score();
    if (const CorrectionWalk *correction = run.correction())
        record.correction = labCorrectionOf(*correction);
    if (const MeggittEngine *meggitt = run.meggitt())
        record.meggitt =
                labCorrectingRunOf(*meggitt, meggitt->circuit()->t(), exercise.sent, &run.score());
    // The trap is begun beside the Meggitt decoder; it is the student's work
    // once stepped.
    if (const TrappingEngine *trap = run.trapping(); trap && trap->stepCount() > 0)
        record.trapping =
                labCorrectingRunOf(*trap, trap->circuit()->strength(), exercise.sent, &run.score());
    if (run.variant())
        record.variant = run.variant()->number;
    record.student = run.student()->name;
    record.group = run.student()->group;
    // The time is cut to whole seconds and shown in local time to the minute. The case of the
    // letters matters: MM is the month, mm the minutes.
    record.exerciseTime =
            QDateTime::fromSecsSinceEpoch(std::chrono::duration_cast<std::chrono::seconds>(
                                                  run.exerciseBegan().time_since_epoch())
                                                  .count())
                    .toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                    .toStdString();
    QList<CircuitPicture> pictures;
    // grab() renders the widget as it stands now, even if it is hidden. The image is a copy and no
    // longer depends on the window.
    if (encoder)
        pictures.append({ QCoreApplication::translate("LabReport", "Схема кодера"),
                          encoder->grab().toImage() });
    if (decoder)
        pictures.append({ QCoreApplication::translate("LabReport", "Схема декодера"),
                          decoder->grab().toImage() });

    QString why;
    const LaterParts *parts = laterParts(&why);
    if (!parts) {
        showPlainMessage(parent, missingPartText(why));
        return;
    }
    switch (action) {
    case LabRecordAction::SaveCsv:
        parts->saveLabRecordAs(parent, LabRecordFormat::Csv, record, pictures);
        break;
    case LabRecordAction::SavePdf:
        parts->saveLabRecordAs(parent, LabRecordFormat::Pdf, record, pictures);
        break;
    case LabRecordAction::Print:
        parts->printLabRecord(parent, record, pictures);
        break;
    }
}

// Hands out the writer as a function pointer, null when the parts cannot be had. The caller may
// pass null for why; otherwise a failure gives it the whole sentence for the student, not the bare
// reason.
AnswerKeyWriter ProgramWindows::answerKeyWriter(QString *why)
{
    QString failure;
    const LaterParts *parts = laterParts(&failure);
    if (!parts) {
        if (why)
            *why = missingPartText(failure);
        return nullptr;
    }
    return parts->writeAnswerKey;
}

void ProgramWindows::openHelp(HelpPage page, QWidget *opener)
{
    helpWindow().openOnPage(page, opener);
}

MainWindow &ProgramWindows::mainWindow()
{
    // The cast is unchecked. It holds because build() makes a MainWindow for this role, so the two
    // must be changed together.
    return static_cast<MainWindow &>(window(WindowRole::Main));
}

AuthorDialog &ProgramWindows::authorDialog()
{
    return static_cast<AuthorDialog &>(window(WindowRole::Author));
}

CodeSetupWindow &ProgramWindows::codeSetupWindow()
{
    return static_cast<CodeSetupWindow &>(window(WindowRole::CodeSetup));
}

InfoEntryWindow &ProgramWindows::infoEntryWindow()
{
    return static_cast<InfoEntryWindow &>(window(WindowRole::InfoEntry));
}

ParameterPicker &ProgramWindows::mPicker()
{
    return static_cast<ParameterPicker &>(window(WindowRole::MPicker));
}

ParameterPicker &ProgramWindows::tPicker()
{
    return static_cast<ParameterPicker &>(window(WindowRole::TPicker));
}

MinFunctionTable &ProgramWindows::minFunctionTable()
{
    return static_cast<MinFunctionTable &>(window(WindowRole::MinFunctionTable));
}

EncoderWindow &ProgramWindows::encoderWindow(Parity parity)
{
    // encoderRole() picks the role from the parity, and build() makes an EncoderWindow for both,
    // so one cast fits either.
    return static_cast<EncoderWindow &>(window(encoderRole(parity)));
}

DecoderWindow &ProgramWindows::decoderWindow(Parity parity)
{
    return static_cast<DecoderWindow &>(window(decoderRole(parity)));
}

HelpWindow &ProgramWindows::helpWindow()
{
    return static_cast<HelpWindow &>(window(WindowRole::Help));
}

ErrorWindow &ProgramWindows::errorWindow()
{
    return static_cast<ErrorWindow &>(window(WindowRole::Errors));
}

ResultWindow &ProgramWindows::resultWindow()
{
    return static_cast<ResultWindow &>(window(WindowRole::Result));
}

CodePropertiesWindow &ProgramWindows::codePropertiesWindow()
{
    return static_cast<CodePropertiesWindow &>(window(WindowRole::CodeProperties));
}
