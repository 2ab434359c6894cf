// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

#include "UserTexts.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

#if defined(GOTARIO_READS_X_DPI)
#include <memory>
#include <xcb/xcb.h>
#endif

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
            say(userTexts().unusableScreenScaleFactor.arg(name, given));
        } else if (factor > kLargestScaleFactor) {
            say(userTexts().tooLargeScreenScaleFactor.arg(name, given, QString::number(kLargestScaleFactor)));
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

#if defined(GOTARIO_READS_X_DPI)
namespace {

// Xft.dpi as the platform reads it from the resources on the root window:
// a line "Xft.dpi:<tab>N", N a whole number.
int dpiSettingOf(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return 0;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    const QByteArray key = "Xft.dpi:\t";
    for (const QByteArray& line : resources.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).toInt();
    }
    return 0;
}

} // namespace
#endif

PlatformDpi readPlatformDpi()
{
    PlatformDpi dpi;
#if defined(GOTARIO_READS_X_DPI)
    // Only where the platform will be X11's: a Wayland session's Qt reads no Xft.dpi.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() ? qEnvironmentVariableIsSet("WAYLAND_DISPLAY") : !platform.startsWith("xcb"))
        return dpi;
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                                  &xcb_disconnect);
    // No server: the platform's start says so.
    if (xcb_connection_has_error(connection.get()))
        return dpi;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return dpi;
    const xcb_screen_t& screen = *screens.data;
    dpi.setting = dpiSettingOf(connection.get(), screen.root);
    if (screen.width_in_millimeters > 0 && screen.height_in_millimeters > 0) {
        dpi.measured = (screen.width_in_pixels / double(screen.width_in_millimeters)
                        + screen.height_in_pixels / double(screen.height_in_millimeters))
            * 25.4 / 2;
    }
#endif
    return dpi;
}

void boundDpi(const QByteArray& program, const PlatformDpi& platform)
{
    const QString name = QString::fromLocal8Bit(program);
    const QString largest = QString::number(kLargestDpi);
    if (qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        const QByteArray value = qgetenv("QT_FONT_DPI");
        bool ok = false;
        const int dpi = value.toInt(&ok);
        if (ok && dpi > 0 && dpi <= kLargestDpi)
            return;  // Qt takes it in place of the display's setting
        qunsetenv("QT_FONT_DPI");
        const QString given = QString::fromLocal8Bit(value);
        if (!ok || dpi <= 0)
            say(userTexts().unusableFontDpi.arg(name, given));
        else
            say(userTexts().tooLargeFontDpi.arg(name, given, largest));
    }
    if (platform.setting > kLargestDpi) {
        qputenv("QT_FONT_DPI", QByteArray::number(kLargestDpi));
        say(userTexts().tooLargeDpiSetting.arg(name, QString::number(platform.setting), largest));
    }
    const QByteArray physical = qgetenv("QT_USE_PHYSICAL_DPI").toLower();
    const bool followsMeasured = !physical.isEmpty() && physical != "0" && physical != "false";
    if (followsMeasured && platform.measured > kLargestDpi) {
        qunsetenv("QT_USE_PHYSICAL_DPI");
        say(userTexts().tooLargeMeasuredDpi.arg(name, QString::number(qRound(platform.measured)), largest));
    }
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
