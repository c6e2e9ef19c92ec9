#pragma once

#include <QString>

class QApplication;

// The application's own title: the caption of its plain message boxes and its
// task-bar entry.
inline const QString kApplicationTitle = QStringLiteral("Тарвелин");

// The window font, the title and the icon every window shares. The symbol rows
// of the circuit and error windows line up only with this font, whose digits
// are exactly 6 pixels wide.
void applyApplicationLook(QApplication& app);
