// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/practice_box.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/controls.h"

namespace {

// More fields than a row of the Berlekamp–Massey table asks for never come.
constexpr int kMostFields = 3;
constexpr int kGap = 6;

const QColor kWrongColour{ 192, 0, 0 };
const QColor kRightColour{ 0, 110, 0 };

} // namespace

PracticeBox::PracticeBox(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("PracticePrompt"));
    // Created before the buttons, so that Tab goes from the fields to them.
    for (int i = 0; i < kMostFields; ++i) {
        Shown shown;
        shown.caption = new QLabel(this);
        shown.caption->setTextFormat(Qt::RichText);
        shown.caption->setObjectName(QStringLiteral("PracticeCaption%1").arg(i + 1));
        shown.edit = new QLineEdit(this);
        shown.caption->setBuddy(shown.edit);
        connect(shown.edit, &QLineEdit::returnPressed, this, &PracticeBox::checkRequested);
        m_fields.push_back(shown);
    }
    m_check = makeButton(this, QStringLiteral("PracticeCheck"), {}, tr("Проверить"),
                         tr("Проверить введённое (Enter)"));
    m_reveal = makeButton(this, QStringLiteral("PracticeReveal"), {}, tr("Показать ответ"),
                          tr("Показать верный ответ этого шага"));
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("PracticeVerdict"));
    m_verdict->setTextFormat(Qt::RichText);
    m_verdict->setWordWrap(true);
    m_verdict->setFocusPolicy(Qt::ClickFocus);
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_check, &QPushButton::clicked, this, &PracticeBox::checkRequested);
    connect(m_reveal, &QPushButton::clicked, this, &PracticeBox::revealRequested);

    // The prompt, the fields with the buttons after them, and the verdict; on
    // a narrow window the buttons take a row of their own (setButtonsBelow).
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_prompt->setWordWrap(true);
    layout->addWidget(m_prompt);
    m_fieldRow = new QHBoxLayout;
    m_fieldRow->setSpacing(kGap);
    for (const Shown &shown : m_fields) {
        m_fieldRow->addWidget(shown.caption);
        m_fieldRow->addWidget(shown.edit);
    }
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(kGap);
    m_buttonRow->addStretch(1);
    m_fieldRow->addWidget(m_check);
    m_fieldRow->addWidget(m_reveal);
    layout->addLayout(m_fieldRow);
    layout->addLayout(m_buttonRow);
    layout->addWidget(m_verdict, 1);
    wait(QString());
}

void PracticeBox::ask(const QString &prompt, const std::vector<Field> &fields)
{
    m_prompt->setText(prompt);
    if (fields.empty() && isAncestorOf(QApplication::focusWidget()))
        m_verdict->setFocus();
    for (int i = 0; i < kMostFields; ++i) {
        Shown &shown = m_fields[static_cast<std::size_t>(i)];
        const bool used = i < static_cast<int>(fields.size());
        shown.field = used ? fields[static_cast<std::size_t>(i)] : Field{};
        shown.edit->setObjectName(shown.field.name);
        shown.edit->setAccessibleName(shown.field.accessibleName);
        shown.edit->setAccessibleDescription(QString());
        shown.edit->clear();
        shown.edit->setEnabled(used);
        // A field not asked for has no name and takes no focus.
        shown.edit->setFocusPolicy(used ? Qt::StrongFocus : Qt::NoFocus);
        shown.edit->setVisible(used);
        shown.caption->setText(shown.field.caption);
        shown.caption->setVisible(used && !shown.field.caption.isEmpty());
        markField(i, false);
    }
    m_check->setEnabled(!fields.empty());
    m_reveal->setEnabled(!fields.empty());
    setVerdict(QString(), QString());
    layOutRow();
}

void PracticeBox::wait(const QString &why)
{
    ask(why, {});
}

QString PracticeBox::text(int field) const
{
    return m_fields[static_cast<std::size_t>(field)].edit->text();
}

QLineEdit *PracticeBox::lineEdit(int field) const
{
    return m_fields[static_cast<std::size_t>(field)].edit;
}

void PracticeBox::showRight(const QString &message)
{
    closeEntry();
    tellRight(message);
}

// The step is over: its fields and buttons are disabled. The focus, if it was
// in the entry, stays on the verdict, which a screen reader then reads, rather
// than passing on to the window's next button.
void PracticeBox::closeEntry()
{
    const bool focused = isAncestorOf(QApplication::focusWidget());
    if (focused)
        m_verdict->setFocus();
    for (int i = 0; i < kMostFields; ++i) {
        markField(i, false);
        m_fields[static_cast<std::size_t>(i)].edit->setEnabled(false);
    }
    m_check->setEnabled(false);
    m_reveal->setEnabled(false);
}

void PracticeBox::tellRight(const QString &message)
{
    const QString text = message.isEmpty() ? tr("✓ Верно.") : tr("✓ Верно. %1").arg(message);
    setVerdict(QStringLiteral("<span style=\"color:%1\">%2</span>")
                       .arg(kRightColour.name(), text.toHtmlEscaped()),
               text);
}

void PracticeBox::showWrong(const QString &marked, const QString &spoken,
                            const std::vector<int> &wrongFields)
{
    for (int i = 0; i < kMostFields; ++i)
        markField(i, std::find(wrongFields.begin(), wrongFields.end(), i) != wrongFields.end());
    const QString said =
            tr("✗ Неверно: %1. Исправьте и проверьте снова или покажите ответ.").arg(spoken);
    setVerdict(tr("✗ Неверно: %1").arg(marked), said);
    for (int field : wrongFields)
        if (field >= 0 && field < fieldCount())
            lineEdit(field)->setAccessibleDescription(said);
}

