// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

// Processes events until no modal box is open: a box a handler opens is
// answered from the event loop, after the handler has returned. False when
// one is still open after `timeoutMs`.
inline bool waitForBoxesToClose(int timeoutMs = 5000)
{
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, timeoutMs);
}
