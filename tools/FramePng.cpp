#include "FramePng.h"

#include "Workers.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The deflate window: the dictionary a part continues from.
constexpr int kWindow = 32768;

using Bytes = std::vector<unsigned char>;

void putBigEndian32(Bytes& out, uLong value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// Rows as the file stores them: a filter byte (none), then red, green, blue.
// The frame's 32-bit pixels are blue, green, red, then a byte the file does
// not store.
void storedRows(Bytes& out, const QImage& frame, int first, int last)
{
    const int width = frame.width();
    out.resize(static_cast<std::size_t>(last - first) * (1 + 3 * static_cast<std::size_t>(width)));
    unsigned char* target = out.data();
    for (int y = first; y < last; ++y) {
        const uchar* pixel = frame.constScanLine(y);
        *target++ = 0;
        for (int x = 0; x < width; ++x, pixel += 4, target += 3) {
            target[0] = pixel[2];
            target[1] = pixel[1];
            target[2] = pixel[0];
        }
    }
}

// One part of the image data: a run of raw deflate blocks that ends on a byte
// boundary (or the stream's last block), the checksum of its rows and their
// length, so that parts made side by side join into one zlib stream.
struct Part {
    Bytes deflated;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

class Deflater {
public:
    Deflater() { m_ready = deflateInit2(&m_z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_z);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool ready() const { return m_ready; }
    void setDictionary(const Bytes& rows)
    {
        const std::size_t size = std::min<std::size_t>(rows.size(), kWindow);
        deflateSetDictionary(&m_z, rows.data() + rows.size() - size, static_cast<uInt>(size));
    }
    // Compresses the bytes into the part; true when zlib took them all.
    bool add(const Bytes& bytes, int flush, Part& part)
    {
        m_z.next_in = const_cast<unsigned char*>(bytes.data());
        m_z.avail_in = static_cast<uInt>(bytes.size());
        int status = Z_OK;
        do {
            const std::size_t used = part.deflated.size();
            part.deflated.resize(used + 65536);
            m_z.next_out = part.deflated.data() + used;
            m_z.avail_out = 65536;
            status = deflate(&m_z, flush);
            part.deflated.resize(part.deflated.size() - m_z.avail_out);
        } while (status == Z_OK && (m_z.avail_in > 0 || m_z.avail_out == 0));
        return flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
    }

private:
    z_stream m_z{};
    bool m_ready = false;
};

// A few rows at a time, so the stored rows stay in the cache and never take
// the memory of the whole frame.
constexpr int kRowsPerStep = 16;

Part deflateRows(const QImage& frame, int first, int last, bool final)
{
    Part part;
    Deflater deflater;
    if (!deflater.ready())
        return part;
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(frame.width());
    Bytes rows;
    // The rows before the part, up to a window's worth, are its dictionary:
    // matches reach back across the seam as in one stream.
    if (first > 0) {
        storedRows(rows, frame, std::max(0, first - static_cast<int>((kWindow + rowBytes - 1) / rowBytes)), first);
        deflater.setDictionary(rows);
    }
    for (int y = first; y < last || (y == first && first == last); y += kRowsPerStep) {
        const int end = std::min(last, y + kRowsPerStep);
        storedRows(rows, frame, y, end);
        part.adler = adler32(part.adler, rows.data(), static_cast<uInt>(rows.size()));
        part.length += static_cast<uLong>(rows.size());
        const int flush = end < last ? Z_NO_FLUSH : final ? Z_FINISH : Z_SYNC_FLUSH;
        if (!deflater.add(rows, flush, part))
            return part;
    }
    part.ok = true;
    return part;
}

void appendChunk(Bytes& file, const char (&type)[5], const Bytes& data)
{
    putBigEndian32(file, static_cast<uLong>(data.size()));
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    putBigEndian32(file, crc32(0, file.data() + start, static_cast<uInt>(file.size() - start)));
}

} // namespace

QString writeFramePng(const QImage& frame, const QString& path)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are blue first only on little-endian machines");
    if (frame.isNull())
        return QString("cannot write %1: the frame is empty").arg(path);
    // An opaque frame: premultiplied or not, its colour bytes are the same.
    const QImage rgb = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32_Premultiplied
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);

    // The two halves deflate side by side, on a worker that is already
    // running when there is one: writing the frame is the last thing a
    // caller of the renderer waits for.
    const int middle = rgb.height() / 2;
    Part first;
    Part bottom;
    try {
        toolkit::runSideBySide({[&] { bottom = deflateRows(rgb, middle, rgb.height(), true); },
                                [&] { first = deflateRows(rgb, 0, middle, false); }});
    } catch (const std::bad_alloc&) {
        return QString("cannot write %1: there is not enough memory to compress the frame").arg(path);
    }
    if (!first.ok || !bottom.ok)
        return QString("cannot write %1: the image data did not compress").arg(path);

    Bytes header;
    putBigEndian32(header, static_cast<uLong>(rgb.width()));
    putBigEndian32(header, static_cast<uLong>(rgb.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace
    Bytes data{0x78, 0x01};                           // zlib: 32K window, fastest level
    data.insert(data.end(), first.deflated.begin(), first.deflated.end());
    data.insert(data.end(), bottom.deflated.begin(), bottom.deflated.end());
    putBigEndian32(data, adler32_combine(first.adler, bottom.adler, static_cast<z_off_t>(bottom.length)));

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.reserve(data.size() + 64);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", data);
    appendChunk(file, "IEND", {});

    std::FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return QString("cannot open %1 for writing: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    const int writeError = errno;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed)
        return QString("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(written ? errno : writeError)));
    return {};
}
