#include "Application.h"
#include "PicturePrefetch.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    // The pictures decode beside the platform's start-up, from the first moment.
    toolkit::prefetchPictures(TForm1::kClassName, toolkit::expectedDevicePixelRatio());
    toolkit::Application application(argc, argv);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;
    return application.run();
}
