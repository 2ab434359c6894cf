// Builds the main window exactly as the program does, offscreen unless told
// otherwise, performs the given uses (hovering and clicking each hotspot or
// button), paints one frame and writes it as PNG.
//
//   gotario-render OUT.png [USE ...]
//   USE: inodoro ducha arbol auto lavarropas lavamanos cocina reiniciar
//
// QT_SCALE_FACTOR sets the device-pixel ratio. Started as the program is: the
// pictures decode while the window library loads the GUI libraries.

#include "PicturePrefetch.h"
#include "TForm1Class.h"
#include "Workers.h"

#ifdef GOTARIO_WINDOW_LINKED
extern "C" int gotarioRenderMain(int argc, char** argv);
#else
#include "WindowLibrary.h"
#endif

int main(int argc, char** argv)
{
    toolkit::prefetchPictures(kTForm1ClassName, toolkit::expectedDevicePixelRatio());
#ifdef GOTARIO_WINDOW_LINKED
    const int status = gotarioRenderMain(argc, argv);
#else
    const int status = toolkit::runWindowLibrary("libgotario-render.so", "gotarioRenderMain", ".", argc, argv);
#endif
    toolkit::finishWorkers();
    return status;
}
