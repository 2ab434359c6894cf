// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

#include "UserTexts.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

QtMessageHandler g_previous = nullptr;
QByteArray g_program;

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (g_previous)
            g_previous(type, context, message);
        return;
    }
    // The only fatal message while the windowing system starts is that it
    // could not: there is no display to open a window on.
    const QString sentence = userTexts().noDisplay.arg(QString::fromLocal8Bit(g_program));
    std::fputs(sentence.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // At once: the start-up is half done, and nothing is left to save.
    std::_Exit(1);
}

} // namespace

void dropUnusableScaleFactor(const QByteArray& program)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && factor > 0 && qIsFinite(factor))
        return;
    qunsetenv("QT_SCALE_FACTOR");
    const QString sentence = userTexts().unusableScaleFactor.arg(QString::fromLocal8Bit(program),
                                                                 QString::fromLocal8Bit(value));
    std::fputs(sentence.toLocal8Bit().constData(), stderr);
}

DisplayFailureGuard::DisplayFailureGuard(const QByteArray& program)
    : m_previous(qInstallMessageHandler(onStartMessage))
{
    g_previous = m_previous;
    g_program = program;
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(m_previous);
    g_previous = nullptr;
}

} // namespace toolkit
