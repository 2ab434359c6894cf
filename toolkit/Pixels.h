#pragma once

#include <QSize>
#include <QtGlobal>
#include <memory>

namespace toolkit {

// Decoded pixels, held without the GUI library so that pictures can decode
// before it is loaded: 32-bit pixels 0xAARRGGBB in the machine's order (the
// layout of Qt's RGB32 and ARGB32 images), rows `stride` bytes apart. Copies
// share the pixels.
class Pixels {
public:
    enum class Format {
        Opaque,         // the top byte is 0xFF
        StraightAlpha,  // colours not multiplied by their alpha
    };

    Pixels() = default;
    // Null when there is not enough memory.
    Pixels(QSize size, Format format);

    bool isNull() const { return !m_bits; }
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    qsizetype stride() const { return m_stride; }
    Format format() const { return m_format; }

    unsigned char* bits() { return m_bits.get(); }
    const unsigned char* constBits() const { return m_bits.get(); }
    quint32* row(int y) { return reinterpret_cast<quint32*>(m_bits.get() + y * m_stride); }
    const quint32* row(int y) const { return reinterpret_cast<const quint32*>(m_bits.get() + y * m_stride); }

    // The shared buffer itself, for an image that keeps it alive.
    std::shared_ptr<unsigned char[]> buffer() const { return m_bits; }

private:
    std::shared_ptr<unsigned char[]> m_bits;
    QSize m_size;
    qsizetype m_stride = 0;
    Format m_format = Format::Opaque;
};

} // namespace toolkit
