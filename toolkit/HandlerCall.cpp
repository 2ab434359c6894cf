// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandlerCall.h"

#include "BoxOnScreen.h"
#include "ModalBox.h"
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
    QWidget* owner = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                                userTexts().escapedError.arg(what), QMessageBox::Ok | QMessageBox::Abort, owner);
    box->setObjectName("EscapedError");
    keepBoxOnScreen(*box, owner);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    if (!userTexts().goOnButton.isEmpty())
        box->button(QMessageBox::Ok)->setText(userTexts().goOnButton);
    if (!userTexts().abortButton.isEmpty())
        box->button(QMessageBox::Abort)->setText(userTexts().abortButton);
    QAbstractButton* abort = box->button(QMessageBox::Abort);
    openModalBox(box, [abort](QAbstractButton* chosen) {
        if (chosen == abort)
            QCoreApplication::exit(kAbortedStatus);
    });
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
