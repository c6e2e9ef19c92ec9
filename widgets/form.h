#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

// The frames a window of this program can have.
enum class FormBorder {
    Single,           // fixed frame, close box only
    SingleNoButtons,  // fixed frame, title bar without any button
    None,             // no frame, no title bar (the pop-up pickers)
    Tool,             // small tool-window title bar with a close box
};

// A top-level window with a fixed client area and the four events the windows
// are written in:
//   FormShow       the window goes from hidden to shown;
//   FormActivate   it becomes the active window (also right after FormShow);
//   FormCloseQuery it is asked to close; returning false keeps it open;
//   FormClose      it closes (by close() or its close box), then it hides.
// Windows are created once and only shown and hidden afterwards.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, QSize clientSize, FormBorder border);

    // Shows the window beside the one that opened it. Showing a window that is
    // already visible only brings it to the front. When it hides again,
    // activation goes back to the opener, on every platform alike.
    void open(QWidget* opener);

    // As open(), but application-modal: the other windows take no input until
    // this one hides. It returns at once; whatever must happen when the window
    // closes belongs in its FormClose.
    void openModal(QWidget* opener);

    // Places the window centred on the screen it will appear on.
    void centreOnScreen();

    // The client area as designed; a window may widen it at run time.
    void setClientSize(QSize size);

signals:
    void closed();

protected:
    virtual void FormShow() {}
    virtual void FormActivate() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_opener;
};
