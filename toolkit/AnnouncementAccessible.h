// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LeafAccessible.h"

#include <QAccessibleInterface>
#include <QString>
#include <functional>

namespace toolkit {

class Form;

// A sentence a form tells a running screen reader at once, with nothing
// drawn: the form's accessible notification, which shows for a few seconds
// with the sentence as its name (where Qt has announcements, it stays hidden
// and announces the sentence instead). Screen readers on AT-SPI speak a
// notification the moment it shows, wherever the focus is and however often
// it comes; they drop name changes of text away from the focus, and read a
// level's changes only as a percentage and at most every few seconds. It has
// no extent, so reviewing the window by what is on screen never meets it.
class AnnouncementAccessible : public LeafAccessible {
public:
    explicit AnnouncementAccessible(Form& form);

    // Shows with the sentence as its name, and tells the screen reader so;
    // or announces it, where Qt can.
    void announce(const QString& sentence);
    // Hides again, its sentence kept: a screen reader may still be reading it.
    void withdraw();

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    Form& m_form;
    QString m_sentence;
    bool m_showing = false;
};

// The form's notification, made the first time it is asked for.
AnnouncementAccessible& announcementOf(Form& form);

// Tells a running screen reader the sentence at once; without one it does nothing.
void announceToScreenReader(Form& form, const QString& sentence);

// Where the sentences go instead of a screen reader, for programs that want
// to hear them with none running (tests, a scene renderer). An empty
// presenter gives them back to the screen reader.
using AnnouncementPresenter = std::function<void(const QString& sentence)>;
void setAnnouncementPresenter(AnnouncementPresenter presenter);

// Tells the sentence once, the first time the form becomes the active window,
// after the screen reader has been told of the window and of its focus.
void announceOnFirstActivation(Form& form, const QString& sentence);

} // namespace toolkit
