// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>

#include "app/later_parts_plugin.h"

namespace {

// Beside the program in the build tree; where the package installs it
// otherwise, found from the program's own folder, so that a copy installed
// under any prefix finds its own module.
QStringList moduleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(TARVELIN_LATER_MODULE_NAME);
    return { programDir.filePath(name),
             QDir::cleanPath(programDir.filePath(QStringLiteral(TARVELIN_LATER_MODULE_DIR)) + u'/'
                             + name) };
}

} // namespace

const LaterParts *laterParts(QString *why)
{
    static const LaterParts *parts = nullptr;
    static QString failure;
    if (parts || !failure.isEmpty()) {
        if (why)
            *why = failure;
        return parts;
    }
    for (const QString &path : moduleCandidates()) {
        if (!QFile::exists(path))
            continue;
        // Never unloaded: the windows it builds live until the program ends.
        QPluginLoader module(path);
        if (const auto *plugin = qobject_cast<LaterPartsPlugin *>(module.instance())) {
            parts = &plugin->parts();
            return parts;
        }
        failure = module.errorString();
    }
    if (failure.isEmpty())
        failure = QCoreApplication::translate("LaterParts", "файл %1 не найден")
                          .arg(QStringLiteral(TARVELIN_LATER_MODULE_NAME));
    if (why)
        *why = failure;
    return nullptr;
}
