// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help_window.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "frame/windows.h"
#include "widgets/app_look.h"
#include "widgets/controls.h"
#include "widgets/static_text.h"
#include "widgets/translation.h"

namespace {

// The page in the language the program speaks; the Russian pages are the
// originals, the others stand in a folder named by their language.
QString helpText(const QString &page)
{
    const QString folder = currentLanguage() == Language::English ? QStringLiteral("en/") : QString();
    QFile file(QStringLiteral(":/help/%1%2.html").arg(folder, page));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

enum class Access { Disabled, ReadOnly, Editable };

// One page of the notebook holding one text box, still empty.
QTextEdit *addPage(QTabWidget *notebook, const QString &caption, const QString &name, Access access)
{
    auto *sheet = new QWidget;
    QTextEdit *text = makeRichText(sheet, name, { 5, 1, 480, 220 });
    text->setAccessibleName(caption);
    QPalette p = text->palette();
    p.setColor(QPalette::Base, kSilver);
    // The first page is disabled only to keep it still; it stays as legible as the others.
    p.setColor(QPalette::Disabled, QPalette::Base, kSilver);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    text->setPalette(p);
    switch (access) {
    case Access::Disabled:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setEnabled(false);
        break;
    case Access::ReadOnly:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setReadOnly(true);
        break;
    case Access::Editable:
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A tab character means nothing in a help text: Tab leaves the page.
        text->setTabChangesFocus(true);
        break;
    }
    notebook->addTab(sheet, caption);
    return text;
}

} // namespace

HelpWindow::HelpWindow(Windows &windows)
    : Form(tr("Помощь , V 1.00"), QSize(500, 300), FormBorder::Tool), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm10"));

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
    m_notebook->setGeometry(0, 10, 500, 250);
    m_aboutPage = addPage(m_notebook, tr("О программе"), "RichEdit1", Access::Disabled);
    m_codePage = addPage(m_notebook, tr("Задание кода"), "RichEdit2", Access::ReadOnly);
    m_encoderPage = addPage(m_notebook, tr("Кодер "), "RichEdit3", Access::Editable);
    m_decoderPage = addPage(m_notebook, tr("Декодер"), "RichEdit4", Access::Editable);

    auto *closeButton = makeButton(this, "Button1", { 150, 264, 200, 25 }, tr("Закрыть подсказку"));
    auto *version = makeStaticText(this, "StaticText1", { 440, 272, 58, 17 },
                                   StaticText::Border::Sunken, QStringLiteral("V 1.00"));
    version->setAlignment(Qt::AlignCenter);
    setBold(version);
    setFontColour(version, Qt::blue);

    connect(closeButton, &QPushButton::clicked, this, &HelpWindow::leave);
    bindKey(Qt::Key_Escape, closeButton);

    centreOnScreen();
}

// The pages are read in when the window is first shown, not at start: laying
// out four pages of rich text is the largest part of creating this window, and
// many sessions never open it. Read once, so that what a student typed into a
// page stays until the program ends.
void HelpWindow::onShown()
{
    if (m_pagesRead)
        return;
    m_pagesRead = true;
    m_aboutPage->setHtml(helpText(QStringLiteral("about")));
    m_codePage->setHtml(helpText(QStringLiteral("code")));
    m_encoderPage->setHtml(helpText(QStringLiteral("encoder")));
    m_decoderPage->setHtml(helpText(QStringLiteral("decoder")));
}

void HelpWindow::openOnPage(HelpPage page, QWidget *opener)
{
    m_notebook->setCurrentIndex(static_cast<int>(page));
    openModal(opener);
}

void HelpWindow::leave()
{
    close();
}
