// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QWidget>

#include "model/practice_check.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// One step of practice as the student types it: a prompt, the fields the
// answer goes into, "Проверить" (Enter in any field) and "Показать ответ",
// and below them what the check found. Wrong parts are shown in red and
// underlined, and their caption crossed with ✗, so that colour is never the
// only mark; the same is said in words to a screen reader. The window that
// holds the box decides what is asked and checks it.
class PracticeBox : public QWidget
{
    Q_OBJECT
public:
    struct Field
    {
        QString name; // the object name of its line edit
        QString caption; // shown before it; may be empty
        QString accessibleName;
        int width = 0; // 0: what the row leaves
    };

    PracticeBox(QWidget *parent, const QString &name);

    // A new step to answer: the prompt and its fields, emptied, the verdict
    // cleared and the entry enabled.
    void ask(const QString &prompt, const std::vector<Field> &fields);
    // Nothing to answer now; `why` says what comes next.
    void wait(const QString &why);

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    QString text(int field) const;
    QLineEdit *lineEdit(int field) const;

    // What the check found. `marked` is the entry echoed as rich text with its
    // wrong parts marked (markWrong()), `spoken` the same in plain words.
    void showRight(const QString &message);
    void showWrong(const QString &marked, const QString &spoken, const std::vector<int> &wrongFields);
    // Malformed: what could not be read, in field `field`; not a wrong answer.
    void showMalformed(int field, const QString &message);
    // The answer shown at the student's request; the step is over.
    void showRevealed(const QString &answer);
    // The same said of the step before, once the next one is asked; with no
    // message where none comes.
    void tellRight(const QString &message);
    void tellRevealed(const QString &answer);

    // The text of the verdict as shown (rich text), and as read aloud.
    QString verdictText() const;
    QString spokenVerdict() const;
    // The fields whose caption is crossed as wrong.
    std::vector<int> markedFields() const;

    // The height the box takes with its buttons beside its fields.
    static constexpr int kHeight = 86;
    // The buttons under the fields rather than after them, where a narrow
    // window leaves the row no room for both.
    void setButtonsBelow(bool below);
    // Room for this many lines of the prompt and of the verdict, kept when
    // they say less, so that a window laid out around the box keeps its
    // other controls in place from step to step.
    void reserveLines(int promptLines, int verdictLines);

    // A part of an echoed entry in the marks of a wrong part.
    static QString markWrong(const QString &text);
    // A part of an entry echoed: trimmed, in the marks when wrong.
    static QString echo(const QString &typed, bool wrong);
    // The pieces of an entry of several (splitEntries), each as typed and as
    // echoed, those the check found wrong marked.
    struct Piece
    {
        QString typed;
        QString echoed;
        bool wrong = false;
    };
    static std::vector<Piece> markPieces(const QString &text, const CheckResult &result);
    // The text of an entry that could not be read, for the message.
    static QString problemText(const EntryProblem &problem);

signals:
    void checkRequested();
    void revealRequested();

private:
    // The fields' widths as asked: fixed, or stretching over what is left.
    void layOutRow();
    void closeEntry();
    void setVerdict(const QString &shown, const QString &spoken);
    void markField(int field, bool wrong);

    struct Shown
    {
        Field field;
        QLabel *caption = nullptr;
        QLineEdit *edit = nullptr;
    };
    static int captionWidth(const Shown &shown);

    std::vector<Shown> m_fields;
    QLabel *m_prompt = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_reveal = nullptr;
    QLabel *m_verdict = nullptr;
    QHBoxLayout *m_fieldRow = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QString m_spoken;
};
