// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "EmbeddedFonts.h"

#include "Fonts.h"
#include "ForeignDestruction.h"
#include "Form.h"
#include "FormError.h"
#include "PicturePrefetch.h"
#include "ShowMessage.h"
#include "StartEnvironment.h"
#include "SystemColors.h"

#include <QApplication>
#include <QIcon>
#include <QResource>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>
#include <cstdio>

namespace toolkit {

namespace {

QByteArray programOf(int argc, char** argv)
{
    if (argc < 1 || !argv || !argv[0])
        return "gotario";
    const QByteArray path(argv[0]);
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

Application::Application(int& argc, char** argv) : m_argc(argc), m_argv(argv), m_program(programOf(argc, argv))
{
    dropUnusableScaleFactor(m_program);
}

Application::~Application()
{
    m_mainForm.reset();  // the window goes before the windowing system it lives on
}

void Application::setRequireDerivedFormResource(bool required)
{
    Form::setRequireDerivedFormResource(required);
}

void Application::setScaled(bool scaled)
{
    m_scaled = scaled;
}

void Application::initialize()
{
    if (!m_scaled)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A screen of 144 DPI scales by exactly 1.5, not rounded to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    {
        const DisplayFailureGuard noDisplayIsASentence(m_program);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    // The screen is known now: the pictures decode for its device-pixel
    // ratio while the rest starts.
    const QScreen* screen = QGuiApplication::primaryScreen();
    PicturePrefetch::setDevicePixelRatio(screen ? screen->devicePixelRatio() : 1.0);
    watchForeignDestruction();
    registerEmbeddedFonts();
    // One look everywhere, independent of the desktop's theme.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(lightPalette());
    QApplication::setFont(messageFont());
}

void Application::setIconFromResource()
{
    // The icon resource MAINICON: one large PNG from which the title bar's and
    // the task bar's sizes are derived.
    try {
        const QImage icon = PicturePrefetch::takeApplicationIcon();
        if (!icon.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));  // a plain icon is no reason to stop
    }
}

bool Application::adopt(std::unique_ptr<Form> form)
{
    try {
        form->create();
    } catch (const FormError& error) {
        reportError(QString::fromStdString(error.what()));
        return false;
    } catch (const std::exception& error) {
        // Out of memory, say: the same clear end as a malformed form, not an abort.
        reportError(QString("The window class %1 could not be built: %2.")
                        .arg(form->className(), QString::fromLocal8Bit(error.what())));
        return false;
    }
    if (!m_mainForm) {
        setMessageOwner(form.get());
        m_mainForm = std::move(form);
    }
    return true;
}

int Application::run()
{
    if (!m_mainForm)
        return kStartFailed;
    // The designed position is in screen pixels; the platform's scaling would
    // otherwise move the window with the DPI.
    const qreal ratio = m_mainForm->devicePixelRatioF();
    const QPoint designed = m_mainForm->designedPosition();
    m_mainForm->move(QPoint(static_cast<int>(std::lround(designed.x() / ratio)),
                            static_cast<int>(std::lround(designed.y() / ratio))));
    // Every title bar shows the icon from the window's first frame on.
    setIconFromResource();
    m_mainForm->show();
    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, &QApplication::quit);
    return QApplication::exec();
}

void Application::reportError(const QString& message) const
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
    if (m_app && QGuiApplication::primaryScreen() && QGuiApplication::platformName() != "offscreen"
        && QGuiApplication::platformName() != "minimal") {
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
    }
}

} // namespace toolkit