void PracticeBox::showMalformed(int field, const QString &message)
{
    for (int i = 0; i < kMostFields; ++i)
        markField(i, false);
    const QString text = tr("Не прочитано (это не ошибка): %1").arg(message);
    setVerdict(text.toHtmlEscaped(), text);
    if (field >= 0 && field < fieldCount() && lineEdit(field)->isVisible()) {
        lineEdit(field)->setAccessibleDescription(text);
        lineEdit(field)->setFocus();
    }
}

void PracticeBox::showRevealed(const QString &answer)
{
    closeEntry();
    tellRevealed(answer);
}

void PracticeBox::tellRevealed(const QString &answer)
{
    const QString text = tr("Ответ: %1").arg(answer);
    setVerdict(text.toHtmlEscaped(), text);
}

QString PracticeBox::verdictText() const
{
    return m_verdict->text();
}

QString PracticeBox::spokenVerdict() const
{
    return m_spoken;
}

std::vector<int> PracticeBox::markedFields() const
{
    std::vector<int> marked;
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[static_cast<std::size_t>(i)].caption->property("wrong").toBool())
            marked.push_back(i);
    return marked;
}

void PracticeBox::reserveLines(int promptLines, int verdictLines)
{
    m_prompt->setMinimumHeight(promptLines * m_prompt->fontMetrics().lineSpacing());
    m_verdict->setMinimumHeight(verdictLines * m_verdict->fontMetrics().lineSpacing());
}

void PracticeBox::setButtonsBelow(bool below)
{
    for (QPushButton *button : { m_check, m_reveal }) {
        m_fieldRow->removeWidget(button);
        m_buttonRow->removeWidget(button);
        (below ? m_buttonRow : m_fieldRow)->addWidget(button);
    }
}

QString PracticeBox::markWrong(const QString &text)
{
    return QStringLiteral("<span style=\"color:%1; text-decoration:underline; "
                          "font-weight:bold\">%2</span>")
            .arg(kWrongColour.name(), text.toHtmlEscaped());
}

QString PracticeBox::echo(const QString &typed, bool wrong)
{
    return wrong ? markWrong(typed.trimmed()) : typed.trimmed().toHtmlEscaped();
}

std::vector<PracticeBox::Piece> PracticeBox::markPieces(const QString &text, const CheckResult &result)
{
    const std::string utf8 = text.toStdString();
    std::vector<Piece> pieces;
    for (const EntryPiece &piece : splitEntries(utf8)) {
        const int part = static_cast<int>(pieces.size());
        const bool wrong = result.partWrong(part);
        const QString typed =
                QString::fromUtf8(piece.text.data(), static_cast<qsizetype>(piece.text.size())).trimmed();
        pieces.push_back({ typed, echo(typed, wrong), wrong });
    }
    return pieces;
}

QString PracticeBox::problemText(const EntryProblem &problem)
{
    const int place = problem.position + 1;
    switch (problem.error) {
    case EntryError::Empty:
        return tr("ничего не введено");
    case EntryError::UnexpectedCharacter:
        return tr("знак на месте %1 здесь не читается").arg(place);
    case EntryError::NotBinaryDigit:
        return tr("на месте %1 цифра, отличная от 0 и 1").arg(place);
    case EntryError::MissingExponent:
        return tr("после «^» на месте %1 нет показателя").arg(place);
    case EntryError::MissingTerm:
        return tr("у «+» на месте %1 нет слагаемого").arg(place);
    case EntryError::UnclosedParenthesis:
        return tr("скобка не закрыта");
    case EntryError::NumberTooLarge:
        return tr("слишком большое число на месте %1").arg(place);
    case EntryError::DegreeTooHigh:
        return tr("степень на месте %1 не меньше m: это не элемент поля").arg(place);
    case EntryError::WrongLength:
        return tr("нужно символов: %1").arg(problem.expected);
    case EntryError::OutOfRange:
        return tr("число вне допустимых пределов");
    }
    return {};
}

void PracticeBox::layOutRow()
{
    for (const Shown &shown : m_fields) {
        const bool fixed = shown.field.width > 0;
        if (fixed)
            shown.edit->setFixedWidth(shown.field.width);
        else
            shown.edit->setMaximumWidth(QWIDGETSIZE_MAX);
        m_fieldRow->setStretchFactor(shown.edit, fixed ? 0 : 1);
        // Room for the mark of a wrong field is kept, so that the row stays still.
        shown.caption->setMinimumWidth(captionWidth(shown));
    }
}

void PracticeBox::setVerdict(const QString &shown, const QString &spoken)
{
    m_verdict->setText(shown);
    m_spoken = spoken;
    m_verdict->setAccessibleName(spoken);
}

void PracticeBox::markField(int field, bool wrong)
{
    QLabel *caption = m_fields[static_cast<std::size_t>(field)].caption;
    const QString plain = m_fields[static_cast<std::size_t>(field)].field.caption;
    caption->setProperty("wrong", wrong);
    caption->setText(wrong ? QStringLiteral("<span style=\"color:%1\">✗ %2</span>")
                                     .arg(kWrongColour.name(), plain.toHtmlEscaped())
                           : plain.toHtmlEscaped());
}

// Room for the mark of a wrong field is kept, so that the row stays still.
int PracticeBox::captionWidth(const Shown &shown)
{
    return shown.caption->fontMetrics().horizontalAdvance(QStringLiteral("✗ ") + shown.field.caption)
            + 4;
}
