// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "EmbeddedFonts.h"

#include "ApplicationIcon.h"
#include "DescriptionReader.h"
#include "Fonts.h"
#include "ForeignDestruction.h"
#include "Form.h"
#include "FormError.h"
#include "PictureFutures.h"
#include "ScreenFit.h"
#include "ShowMessage.h"
#include "StartEnvironment.h"
#include "StartTimeline.h"
#include "SystemColors.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QResource>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>
#include <cstdio>
#include <utility>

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

Application::Application(int& argc, char** argv, const StartOptions& options)
    : m_argc(argc)
    , m_argv(argv)
    , m_program(programOf(argc, argv))
    , m_formClass(options.formClass)
    , m_threading(options.threading)
{
    StartTimeline::mark("application object");
    m_zoom = takeScaleFactor(m_program);
    if (!options.defaultPlatform.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", options.defaultPlatform);
    if (!options.desktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(options.desktopFileName);
    // The icon needs no screen and reads no environment: it decodes while
    // the platform starts, or, with no main form named, when a window first
    // shows it.
    if (options.applicationIcon) {
        m_icon = decodeAhead(m_formClass.isEmpty() ? Threading::MainThread : m_threading, [] {
            QImage icon = decodeApplicationIcon();
            StartTimeline::mark("application icon decoded");
            return icon;
        });
    }
}

Application::~Application()
{
    m_mainForm.reset();  // the window goes before the windowing system it lives on
    m_pictures.reset();  // and the decodes still running before the application object
    m_icon = {};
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
    StartTimeline::mark("platform started");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->depth() < kLeastColourDepth)
        endOnScreenTooFewColours(m_program, screen->depth());
    readMainDescription();
    m_expectedZoom = expectedZoom(screen);
    // The screen and the zoom are known now: the pictures decode for them
    // while the rest starts and the window is built.
    startPictures((screen ? screen->devicePixelRatio() : 1.0) * m_expectedZoom);
    watchForeignDestruction();
    registerEmbeddedFonts();
    // One look everywhere, independent of the desktop's theme.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(lightPalette());
    QApplication::setFont(messageFont());
    StartTimeline::mark("style, palette and font set");
}

double Application::expectedZoom(const QScreen* screen)
{
    // The zoom the window will be fitted to its screen at, so that the
    // pictures are decoded once, for it. Its frame is not known yet: a
    // screen that holds the window only without its frame gets a second fit.
    if (!screen || !onRealScreen())
        return m_zoom;
    const std::optional<QRect> designed = designedWindow();
    if (!designed)
        return m_zoom;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint wanted(static_cast<int>(std::lround(designed->x() / ratio)),
                        static_cast<int>(std::lround(designed->y() / ratio)));
    return fitWindow(designed->size(), {}, usableArea(screen->availableGeometry(), ratio), wanted, m_zoom,
                     kSmallestZoom / ratio)
        .zoom;
}

bool Application::onRealScreen()
{
    // The offscreen platform's screen is a pretence of 800 x 600.
    return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

// The main form's description, read where the form class is known: the
// window's designed place and size decide the zoom, and so the size of every
// picture decoded ahead, before the form is built from the same description.
void Application::readMainDescription()
{
    if (m_formClass.isEmpty())
        return;
    const QString path = embeddedDescriptionPath(m_formClass);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;  // the form says what is missing when it is built
    try {
        m_mainDescription = readDescription(file.readAll(), path);
    } catch (...) {
        m_mainDescriptionError = std::current_exception();  // reported when the form is built
    }
    StartTimeline::mark("main form's description read");
}

std::optional<QRect> Application::designedWindow() const
{
    if (!m_mainDescription)
        return std::nullopt;
    return QRect(m_mainDescription->position, m_mainDescription->clientSize);
}

void Application::startPictures(qreal drawingRatio)
{
    if (!m_mainDescription)
        return;
    m_pictures = std::make_unique<PictureFutures>(*m_mainDescription, drawingRatio, m_threading);
    StartTimeline::mark("pictures started");
}

// The main form is built from the description read for it; any other form
// reads its own.
void Application::create(Form& form)
{
    if (form.className() != m_formClass || (!m_mainDescription && !m_mainDescriptionError)) {
        form.create();
        return;
    }
    if (m_mainDescriptionError)
        std::rethrow_exception(std::exchange(m_mainDescriptionError, nullptr));
    const FormDescription description = std::move(*m_mainDescription);
    m_mainDescription.reset();
    form.create(description, embeddedDescriptionPath(m_formClass));
}

void Application::setIconFromResource()
{
    // The icon resource MAINICON: one large PNG from which the title bar's and
    // the task bar's sizes are derived, decoded ahead and taken once.
    if (!m_icon.valid())
        return;
    try {
        const QImage icon = m_icon.get();
        if (!icon.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));  // a plain icon is no reason to stop
    }
}

bool Application::adopt(std::unique_ptr<Form> form)
{
    try {
        form->setPictureSource(m_pictures.get());
        // Built at the zoom it will be shown at, its pictures fitted once.
        form->setZoom(m_expectedZoom);
        create(*form);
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
    if (!onRealScreen()) {
        // A frame rendered for no screen keeps its designed size.
        const qreal ratio = m_mainForm->devicePixelRatioF();
        const QPoint designed = m_mainForm->designedPosition();
        m_mainForm->move(QPoint(static_cast<int>(std::lround(designed.x() / ratio)),
                                static_cast<int>(std::lround(designed.y() / ratio))));
    } else {
        m_mainForm->fitToScreen(m_zoom);
    }
    // Every title bar shows the icon from the window's first frame on.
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
