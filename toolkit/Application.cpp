// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "AccessibilityBus.h"
#include "EmbeddedFonts.h"

#include "ApplicationIcon.h"
#include "Fonts.h"
#include "ForeignDestruction.h"
#include "Form.h"
#include "MemoryLimit.h"
#include "ModalBox.h"
#include "FormBuilder.h"
#include "FormError.h"
#include "PageAccessibility.h"
#include "PictureFutures.h"
#include "ShowMessage.h"
#include "StartEnvironment.h"
#include "StartTimeline.h"
#include "SystemColors.h"
#include "Translations.h"
#include "UserLanguages.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QResource>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>
#include <functional>
#include <cstdio>

namespace toolkit {

namespace {

// The program's name: the one it gives itself, or else its file's name. A
// browser's runtime makes up a file name ("this.program").
QByteArray programOf(int argc, char** argv, const QByteArray& named)
{
    if (!named.isEmpty() || argc < 1 || !argv || !argv[0])
        return named;
    const QByteArray path(argv[0]);
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether an error is shown in a box as well as printed: not before the
// windowing system is up, nor on a platform with no screen to show it on.
bool boxesCanShow(bool windowingSystemUp)
{
    return windowingSystemUp && QGuiApplication::primaryScreen() && QGuiApplication::platformName() != "offscreen"
        && QGuiApplication::platformName() != "minimal";
}

QMessageBox* errorBox(const QString& message)
{
    return new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), message, QMessageBox::Ok);
}

// Runs `then` once, in its own turn of the event loop after the window's
// first paint, so that the frame reaches the screen first.
void afterFirstPaint(QWidget& window, std::function<void()> then)
{
    class FirstPaint : public QObject {
    public:
        FirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), m_then(std::move(then))
        {
            window.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const std::function<void()> then = std::move(m_then);
                        deleteLater();
                        then();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    new FirstPaint(window, std::move(then));
}

void printError(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(message));
}

} // namespace

Application::Application(int& argc, char** argv, const StartOptions& options)
    : m_argc(argc)
    , m_argv(argv)
    , m_program(programOf(argc, argv, options.programName))
    , m_formClass(options.formClass)
    , m_threading(options.threading)
    , m_translations(options.translations)
    , m_userTexts(options.userTexts)
{
    // GOTARIO_TIMELINE set: the start-up's marks are printed to standard
    // error once the first frame is painted (in the browser, to its console).
    m_printTimeline = qEnvironmentVariableIsSet("GOTARIO_TIMELINE") && !StartTimeline::running();
    if (m_printTimeline)
        StartTimeline::start();
    StartTimeline::mark("application object");
    // The name the boxes are captioned with and what is printed starts with,
    // the same on every platform.
    if (!options.programName.isEmpty())
        QCoreApplication::setApplicationName(QString::fromUtf8(options.programName));
    if (m_userTexts)
        setUserTexts(m_userTexts());
    endClearlyWithoutMemory(m_program);
    m_askedZoom = takeScaleFactor(m_program) * takeScreenScaleFactors(m_program);
    joinAccessibilityBusAlways();
    if (!options.defaultPlatform.isEmpty() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", options.defaultPlatform);
    boundDpi(m_program, readPlatformDpi());
    StartTimeline::mark("display's DPI read");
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
    if (!m_translations.sourceLanguage.isEmpty()) {
        // LANGUAGE, then LC_ALL, LC_MESSAGES or LANG on Linux; the user's
        // display languages on Windows.
        installTranslations(userLanguages(), m_translations);
        if (m_userTexts)
            setUserTexts(m_userTexts());
    }
    followAccessibilityRegistry();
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

bool Application::everyWindowFullScreen()
{
    // The browser's platform: its windows fill the page, and only its boxes
    // have a title bar.
    return QGuiApplication::styleHints()->showIsFullScreen();
}

bool Application::onRealScreen()
{
    // The offscreen platform's screen is a pretence of 800 x 600.
    return QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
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

void Application::build(Form& form)
{
    const std::optional<FormDescription> description = FormBuilder::readEmbedded(form.className());
    if (!description)
        return;
    // The one place the zoom is decided: from where and how large the
    // description lays the window out, and the screen there.
    form.placement().decide(description->position, description->clientSize, m_askedZoom, onRealScreen(),
                            everyWindowFullScreen());
    // The main form's pictures decode for the ratio the window draws at,
    // from the same description, while its components are made (libjpeg
    // reads the environment: not before the platform has settled it).
    if (!m_mainForm && !m_pictures && form.className() == m_formClass) {
        m_pictures = std::make_unique<PictureFutures>(*description, form.drawingRatio(), m_threading);
        StartTimeline::mark("pictures started");
        form.setPictureSource(m_pictures.get());
    }
    // Built at the zoom it will be shown at, its pictures fitted once.
    form.create(*description, FormBuilder::embeddedPath(form.className()));
}

bool Application::adopt(std::unique_ptr<Form> form)
{
    try {
        build(*form);
    } catch (const FormError& error) {
        reportStartFailure(QString::fromStdString(error.what()));
        return false;
    } catch (const std::exception& error) {
        // Out of memory, say: the same clear end as a malformed form, not an abort.
        reportStartFailure(QString("The window class %1 could not be built: %2.")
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
    // Every title bar shows the icon from the window's first frame on. A
    // window full screen has no title bar: there the icon is decoded once
    // the first frame is on the screen, before any box can open.
    if (everyWindowFullScreen())
        afterFirstPaint(*m_mainForm, [this] { setIconFromResource(); });
    else
        setIconFromResource();
    // Installed after the icon's: Qt asks the filter installed last first,
    // so the first frame's mark is taken before the icon is decoded, and the
    // marks are printed a turn later, the icon's among them.
    if (m_printTimeline) {
        afterFirstPaint(*m_mainForm, [] {
            StartTimeline::mark("first frame painted");
            QMetaObject::invokeMethod(qApp, [] { StartTimeline::print(stderr); }, Qt::QueuedConnection);
        });
    }
    m_mainForm->show();
#ifdef Q_OS_WASM
    openPageToScreenReaders(*m_mainForm);
#endif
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
    printError(message);
    if (boxesCanShow(m_app != nullptr))
        openModalBox(errorBox(message));
}

void Application::reportStartFailure(const QString& message) const
{
    printError(message);
    // The program has nothing else to do: its one event loop runs for the
    // box, and ends when the box is dismissed.
    if (boxesCanShow(m_app != nullptr))
        endAfterModalBox(errorBox(message), kStartFailed);
}

} // namespace toolkit
