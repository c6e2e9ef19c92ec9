// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/windows.h"

#include "frame/student_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include "widgets/form.h"

// Out of line, so that the registry's virtual table has one home.
Windows::~Windows() = default;

// Carries the work of the registry that needs no particular window's class, and helpers that
// windows share. Opening an encoder or a decoder picks the window by parity and the session call
// that starts its run, and both meet in openCircuit, which starts, places and shows in that order.
// The lab record commands reach back through the registry when triggered, the variant texts are
// composed from the chosen variant, and helpPageOf maps a role to its help page.
void Windows::openEncoder(Parity parity, std::optional<QPoint> topLeft)
{
    // The lambda captures nothing, so it converts to the plain function pointer openCircuit takes;
    // with a capture it would not compile.
    openCircuit(
            encoderWindow(parity), [](ExerciseSession &session) { session.startEncoding(); }, topLeft);
}

void Windows::openDecoder(Parity parity, std::optional<QPoint> topLeft)
{
    openCircuit(
            decoderWindow(parity), [](ExerciseSession &session) { session.startDecoding(); }, topLeft);
}

void Windows::openCircuit(Form &window, void (*start)(ExerciseSession &), std::optional<QPoint> topLeft)
{
    // Tested before open() shows the window: a hidden one gets a new run, while a visible one,
    // even minimized, keeps the steps already taken.
    if (!window.isVisible())
        start(m_session);
    if (topLeft)
        window.move(*topLeft);
    // The circuit takes the keyboard over from the window it replaces.
    window.open(nullptr);
}

// The actions are children of the window and go with it, but their handlers hold a reference to
// the registry, which must outlive the window.
void addLabRecordCommands(QWidget &window, Windows &windows)
{
    struct Command
    {
        const char *name;
        QString text;
        QKeySequence key;
        LabRecordAction action;
    };
    const Command commands[] = {
        { "SaveRecordCsv", QCoreApplication::translate("LabRecordCommands", "Сохранить протокол в CSV…"),
          QKeySequence(Qt::CTRL | Qt::Key_S), LabRecordAction::SaveCsv },
        { "SaveRecordPdf", QCoreApplication::translate("LabRecordCommands", "Сохранить протокол в PDF…"),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), LabRecordAction::SavePdf },
        { "PrintRecord", QCoreApplication::translate("LabRecordCommands", "Напечатать протокол…"),
          QKeySequence(Qt::CTRL | Qt::Key_P), LabRecordAction::Print },
    };
    for (const Command &command : commands) {
        auto *action = new QAction(command.text, &window);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.key);
        // The key works wherever the focus is in this window. A second enabled action with the
        // same key here would make it ambiguous, and neither would trigger.
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, &window,
                         [&windows, &window, which = command.action] {
                             windows.useLabRecord(which, &window);
                         });
        window.addAction(action);
    }
    // Whose the record is, asked before the first one is saved, changed here.
    auto *student = new QAction(QCoreApplication::translate("LabRecordCommands", "Студент и группа…"),
                                &window);
    student->setObjectName(QStringLiteral("NameStudent"));
    QObject::connect(student, &QAction::triggered, &window,
                     [&windows, &window] { askStudent(windows.session(), &window); });
    window.addAction(student);
    // Qt builds the menu from the window's own actions in the order they were added, so any other
    // action added to the window appears in it too.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString variantTitleTail(const ExerciseSession &session)
{
    if (!session.variant())
        return {};
    return QCoreApplication::translate("Variant", " — вариант %1").arg(session.variant()->number);
}

QString variantRefusalText(const Variant &variant)
{
    // Its own %1 and %2 are filled before it goes into the longer text: with m = 4 and t = 2 it
    // begins "m = 4, t = 2". Inserted unfilled, its markers would be taken by the arg() calls that
    // follow.
    const QString code = variant.extraRoot
            ? QCoreApplication::translate("Variant", "m = %1, t = %2, с единичным корнем")
            : QCoreApplication::translate("Variant", "m = %1, t = %2, без единичного корня");
    return QCoreApplication::translate(
                   "Variant",
                   "Задан вариант %1: код %2 и информационные символы %3. Другой выбор для "
                   "этого варианта невозможен. Чтобы задать свой код, оставьте вариант "
                   "(главное окно, «Вариант задания…»).")
            .arg(variant.number)
            .arg(code.arg(variant.m).arg(variant.t))
            .arg(QString::fromStdString(variant.info));
}

std::optional<HelpPage> helpPageOf(WindowRole role)
{
    // There is no default case, so a compiler that checks enum switches can point out a new role
    // that has no page here.
    switch (role) {
    case WindowRole::Main:
    case WindowRole::Author:
        return HelpPage::About;
    case WindowRole::CodeSetup:
    case WindowRole::InfoEntry:
    case WindowRole::MPicker:
    case WindowRole::TPicker:
    case WindowRole::MinFunctionTable:
        return HelpPage::Code;
    case WindowRole::OddEncoder:
    case WindowRole::EvenEncoder:
    case WindowRole::OddEncoderProtocol:
    case WindowRole::EvenEncoderProtocol:
        return HelpPage::Encoder;
    case WindowRole::OddDecoder:
    case WindowRole::EvenDecoder:
    case WindowRole::Errors:
    case WindowRole::Result:
    case WindowRole::OddDecoderProtocol:
    case WindowRole::EvenDecoderProtocol:
    case WindowRole::Correction:
    case WindowRole::Meggitt:
    case WindowRole::MeggittProtocol:
    case WindowRole::TrappingProtocol:
    // What the decoder detects (the weights, P_ud and the distance by message
    // length) and the codes of one's own are told on the decoder's page, after
    // the circuits: the code page is kept as it reads in the help window.
    case WindowRole::CodeProperties:
    case WindowRole::OwnCode:
        return HelpPage::Decoder;
    case WindowRole::Help:
        break;
    }
    return std::nullopt;
}
