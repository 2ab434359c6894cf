// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandlerCall.h"

#include "BoxOnScreen.h"
#include "UserTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>

namespace toolkit {

namespace {

void reportEscaped(const QString& what)
{
    std::fprintf(stderr, "%s: an event handler failed: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(what));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    userTexts().escapedError.arg(what),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setObjectName("EscapedError");
    keepBoxOnScreen(box, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (!userTexts().goOnButton.isEmpty())
        box.button(QMessageBox::Ok)->setText(userTexts().goOnButton);
    if (!userTexts().abortButton.isEmpty())
        box.button(QMessageBox::Abort)->setText(userTexts().abortButton);
    if (box.exec() == QMessageBox::Abort)
        QCoreApplication::exit(kAbortedStatus);
}

} // namespace

void callHandler(const Handler& handler, Sender& sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception& error) {
        // The program's own exceptions carry UTF-8 sentences, the standard
        // library's plain ASCII; Windows' local 8-bit code page would turn the
        // accents of a Spanish sentence into other letters.
        reportEscaped(QString::fromUtf8(error.what()));
    } catch (...) {
        reportEscaped(userTexts().undescribedError);
    }
}

} // namespace toolkit
