#include "Pixels.h"

#include <new>

namespace toolkit {

Pixels::Pixels(QSize size, Format format) : m_format(format)
{
    if (size.isEmpty())
        return;
    const qsizetype stride = qsizetype(size.width()) * 4;
    // Left uninitialised: the decoder writes every pixel, and untouched
    // memory costs nothing until then.
    unsigned char* bits = new (std::nothrow) unsigned char[static_cast<std::size_t>(stride * size.height())];
    if (!bits)
        return;
    m_bits.reset(bits);
    m_size = size;
    m_stride = stride;
}

} // namespace toolkit
