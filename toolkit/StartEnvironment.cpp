// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

QtMessageHandler g_previous = nullptr;
double g_askedZoom = 1;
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
    const QByteArray& name = g_program;
    std::fprintf(stderr,
                 "%s: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa "
                 "desde un escritorio (con DISPLAY o WAYLAND_DISPLAY).\n"
                 "%s: cannot open the window: no graphical display is available; start the program from a "
                 "desktop session (with DISPLAY or WAYLAND_DISPLAY).\n",
                 name.constData(), name.constData());
    std::fflush(stderr);
    // At once: the start-up is half done, and nothing is left to save.
    std::_Exit(1);
}

} // namespace

double askedZoom()
{
    return g_askedZoom;
}

static double scaleFactorAsZoom(const QByteArray& program);

double takeScaleFactor(const QByteArray& program)
{
    g_askedZoom = scaleFactorAsZoom(program);
    return g_askedZoom;
}

static double scaleFactorAsZoom(const QByteArray& program)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return 1;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && factor >= 1 && factor <= kLargestScaleFactor)
        return 1;
    qunsetenv("QT_SCALE_FACTOR");
    if (!ok || !(factor > 0) || !qIsFinite(factor)) {
        std::fprintf(stderr,
                     "%s: se ignora QT_SCALE_FACTOR=\"%s\", que no es un número positivo, y se usa la escala de "
                     "la pantalla (ignoring QT_SCALE_FACTOR, not a positive number: the screen's own scale is "
                     "used).\n",
                     program.constData(), value.constData());
        return 1;
    }
    if (factor > kLargestScaleFactor) {
        std::fprintf(stderr,
                     "%s: QT_SCALE_FACTOR=%s haría la ventana más grande que cualquier pantalla: se usa la escala "
                     "de la pantalla y la ventana se ajusta a ella (QT_SCALE_FACTOR above %g: no screen holds "
                     "the window, so the screen's own scale is used and the window fitted to the screen).\n",
                     program.constData(), value.constData(), kLargestScaleFactor);
        return 1;
    }
    if (factor < kSmallestScale) {
        std::fprintf(stderr,
                     "%s: QT_SCALE_FACTOR=%s haría la ventana ilegible: se dibuja a %g de su tamaño "
                     "(QT_SCALE_FACTOR below %g: the window is drawn at %g of its size).\n",
                     program.constData(), value.constData(), kSmallestScale, kSmallestScale, kSmallestScale);
        return kSmallestScale;
    }
    return factor;
}

void endOnScreenTooFewColours(const QByteArray& program, int depth)
{
    std::fprintf(stderr,
                 "%s: no se puede mostrar la ventana: la pantalla tiene %d bits de color por píxel y se necesitan "
                 "al menos %d (16 o 24); elija más colores en la configuración de la pantalla.\n"
                 "%s: cannot show the window: the display has %d bits of colour per pixel and at least %d "
                 "(16 or 24) are needed; choose more colours in the display's settings.\n",
                 program.constData(), depth, kLeastColourDepth, program.constData(), depth, kLeastColourDepth);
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
