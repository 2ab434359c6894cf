#pragma once

#include <QString>
#include <memory>

class QApplication;

namespace toolkit {

class Form;

// The application object: its settings, its connection to the windowing
// system, the one main window and the event loop. A form that cannot be
// built is reported (standard error, and a message box when a display
// exists) and the program ends non-zero without showing a window.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    void setRequireDerivedFormResource(bool required);
    void setScaled(bool scaled);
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

    // Shows the main window and processes events until it is closed; the exit code.
    int run();

    // The exit code of a program that could not start.
    static constexpr int kStartFailed = 1;

    void reportError(const QString& message) const;

private:
    bool adopt(std::unique_ptr<Form> form);
    void setIconFromResource();

    int& m_argc;
    char** m_argv;
    bool m_scaled = true;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<Form> m_mainForm;
};

} // namespace toolkit
