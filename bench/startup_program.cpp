// The program's start as main() does it (every window created, the main window
// shown), ended once the main window has been painted.

#include <QApplication>

#include "first_paint.h"
#include "shell/main_window.h"
#include "shell/windows.h"
#include "widgets/app_look.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app);
    app.setQuitOnLastWindowClosed(false);

    Windows windows;
    QObject::connect(windows.form1.get(), &Form::closed, &app, [] { QCoreApplication::exit(0); });
    QuitOnFirstPaint painted(windows.form1.get());
    windows.form1->show();
    return app.exec();
}
