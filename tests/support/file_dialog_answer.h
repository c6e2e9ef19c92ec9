// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace gui {

// Answers the file dialog with `path` as soon as it shows, whatever opens it
// (a key, a button, a menu with its own loop), and checks that it is Qt's own.
inline void answerFileDialog(const QString &path)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, path, tries = 0]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The dialog takes a name once it is shown; until then, and while it
        // has not taken it, the answer waits for the next turn.
        if (dialog && dialog->isVisible()) {
            if (!dialog->testOption(QFileDialog::DontUseNativeDialog))
                qWarning("the desktop's own file dialog");
            // Typed into the name field, as a student would: the dialog puts
            // its own suggestion back there once it has read the folder.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            // QFileDialog hides accept(), which checks and takes the name, behind QDialog's.
            static_cast<QDialog *>(dialog)->accept();
            if (!dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                return;
            }
        }
        if (++tries >= 250) {
            qWarning("no file dialog took %s", qPrintable(path));
            if (dialog)
                dialog->reject();
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Answers the dialog that asks whose the record is, as soon as it shows, with
// the name and the group typed in; gives up after a few seconds.
inline void answerStudentDialog(const QString &name, const QString &group)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, name, group, tries = 0]() mutable {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == QLatin1String("StudentDialog") && dialog->isVisible()) {
            dialog->findChild<QLineEdit *>(QStringLiteral("name"))->setText(name);
            dialog->findChild<QLineEdit *>(QStringLiteral("group"))->setText(group);
            dialog->accept();
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (++tries >= 250) {
            qWarning("no dialog asked for the student");
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace gui
