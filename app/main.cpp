#include "Application.h"
#include "PicturePrefetch.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    // The window's pictures decode on a thread of their own while the
    // platform starts and the window is built.
    const toolkit::PicturePrefetch pictures(TForm1::kClassName);
    toolkit::Application application(argc, argv);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;
    return application.run();
}
