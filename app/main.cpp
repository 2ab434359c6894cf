#include "PicturePrefetch.h"
#include "TForm1Class.h"
#include "WindowLibrary.h"

// The program proper is the window library; this executable needs only the
// core libraries, so its pictures start decoding at once, beside the loading
// of the GUI libraries.
int main(int argc, char** argv)
{
    toolkit::prefetchPictures(kTForm1ClassName, toolkit::expectedDevicePixelRatio());
    return toolkit::runWindowLibrary("libgotario-window.so", "gotarioWindowMain", GOTARIO_LIBRARY_DIR, argc, argv);
}
