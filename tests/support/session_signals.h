// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the exercise session announced: every one of its signals, counted.

#include <map>
#include <memory>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include "frame/exercise_session.h"

class SessionSignals
{
public:
    // All but the `ignored` ones, which a test leaves to the tests of what they announce.
    explicit SessionSignals(const ExerciseSession &session, const QStringList &ignored = {})
    {
        const QMetaObject &meta = ExerciseSession::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (const QMetaMethod method = meta.method(i); method.methodType() == QMetaMethod::Signal
                && !ignored.contains(QString::fromLatin1(method.name())))
                m_spies.emplace(QString::fromLatin1(method.name()),
                                std::make_unique<QSignalSpy>(&session, method));
    }

    // The signals sent since the last call, by name with their counts:
    // "decodingStarted, wordSent".
    QString taken()
    {
        QStringList sent;
        for (auto &[name, spy] : m_spies) {
            if (spy->size() == 1)
                sent << name;
            else if (spy->size() > 1)
                sent << QStringLiteral("%1 ×%2").arg(name).arg(spy->size());
            spy->clear();
        }
        return sent.join(QStringLiteral(", "));
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};
