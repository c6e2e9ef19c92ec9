// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing a window of the toolkit layer: asked first, then its onClosed, then
// hidden. The window is never destroyed, its native window included: Qt
// destroys that on an accepted close, and then keeps one connection for every
// closing of the focused window, which piles up over a long session.
// A hidden window gives back the picture of its area, and paints itself whole
// when it shows again. An activation that a desktop passes on late, after the
// window was hidden again, is no one coming back to it.

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "widgets/form.h"

namespace {

class Probe : public Form
{
public:
    Probe() : Form(QStringLiteral("Probe"), QSize(200, 100), FormBorder::Single) { }

    bool allowClose = true;
    int closes = 0;
    int activations = 0;

protected:
    bool canClose() override { return allowClose; }
    void onClosed() override { ++closes; }
    void onActivated() override { ++activations; }
};

} // namespace

class TestForm : public QObject
{
    Q_OBJECT
private slots:
    void closeHidesAndKeepsTheNativeWindow_data();
    void closeHidesAndKeepsTheNativeWindow();
    void hiddenWindowKeepsNoPicture();
    void lateActivationOfAHiddenWindow();
    void boundKeyPressesItsButton_data();
    void boundKeyPressesItsButton();
};

void TestForm::closeHidesAndKeepsTheNativeWindow_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("close()") << false << true;
    QTest::newRow("close box") << true << true;
    QTest::newRow("close() refused") << false << false;
    QTest::newRow("close box refused") << true << false;
}

void TestForm::closeHidesAndKeepsTheNativeWindow()
{
    QFETCH(bool, closeBox);
    QFETCH(bool, allowed);
    Probe form;
    form.allowClose = allowed;
    int closedSignals = 0;
    connect(&form, &Form::closed, this, [&closedSignals] { ++closedSignals; });

    for (int round = 1; round <= 3; ++round) {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QPlatformWindow *native = form.windowHandle()->handle();
        QVERIFY(native);

        if (closeBox)
            form.windowHandle()->close();
        else
            form.close();
        QApplication::processEvents();

        QCOMPARE(form.isVisible(), !allowed);
        QCOMPARE(form.closes, allowed ? round : 0);
        QCOMPARE(closedSignals, allowed ? round : 0);
        QCOMPARE(form.windowHandle()->handle(), native);
    }
}

void TestForm::hiddenWindowKeepsNoPicture()
{
    Probe form;
    auto *label = new QLabel(QStringLiteral("Шаг >>"), &form);
    label->setGeometry(10, 10, 120, 30);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(palette);

    for (int round = 1; round <= 2; ++round) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(form.backingStore()->size(), form.size());
        // What the platform shows is the window as it paints itself.
        QTRY_COMPARE(form.screen()->grabWindow(form.winId()).toImage(),
                     form.grab().toImage().convertToFormat(QImage::Format_RGB32));

        form.close();
        QApplication::processEvents();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.backingStore()->size(), QSize(0, 0));
    }
}

void TestForm::lateActivationOfAHiddenWindow()
{
    Probe form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const int shown = form.activations;
    QCOMPARE(shown, 1);
    form.hide();
    QEvent late(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &late);
    QCOMPARE(form.activations, shown);
    form.show();
    QApplication::sendEvent(&form, &late);
    QVERIFY(form.activations > shown);
}

// A bound key presses its button from anywhere in the window, unless the
// focused control takes the key itself; Enter presses the focused button.
void TestForm::boundKeyPressesItsButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("bound"); // presses of the bound button
    QTest::addColumn<int>("other"); // presses of the focused other button
    QTest::addColumn<QString>("typed"); // what the field then holds

    QTest::newRow("from another button")
            << "other" << int(Qt::Key_1) << Qt::KeyboardModifiers() << false << 1 << 0 << "";
    QTest::newRow("from the keypad")
            << "other" << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << 1
            << 0 << "";
    QTest::newRow("a field takes its digit")
            << "field" << int(Qt::Key_1) << Qt::KeyboardModifiers() << false << 0 << 0 << "1";
    QTest::newRow("a field leaves Escape")
            << "field" << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << 1 << 0 << "";
    QTest::newRow("a hidden button")
            << "other" << int(Qt::Key_1) << Qt::KeyboardModifiers() << true << 0 << 0 << "";
    QTest::newRow("Enter on a focused button")
            << "other" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << 0 << 1 << "";
    QTest::newRow("keypad Enter") << "other" << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << 0 << 1
                                  << "";
    QTest::newRow("Ctrl+Enter") << "other" << int(Qt::Key_Return)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 0 << 0 << "";
}

void TestForm::boundKeyPressesItsButton()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, hidden);
    QFETCH(int, bound);
    QFETCH(int, other);
    QFETCH(QString, typed);
    Probe form;
    auto *button = new QPushButton(QStringLiteral("bound"), &form);
    auto *otherButton = new QPushButton(QStringLiteral("other"), &form);
    otherButton->move(0, 30);
    auto *field = new QLineEdit(&form);
    field->move(0, 60);
    form.bindKey(Qt::Key_1, button);
    form.bindKey(Qt::Key_Escape, button);
    QSignalSpy boundPresses(button, &QPushButton::clicked);
    QSignalSpy otherPresses(otherButton, &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    button->setHidden(hidden);
    QWidget *focus = focused == QLatin1String("field") ? static_cast<QWidget *>(field) : otherButton;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    QCOMPARE(boundPresses.count(), bound);
    QCOMPARE(otherPresses.count(), other);
    QCOMPARE(field->text(), typed);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
