// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/practice_box.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "widgets/controls.h"

namespace {

// More fields than a row of the Berlekamp–Massey table asks for never come.
constexpr int kMostFields = 3;
constexpr int kRowHeight = 23;
constexpr int kButtonWidth = 112;
constexpr int kGap = 6;
constexpr int kPromptHeight = 18;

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

void PracticeBox::setWidth(int width)
{
    resize(width, kHeight);
    layOutRow();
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

void PracticeBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutRow();
}

void PracticeBox::layOutRow()
{
    const int w = width();
    // At the designed width every prompt takes one line. A window made
    // narrower beside a wide circuit breaks a long one over more lines, and
    // the row of fields and the verdict move down by what they take.
    const QFontMetrics metrics(m_prompt->font());
    const bool wraps = metrics.horizontalAdvance(m_prompt->text()) > w;
    const QRect lines =
            metrics.boundingRect(QRect(0, 0, w, kHeight), Qt::TextWordWrap, m_prompt->text());
    const int promptHeight = wraps ? std::max(kPromptHeight, lines.height()) : kPromptHeight;
    m_prompt->setWordWrap(wraps);
    m_prompt->setGeometry(0, 0, w, promptHeight);
    const int rowTop = promptHeight + 2;
    // On a narrow window the buttons give up some of their width, though
    // not the room their texts take.
    const int needed = std::max(m_check->sizeHint().width(), m_reveal->sizeHint().width());
    const int buttonWidth = std::min(kButtonWidth, std::max(w / 4, needed));
    const int buttonsLeft = w - 2 * buttonWidth - kGap;
    int x = 0;
    int fixed = 0;
    int stretching = 0;
    for (const Shown &shown : m_fields) {
        if (!shown.edit->isVisibleTo(this))
            continue;
        if (shown.caption->isVisibleTo(this))
            fixed += captionWidth(shown) + 2;
        fixed += shown.field.width + kGap;
        stretching += shown.field.width == 0 ? 1 : 0;
    }
    const int spare = std::max(40, buttonsLeft - fixed) / std::max(1, stretching);
    for (const Shown &shown : m_fields) {
        if (!shown.edit->isVisibleTo(this))
            continue;
        if (shown.caption->isVisibleTo(this)) {
            shown.caption->setGeometry(x, rowTop, captionWidth(shown), kRowHeight);
            x += captionWidth(shown) + 2;
        }
        const int editWidth = shown.field.width == 0 ? spare : shown.field.width;
        shown.edit->setGeometry(x, rowTop, editWidth, kRowHeight);
        x += editWidth + kGap;
    }
    m_check->setGeometry(buttonsLeft, rowTop - 1, buttonWidth, kRowHeight + 2);
    m_reveal->setGeometry(buttonsLeft + buttonWidth + kGap, rowTop - 1, buttonWidth, kRowHeight + 2);
    m_verdict->setGeometry(0, rowTop + kRowHeight + 5, w, kHeight - rowTop - kRowHeight - 5);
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
