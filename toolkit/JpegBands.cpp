/*
 * Finds where a JPEG's entropy-coded scan can be cut between rows of MCUs, and assembles the
 * pieces into JPEGs of their own. The search walks the header segments, then the coded data, and
 * succeeds only when a restart marker stands between each two rows. The offsets it records serve
 * both to choose the cuts and to copy a band's bytes. The file is held as a view, so its bytes
 * must outlive the object.
 */
#include "JpegBands.h"

#include <algorithm>

namespace toolkit {

namespace {

int bigEndian16(QByteArrayView bytes, qsizetype at)
{
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

unsigned char byteAt(QByteArrayView bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}

} // namespace

std::optional<JpegBands> JpegBands::find(QByteArrayView file)
{
    JpegBands b;
    b.m_file = file;
    const qsizetype size = file.size();
    if (size < 4 || byteAt(file, 0) != 0xFF || byteAt(file, 1) != 0xD8)
        return std::nullopt;

    int width = 0, components = 0, maxH = 0, maxV = 0, restartInterval = 0;
    qsizetype at = 2;
    for (;;) {  // the segments up to the start of the scan
        if (at + 4 > size || byteAt(file, at) != 0xFF)
            return std::nullopt;
        const unsigned char marker = byteAt(file, at + 1);
        const int length = bigEndian16(file, at + 2);
        if (length < 2 || at + 2 + length > size)
            return std::nullopt;
        if (marker == 0xC0 || marker == 0xC1) {  // baseline or extended sequential frame
            if (length < 8)
                return std::nullopt;
            b.m_heightOffset = at + 5;
            b.m_height = bigEndian16(file, at + 5);
            width = bigEndian16(file, at + 7);
            components = byteAt(file, at + 9);
            // Three bytes per component: this keeps the sampling reads below inside the segment.
            if (length < 8 + 3 * components)
                return std::nullopt;
            for (int c = 0; c < components; ++c) {
                const unsigned char sampling = byteAt(file, at + 11 + 3 * c);
                // The high half is horizontal, the low half vertical: 0x22 gives 2 and 2, so MCUs
                // 16 pixels high.
                maxH = std::max(maxH, sampling >> 4);
                maxV = std::max(maxV, sampling & 0x0F);
            }
        } else if ((marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return std::nullopt;  // progressive, lossless or arithmetic-coded
        } else if (marker == 0xDD && length == 4) {
            restartInterval = bigEndian16(file, at + 4);
        } else if (marker == 0xDA) {
            if (length < 3 || byteAt(file, at + 4) != components)
                return std::nullopt;  // a scan of some components only: more scans follow
            b.m_scanStart = at + 2 + length;
            break;
        }
        at += 2 + length;
    }
    if (b.m_height <= 0 || width <= 0 || maxH <= 0 || maxV <= 0)
        return std::nullopt;
    b.m_mcuHeight = 8 * maxV;
    b.m_mcuRows = (b.m_height + b.m_mcuHeight - 1) / b.m_mcuHeight;
    const int mcusPerRow = (width + 8 * maxH - 1) / (8 * maxH);
    // One restart per row exactly: a width of 100 with maxH 2 needs an interval of 7.
    if (restartInterval != mcusPerRow)
        return std::nullopt;

    for (at = b.m_scanStart; at + 1 < size; ++at) {  // the markers inside the scan
        if (byteAt(file, at) != 0xFF)
            continue;
        const unsigned char next = byteAt(file, at + 1);
        if (next >= 0xD0 && next <= 0xD7) {
            // Restart numbers cycle from 0 to 7, so a lost or misplaced marker shows here.
            if ((next & 7) != static_cast<int>(b.m_restarts.size() % 8))
                return std::nullopt;
            b.m_restarts.push_back(at);
            ++at;
        } else if (next == 0xD9) {
            b.m_scanEnd = at;
            break;
        } else if (next != 0x00 && next != 0xFF) {
            return std::nullopt;  // another marker: not one plain scan
        }
    }
    // No end marker was found, or some row has no restart before it.
    if (b.m_scanEnd == 0 || static_cast<int>(b.m_restarts.size()) != b.m_mcuRows - 1)
        return std::nullopt;
    return b;
}

int JpegBands::rowAtShareOfScan(double share) const
{
    const qsizetype target = m_scanStart + static_cast<qsizetype>(share * double(m_scanEnd - m_scanStart));
    // Restart i stands before row i + 1, hence the added 1. With restarts at 100, 200 and 300, a
    // target of 150 gives row 2, one of 80 row 0, and one of 350 row 4, the end.
    const auto after = std::lower_bound(m_restarts.begin(), m_restarts.end(), target);
    return static_cast<int>(after - m_restarts.begin()) + (after == m_restarts.begin() ? 0 : 1);
}

QByteArray JpegBands::band(int first, int last) const
{
    // Needs 0 <= first < last <= m_mcuRows. The last row may be partial: for height 40 and MCUs of
    // 16, band(2, 3) is 8 high.
    const int height = std::min(m_height, last * m_mcuHeight) - first * m_mcuHeight;
    const qsizetype start = first == 0 ? m_scanStart : m_restarts[first - 1] + 2;
    const qsizetype end = last == m_mcuRows ? m_scanEnd : m_restarts[last - 1];
    QByteArray out;
    out.reserve(m_scanStart + (end - start) + 2);
    out.append(m_file.first(m_scanStart).data(), m_scanStart);
    out[m_heightOffset] = static_cast<char>(height >> 8);
    out[m_heightOffset + 1] = static_cast<char>(height & 0xFF);
    out.append(m_file.sliced(start, end - start).data(), end - start);
    // Restart k stands before row k + 1, so the band's first inner marker is k = first and becomes
    // 0xD0.
    for (int k = first; k < last - 1; ++k)  // the band's own restarts count from 0
        out[m_scanStart + (m_restarts[k] - start) + 1] = static_cast<char>(0xD0 + (k - first) % 8);
    out.append("\xFF\xD9", 2);
    return out;
}

} // namespace toolkit
