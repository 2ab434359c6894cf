// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyHolds.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace toolkit {

namespace {

// Counts the real releases of each key, whichever of the program's windows
// gets them: a box takes the release of the key that opened it. A release
// Qt delivers to a widget and then to its parent is counted twice, which
// does no harm, since only whether the count changed matters.
class ReleaseCounter : public QObject {
public:
    using QObject::QObject;

    quint64 releases(int key) const { return m_releases.value(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto* release = static_cast<const QKeyEvent*>(event);
            // A release the platform makes while the key is still held down.
            if (!release->isAutoRepeat())
                ++m_releases[release->key()];
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<int, quint64> m_releases;
};

// The one counter of the running application, made when a receiver first needs it.
ReleaseCounter* releaseCounter()
{
    static QPointer<ReleaseCounter> counter;
    if (!counter && QCoreApplication::instance()) {
        counter = new ReleaseCounter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(counter);
    }
    return counter;
}

quint64 releasesOf(int key)
{
    const ReleaseCounter* counter = releaseCounter();
    return counter ? counter->releases(key) : 0;
}

} // namespace

KeyHolds::KeyHolds()
{
    releaseCounter();
}

bool KeyHolds::startsHold(const QKeyEvent& press)
{
    const Seen now{releasesOf(press.key()), press.timestamp()};
    const auto it = m_seen.constFind(press.key());
    const bool repeat = press.isAutoRepeat() && it != m_seen.constEnd() && it->releases == now.releases &&
                        now.timestamp >= it->timestamp &&
                        now.timestamp - it->timestamp <= static_cast<quint64>(kLongestRepeatDelayMs);
    m_seen.insert(press.key(), now);
    return !repeat;
}

} // namespace toolkit
