// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

#include "UserTexts.h"

#include <QList>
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

void say(const QString& sentence)
{
    std::fputs(sentence.toLocal8Bit().constData(), stderr);
}

} // namespace

double takeScaleFactor(const QByteArray& program)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return 1;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && factor >= 1 && factor <= kLargestScaleFactor)
        return 1;
    qunsetenv("QT_SCALE_FACTOR");
    const QString name = QString::fromLocal8Bit(program);
    const QString given = QString::fromLocal8Bit(value);
    if (!ok || !(factor > 0) || !qIsFinite(factor)) {
        say(userTexts().unusableScaleFactor.arg(name, given));
        return 1;
    }
    if (factor > kLargestScaleFactor) {
        say(userTexts().tooLargeScaleFactor.arg(name, given, QString::number(kLargestScaleFactor)));
        return 1;
    }
    if (factor < kSmallestScale) {
        say(userTexts().tooSmallScaleFactor.arg(name, given, QString::number(kSmallestScale)));
        return kSmallestScale;
    }
    return factor;
}

double takeScreenScaleFactors(const QByteArray& program)
{
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        return 1;
    const QString name = QString::fromLocal8Bit(program);
    const QList<QByteArray> entries = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
    QList<QByteArray> kept;
    double zoom = 1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray& entry = entries[i];
        // A value stands alone (the screens in order) or after a screen's name and '='.
        const qsizetype equals = entry.lastIndexOf('=');
        const QByteArray screen = entry.left(equals + 1);
        const QByteArray value = entry.mid(equals + 1);
        bool ok = false;
        const double factor = value.toDouble(&ok);
        if (entry.isEmpty() || (ok && factor >= 1 && factor <= kLargestScaleFactor)) {
            kept.append(entry);
            continue;
        }
        // A screen's value Qt cannot use is 1 in its place, so that the
        // values after it stay with their screens.
        kept.append(screen + "1");
        const QString given = QString::fromLocal8Bit(value);
        if (!ok || !(factor > 0) || !qIsFinite(factor)) {
            say(userTexts().unusableScreenScaleFactor.arg(name, given, userTexts().notAPositiveNumber));
        } else if (factor > kLargestScaleFactor) {
            say(userTexts().unusableScreenScaleFactor.arg(
                name, given, userTexts().aboveLargest.arg(QString::number(kLargestScaleFactor))));
        } else if (i == 0) {
            // Below 1 Qt paints wrong: the window zooms itself instead, for
            // the first screen, the one it opens on.
            zoom = factor;
            if (factor < kSmallestScale) {
                say(userTexts().tooSmallScreenScaleFactor.arg(name, given, QString::number(kSmallestScale)));
                zoom = kSmallestScale;
            }
        }
    }
    qputenv("QT_SCREEN_SCALE_FACTORS", kept.join(';'));
    return zoom;
}

void endOnScreenTooFewColours(const QByteArray& program, int depth)
{
    say(userTexts().tooFewColours.arg(QString::fromLocal8Bit(program), QString::number(depth),
                                      QString::number(kLeastColourDepth)));
    std::fflush(stderr);
    // At once, as when there is no display: the decoding thread is running
    // and nothing is left to save.
    std::_Exit(1);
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
