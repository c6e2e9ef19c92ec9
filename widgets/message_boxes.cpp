// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/app_look.h"

namespace {

// Holds the one function both boxes consult first: when it is set, it receives the kind, caption
// and text and no dialog is built; when it is empty, a modal QMessageBox runs until it is
// answered. It is returned by reference so that setMessageBoxResponder can replace it.
std::function<bool(const MessageBoxCall &)> &responder()
{
    static std::function<bool(const MessageBoxCall &)> instance;
    return instance;
}

QString confirmationCaption()
{
    return QCoreApplication::translate("MessageBoxes", "Подтверждение");
}

} // namespace

void setMessageBoxResponder(std::function<bool(const MessageBoxCall &)> answer)
{
    responder() = std::move(answer);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    if (responder()) {
        responder()({ MessageBoxCall::Kind::Plain, applicationTitle(), text });
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (responder())
        return responder()({ MessageBoxCall::Kind::YesNo, confirmationCaption(), text });
    QMessageBox box(QMessageBox::Question, confirmationCaption(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    // Only the captions change: the buttons keep their standard codes, which the result is
    // compared with below.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBoxes", "&Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBoxes", "&Нет"));
    box.setWindowModality(Qt::ApplicationModal);
    // Esc and the close box both come back as No, the escape button, and so as false.
    return box.exec() == QMessageBox::Yes;
}
