// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QtGlobal>
#include <optional>

class QKeyEvent;
class QWidget;

namespace toolkit {

// Tells, for one receiver of keys, the press that starts a key's hold from
// the repeats of a key held down, without trusting the platform to deliver
// every release. Some platforms lose the release of a key whose press closed
// a box, and then mark that key's next press, in another window, as a
// repeat. So a press marked as a repeat counts as one only when this receiver
// saw the key go down, the program has seen no real release of it since (in
// any of its windows), and this receiver saw it go down or repeat a moment
// before; otherwise it starts a new hold. A press that X11 sends paired with
// a release at the same time is a repeat wherever it lands: the key never
// came up.
class KeyHolds {
public:
    // The longest a held key is silent before it repeats: a desktop's
    // longest repeat delay, with a margin.
    static constexpr qint64 kLongestRepeatDelayMs = 1500;

    KeyHolds();
    // Whether the press starts a hold; records it either way.
    bool startsHold(const QKeyEvent& press);

    // Whether the press repeats a key held down: marked so by the platform, or
    // sent paired with a release at its own time.
    static bool isRepeat(const QKeyEvent& press);

    // Makes the widget and its buttons ignore the repeats of a key held
    // down: a box that opens under a held key takes no press from it.
    static void ignoreRepeatsOn(QWidget* widget);

    // Whether a release and a press of a key at the same time are taken for
    // a repeat, as X11 sends them; unset, the platform tells (X11 only).
    // For tests that feed the window as such a platform does.
    static void setReleasePressPairsAreRepeats(std::optional<bool> pairs);

private:
    struct Seen {
        quint64 releases;   // the program's count of the key's real releases then
        quint64 timestamp;  // the event's, in milliseconds
    };
    QHash<int, Seen> m_seen;
};

} // namespace toolkit
