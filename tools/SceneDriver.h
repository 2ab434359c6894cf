// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace toolkit {
class Form;
}

// Drives a built form as a user would, with mouse and key messages delivered
// to its widgets, and renders it. Successive presses are spaced far enough
// apart in time that none of them pairs into a double-click, unless asked.
class SceneDriver {
public:
    explicit SceneDriver(toolkit::Form& form);

    // Positions are the form's logical pixels, whatever its zoom.
    void moveTo(QPoint position);
    void press(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void release(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint position);

    // Hovers a component by name, at a point inside it, and clicks it.
    // Buttons are clicked through their own widget. The pointer first leaves
    // whatever it is on, as a real pointer coming from elsewhere does, so a
    // component that grew while hovered is left before the next is entered.
    void clickComponent(const QString& name);

    // Moves the pointer to a point where no component answers it (no enter,
    // leave or click handler), so that whatever it was on is left.
    void moveOffComponents();

    void pressKey(Qt::Key key);

    // The form as painted, at its device-pixel ratio.
    QImage render() const;

private:
    // `position` is in the form's window pixels.
    void sendMouse(QObject* target, int type, QPointF position, Qt::MouseButton button,
                   Qt::MouseButtons buttons);
    // The window position of a logical pixel's centre.
    QPointF inWindow(QPoint logical) const;
    // A logical point of the window that no answering component's mouse area holds.
    QPoint pointOnNoComponent() const;

    toolkit::Form& m_form;
    long long m_timeMs = 1'000'000;
    Qt::MouseButtons m_held;
};
