#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace toolkit {

// A baseline JPEG whose scan restarts at every row of MCUs can be cut into
// bands that decode on their own, side by side. This finds where the rows
// begin and builds the stand-alone JPEG of a band; it decodes nothing.
class JpegBands {
public:
    // Nothing when the file is not of that shape (progressive, several scans,
    // no restart at each row): it is then decoded in one piece.
    static std::optional<JpegBands> find(QByteArrayView file);

    int mcuRows() const { return m_mcuRows; }

    // The first MCU row whose entropy-coded data starts at or after `share`
    // (0..1) of the scan: cuts there give bands of about equal decoding work.
    int rowAtShareOfScan(double share) const;
    int mcuHeight() const { return m_mcuHeight; }

    // A complete JPEG of MCU rows first..last-1: the headers with the height
    // of the band, its part of the scan with the restart markers renumbered
    // from 0, and an end marker.
    QByteArray band(int first, int last) const;

private:
    QByteArrayView m_file;
    qsizetype m_heightOffset = 0;   // the frame height inside the SOF segment
    qsizetype m_scanStart = 0;      // the first byte of entropy-coded data
    qsizetype m_scanEnd = 0;        // the end-of-image marker
    std::vector<qsizetype> m_restarts;  // each restart marker, the one before row k+1 at k
    int m_height = 0;
    int m_mcuRows = 0;
    int m_mcuHeight = 0;
};

} // namespace toolkit
