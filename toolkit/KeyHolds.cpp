// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyHolds.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>

namespace toolkit {

namespace {

// Whether the platform's own repeats may come as a release and a press of
// the key at the same time, unmarked: X11 sends a held key's repeats so, and
// Qt marks them only when it finds the press already queued behind the
// release, which a busy program often does not. A person cannot let a key go
// and press it again within the same millisecond. Elsewhere repeats come as
// presses alone, or marked by the platform.
bool pairsAreRepeatsByDefault()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::optional<bool>& pairsAreRepeatsSetting()
{
    static std::optional<bool> setting;
    return setting;
}

bool pairsAreRepeats()
{
    const std::optional<bool>& setting = pairsAreRepeatsSetting();
    return setting ? *setting : pairsAreRepeatsByDefault();
}

// Counts the real releases of each key, whichever of the program's windows
// gets them: a box takes the release of the key that opened it. Each event is
// counted once, however many of the widgets it passes through on its way up.
// A release followed by a press of the key at the same time is a repeat's
// half where the platform sends repeats so: it is taken back, and the press
// is known as a repeat.
class ReleaseCounter : public QObject {
public:
    using QObject::QObject;

    quint64 releases(int key) const { return m_keys.value(key).releases; }

    // Whether this press came paired with a release at its own time.
    bool pairedWithRelease(const QKeyEvent& press) const
    {
        const auto it = m_keys.constFind(press.key());
        return it != m_keys.constEnd() && it->pairedPress && it->pairedPressTime == press.timestamp();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (event->type() == QEvent::KeyRelease)
                released(*key);
            else
                pressed(*key);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Key {
        quint64 releases = 0;
        quint64 releasesBefore = 0;  // the count before the last release
        quint64 releaseTime = 0;
        bool released = false;
        quint64 pairedPressTime = 0;
        bool pairedPress = false;
    };

    void released(const QKeyEvent& release)
    {
        // A release the platform marks as made while the key is still held down.
        if (release.isAutoRepeat())
            return;
        Key& key = m_keys[release.key()];
        if (key.released && key.releaseTime == release.timestamp())
            return;  // the same release, passed on to a parent
        key.releasesBefore = key.releases;
        ++key.releases;
        key.releaseTime = release.timestamp();
        key.released = true;
        key.pairedPress = false;
    }

    void pressed(const QKeyEvent& press)
    {
        Key& key = m_keys[press.key()];
        if (!key.released || key.releaseTime != press.timestamp() || press.timestamp() == 0 || !pairsAreRepeats())
            return;
        // The release just before was the first half of this repeat.
        key.releases = key.releasesBefore;
        key.released = false;
        key.pairedPress = true;
        key.pairedPressTime = press.timestamp();
    }

    QHash<int, Key> m_keys;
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

bool pairedWithRelease(const QKeyEvent& press)
{
    const ReleaseCounter* counter = releaseCounter();
    return counter && counter->pairedWithRelease(press);
}

// Swallows the presses that repeat a held key, before the widget it watches
// has them.
class RepeatSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && KeyHolds::isRepeat(*static_cast<const QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool KeyHolds::isRepeat(const QKeyEvent& press)
{
    return press.isAutoRepeat() || pairedWithRelease(press);
}

void KeyHolds::ignoreRepeatsOn(QWidget* widget)
{
    releaseCounter();
    auto* swallower = new RepeatSwallower(widget);
    widget->installEventFilter(swallower);
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
        button->installEventFilter(swallower);
}

void KeyHolds::setReleasePressPairsAreRepeats(std::optional<bool> pairs)
{
    pairsAreRepeatsSetting() = pairs;
}

KeyHolds::KeyHolds()
{
    releaseCounter();
}

bool KeyHolds::startsHold(const QKeyEvent& press)
{
    const Seen now{releasesOf(press.key()), press.timestamp()};
    // A repeat the platform sent as a release and a press at once: the key
    // never came up, whichever window had it down.
    if (pairedWithRelease(press)) {
        m_seen.insert(press.key(), now);
        return false;
    }
    const auto it = m_seen.constFind(press.key());
    const bool repeat = press.isAutoRepeat() && it != m_seen.constEnd() && it->releases == now.releases &&
                        now.timestamp >= it->timestamp &&
                        now.timestamp - it->timestamp <= static_cast<quint64>(kLongestRepeatDelayMs);
    m_seen.insert(press.key(), now);
    return !repeat;
}

} // namespace toolkit
