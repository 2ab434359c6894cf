// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DecodeAhead.h"
#include "Translations.h"
#include "UserTexts.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <future>
#include <memory>

class QApplication;

namespace toolkit {

class Form;
class PictureFutures;

// What differs between the programs that start on the toolkit: the program,
// its frame renderer and its tests.
struct StartOptions {
    // The main form's class, whose pictures decode while the form is built;
    // empty: they decode when first drawn.
    QString formClass;
    // Whether the application icon is needed: a frame rendered for no screen
    // never shows it.
    bool applicationIcon = true;
    // Where the icon and the pictures are decoded ahead: on workers, or on
    // the main thread where the platform has no threads.
    Threading threading = kPlatformThreading;
    // The platform used when QT_QPA_PLATFORM names none; empty: the system's.
    QByteArray defaultPlatform;
    // The desktop entry the windows belong to (the app id on Wayland).
    QString desktopFileName;
    // The program's name: its message boxes' caption, and what it prints
    // starts with. Empty: the name of the file it was started from.
    QByteArray programName;
    // The catalogues the program speaks in, chosen by the system's languages
    // once the windowing system is up; no source language: none installed.
    TranslationCatalogues translations;
    // The toolkit's sentences as the program says them: asked for before the
    // windowing system starts (to say that it cannot), and again once the
    // catalogues are installed, in the language chosen.
    std::function<UserTexts()> userTexts;
};

// The application object: its settings, its connection to the windowing
// system, the one main window and the event loop. A form that cannot be
// built is reported (standard error, and a message box when a display
// exists) and the program ends non-zero without showing a window.
class Application {
public:
    // Settles the environment for the windowing system (an unusable
    // QT_SCALE_FACTOR is dropped, the default platform set), then starts
    // decoding the application icon: make it before any other thread starts.
    Application(int& argc, char** argv, const StartOptions& options = {});
    ~Application();

    void setRequireDerivedFormResource(bool required);
    void setScaled(bool scaled);
    // Connects to the windowing system; with no display to connect to, the
    // program ends with a sentence saying so and status 1.
    void initialize();

    // Creates and builds a form; the first one becomes the main window.
    // Returns false after reporting the error when it cannot be built.
    template <typename T>
    bool createForm(T*& reference)
    {
        auto form = std::make_unique<T>();
        reference = form.get();
        if (adopt(std::move(form)))
            return true;
        reference = nullptr;
        return false;
    }

    // Builds a form as the main window is built: its description read, its
    // zoom decided for the screen it opens on, the main form's pictures
    // started for the ratio it draws at, then its components made.
    // FormError when it cannot be.
    void build(Form& form);

    // Shows the main window at its designed place, with the application icon.
    void showMainForm();
    // Shows the main window and processes events until it is closed; the exit code.
    int run();

    // The pictures decoded ahead for the main form; none without a form
    // class or before it is built.
    const PictureFutures* pictures() const { return m_pictures.get(); }

    // The exit code of a program that could not start.
    static constexpr int kStartFailed = 1;

    // Prints the error and, on a screen, opens the error box without
    // waiting for it: the windows take no input until it is dismissed.
    void reportError(const QString& message) const;

private:
    // Prints why the program cannot start and, on a screen, shows the box
    // and processes events until it is dismissed.
    void reportStartFailure(const QString& message) const;
    bool adopt(std::unique_ptr<Form> form);
    void setIconFromResource();
    static bool everyWindowFullScreen();
    static bool onRealScreen();

    int& m_argc;
    char** m_argv;
    QByteArray m_program;  // the executable's name, for what is printed before the application object exists
    bool m_scaled = true;
    bool m_printTimeline = false;  // the start-up's marks printed after the first frame
    const QString m_formClass;
    const Threading m_threading;
    const TranslationCatalogues m_translations;
    const std::function<UserTexts()> m_userTexts;
    std::future<QImage> m_icon;  // no longer valid once taken
    std::unique_ptr<PictureFutures> m_pictures;
    double m_askedZoom = 1;  // the window's own zoom asked for, at most 1
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<Form> m_mainForm;
};

} // namespace toolkit
