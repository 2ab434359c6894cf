// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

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
    std::fprintf(stderr,
                 "%s: se ignora QT_SCALE_FACTOR=\"%s\", que no es un número positivo, y se usa la escala de "
                 "la pantalla (ignoring QT_SCALE_FACTOR, not a positive number: the screen's own scale is used).\n",
                 program.constData(), value.constData());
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
