// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxOnScreen.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace toolkit {

namespace {

bool onAScreen(QRect frame)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(frame))
            return true;
    return false;
}

void bringBack(QWidget& box, const QWidget* owner)
{
    if (!box.isVisible() || onAScreen(box.frameGeometry()))
        return;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
}

} // namespace

void keepBoxOnScreen(QWidget& box, const QWidget* owner)
{
    const QPointer<const QWidget> guardedOwner(owner);
    // After the screens have settled: one change comes as several signals,
    // and Qt moves a removed screen's windows to another only after it says so.
    const auto check = [&box, guardedOwner] {
        QMetaObject::invokeMethod(
            &box, [&box, guardedOwner] { bringBack(box, guardedOwner.data()); }, Qt::QueuedConnection);
    };
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &box, check);
    QObject::connect(qApp, &QGuiApplication::screenAdded, &box, check);
    for (QScreen* screen : QGuiApplication::screens())
        QObject::connect(screen, &QScreen::geometryChanged, &box, check);
}

} // namespace toolkit
