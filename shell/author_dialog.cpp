// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/author_dialog.h"

#include <QIcon>
#include <QPushButton>

#include "widgets/controls.h"
#include "widgets/label.h"

// Lays out the dialog at fixed coordinates in a 320 by 150 client area. Nothing here reads the
// icon file; that waits for onShown.
AuthorDialog::AuthorDialog(Windows &windows)
    : Form(tr("Автор"), QSize(320, 150), FormBorder::Single), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm2"));

    // Starts with an empty pixmap, whose null state tells onShown that the picture is still to be
    // loaded.
    m_icon = makeImage(this, "Image1", { 12, 12, 32, 32 }, QPixmap());
    m_icon->setAccessibleName(tr("Значок программы"));

    auto *titleLine = makeLabel(this, "Label1", { 56, 12, 252, 15 }, tr("Тарвелин , V 1.13"));
    setBold(titleLine);
    titleLine->setFontColour(Qt::blue);
    makeLabel(this, "Label2", { 56, 30, 252, 15 }, tr("Автор программы — выпускник кафедры,"));
    makeLabel(this, "Label3", { 56, 45, 252, 15 }, tr("написавший её в дипломном проекте."));
    makeLabel(this, "Label4", { 56, 68, 252, 15 }, tr("Вопросы и пожелания передавайте автору"));
    makeLabel(this, "Label5", { 56, 83, 252, 15 }, tr("через преподавателя, ведущего занятия."));

    // Centred by its numbers: (320 - 75) / 2 = 122.5, so the left edge is 122.
    auto *closeButton = makeButton(this, "Button1", { 122, 113, 75, 25 }, tr("&Закрыть"));
    closeButton->setDefault(true);
    // Escape goes through the button, so it closes the dialog by the same path as a click.
    bindKey(Qt::Key_Escape, closeButton);

    connect(closeButton, &QPushButton::clicked, this, &AuthorDialog::closeDialog);

    centreOnScreen();
}

// Decoded when the dialog is first shown rather than at start: most sessions
// never open it.
void AuthorDialog::onShown()
{
    // A loaded pixmap is kept for later showings. If loading gives a null pixmap, the next showing
    // tries again.
    if (m_icon->pixmap().isNull())
        m_icon->setPixmap(QIcon(QStringLiteral(":/icons/tarvelin.png")).pixmap(32, 32));
}

void AuthorDialog::closeDialog()
{
    close();
}
