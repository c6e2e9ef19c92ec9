// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "widgets/app_look.h"

namespace {

std::function<bool(const MessageBoxCall &)> &responder()
{
    static std::function<bool(const MessageBoxCall &)> instance;
    return instance;
}

const QString kConfirmationCaption = QStringLiteral("Подтверждение");

} // namespace

void setMessageBoxResponder(std::function<bool(const MessageBoxCall &)> answer)
{
    responder() = std::move(answer);
}

void showPlainMessage(QWidget *parent, const QString &text)
{
    if (responder()) {
        responder()({ MessageBoxCall::Kind::Plain, kApplicationTitle, text });
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (responder())
        return responder()({ MessageBoxCall::Kind::YesNo, kConfirmationCaption, text });
    QMessageBox box(QMessageBox::Question, kConfirmationCaption, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Нет"));
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}
