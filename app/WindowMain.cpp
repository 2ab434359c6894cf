#include "Application.h"
#include "TForm1.h"

// The program once the GUI libraries are loaded: the main window, shown and
// run until it closes.
extern "C" Q_DECL_EXPORT int gotarioWindowMain(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;
    return application.run();
}
