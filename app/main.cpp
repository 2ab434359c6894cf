#include "PicturePrefetch.h"
#include "TForm1Class.h"
#include "Workers.h"

#ifdef GOTARIO_WINDOW_LINKED
extern "C" int gotarioWindowMain(int argc, char** argv);
#else
#include "WindowLibrary.h"
#endif

// The program proper is the window library; this executable needs only the
// core libraries, so its pictures start decoding at once, beside the loading
// of the GUI libraries.
int main(int argc, char** argv)
{
    toolkit::prefetchPictures(kTForm1ClassName, toolkit::expectedDevicePixelRatio());
#ifdef GOTARIO_WINDOW_LINKED
    const int status = gotarioWindowMain(argc, argv);
#else
    const int status =
        toolkit::runWindowLibrary("libgotario-window.so", "gotarioWindowMain", GOTARIO_LIBRARY_DIR, argc, argv);
#endif
    toolkit::finishWorkers();
    return status;
}
