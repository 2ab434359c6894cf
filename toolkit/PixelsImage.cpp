#include "PixelsImage.h"

namespace toolkit {

QImage toImage(const Pixels& pixels)
{
    if (pixels.isNull())
        return {};
    // The image holds a reference to the buffer and drops it when its last
    // copy goes.
    auto* keeper = new std::shared_ptr<unsigned char[]>(pixels.buffer());
    return QImage(
        keeper->get(), pixels.width(), pixels.height(), pixels.stride(),
        pixels.format() == Pixels::Format::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32,
        [](void* info) { delete static_cast<std::shared_ptr<unsigned char[]>*>(info); }, keeper);
}

} // namespace toolkit
