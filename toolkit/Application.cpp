// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "EmbeddedFonts.h"

#include "ApplicationIcon.h"
#include "Fonts.h"
#include "ForeignDestruction.h"
#include "Form.h"
#include "FormBuilder.h"
#include "FormError.h"
#include "PicturePrefetch.h"
#include "ShowMessage.h"
#include "StartEnvironment.h"
#include "StartTimeline.h"
#include "SystemColors.h"

#include <QApplication>
#include <QIcon>
#include <QResource>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>

namespace toolkit {

namespace {

QByteArray programOf(int argc, char** argv, const QByteArray& named)
{
    if (argc < 1 || !argv || !argv[0])
        return named;
    const QByteArray path(argv[0]);
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace

Application::Application(int& argc, char** argv, const StartOptions& options)
    : m_argc(argc), m_argv(argv), m_program(programOf(argc, argv, options.programName)), m_applicationIcon(options.applicationIcon)
{
    StartTimeline::mark("application object");
    m_askedZoom = takeScaleFactor(m_program);
    if (!options.defaultPlatform.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", options.defaultPlatform);
    if (!options.desktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(options.desktopFileName);
    // The environment is settled: the pictures decode on a thread of their
    // own while the platform starts and the window is built.
    if (!options.formClass.isEmpty()) {
        m_pictures = std::make_unique<PicturePrefetch>(
            options.formClass, options.applicationIcon ? PicturePrefetch::Icon::Decoded : PicturePrefetch::Icon::Left);
    }
}

Application::~Application()
{
    m_mainForm.reset();  // the window goes before the windowing system it lives on
    m_pictures.reset();  // and the pictures' thread before the application object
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
    // The picture thread reads no environment until it is given the screen's
    // ratio, after the platform has started.
    if (!m_scaled)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // A screen of 144 DPI scales by exactly 1.5, not rounded to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    {
        const DisplayFailureGuard noDisplayIsASentence(m_program);
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    StartTimeline::mark("platform started");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < kLeastColourDepth)
        endOnScreenTooFewColours(m_program, screen->depth());
    watchForeignDestruction();
    registerEmbeddedFonts();
    // One look everywhere, independent of the desktop's theme.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(lightPalette());
    QApplication::setFont(messageFont());
    StartTimeline::mark("style, palette and font set");
}

bool Application::onRealScreen()
{
    // The offscreen platform's screen is a pretence of 800 x 600.
    return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

void Application::setIconFromResource()
{
    // The icon resource MAINICON: one large PNG from which the title bar's and
    // the task bar's sizes are derived.
    try {
        const QImage icon = m_pictures ? m_pictures->takeApplicationIcon() : decodeApplicationIcon();
        if (!icon.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));  // a plain icon is no reason to stop
    }
}

void Application::build(Form& form)
{
    const std::optional<FormDescription> description = FormBuilder::readEmbedded(form.className(), m_pictures.get());
    if (!description)
        return;
    // The one place the zoom is decided: from where and how large the
    // description lays the window out, and the screen there.
    form.placement().decide(description->position, description->clientSize, m_askedZoom, onRealScreen());
    // The pictures are decoded for the ratio the window draws at.
    form.setPictureSource(m_pictures.get());
    if (m_pictures && !m_mainForm)
        m_pictures->setDevicePixelRatio(form.drawingRatio());
    // Built at the zoom it will be shown at, its pictures fitted once.
    form.create(*description, FormBuilder::embeddedPath(form.className()));
}

bool Application::adopt(std::unique_ptr<Form> form)
{
    try {
        build(*form);
    } catch (const FormError& error) {
        reportError(QString::fromStdString(error.what()));
        return false;
    } catch (const std::exception& error) {
        // Out of memory, say: the same clear end as a malformed form, not an abort.
        reportError(QString("The window class %1 could not be built: %2.")
                        .arg(form->className(), QString::fromUtf8(error.what())));
        return false;
    }
    if (!m_mainForm) {
        setMessageOwner(form.get());
        m_mainForm = std::move(form);
    }
    return true;
}

void Application::showMainForm()
{
    if (!m_mainForm)
        return;
    m_mainForm->placement().place();
    // Every title bar shows the icon from the window's first frame on.
    if (m_applicationIcon)
        setIconFromResource();
    m_mainForm->show();
    StartTimeline::mark("main window shown");
}

int Application::run()
{
    if (!m_mainForm)
        return kStartFailed;
    showMainForm();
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
