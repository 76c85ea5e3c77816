/*
 * Loads a measurement file into memory and hands it out line by line, mapping each byte through a
 * Windows-1252 table. open resolves the path and turns each failure into a run-time error. next
 * scans from the current byte offset to the next line end.
 */
#include "grid/MeasurementLines.h"

#include "platform/draw/Encoding.h"
#include "platform/env/Files.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace grid {

namespace {

const std::array<QChar, 256>& windows1252() {
    // The table is built once on first use, so next maps each byte by a plain lookup.
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> characters;
        for (int code = 0; code < 256; ++code) {
            characters[std::size_t(code)] = draw::fromWindows1252(code);
        }
        return characters;
    }();
    return table;
}

} // namespace

MeasurementLines::MeasurementLines(QByteArray bytes) : bytes_(std::move(bytes)) {}

MeasurementLines MeasurementLines::open(const QString& path) {
    const QString real = env::resolvePath(path);
    const QFileInfo info(real);
    if (!info.exists()) {
        vb::raise(vb::FileNotFound);
    }
    if (!info.isFile()) {
        vb::raise(vb::PathFileAccessError);
    }
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) {
        vb::raise(file.error() == QFileDevice::PermissionsError ? vb::PermissionDenied
                                                                : vb::PathFileAccessError);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        vb::raise(vb::PathFileAccessError);
    }
    return MeasurementLines(std::move(bytes));
}

QString MeasurementLines::next() {
    // Checked before scanning, so a line end at the very end of the file leaves atEnd true and
    // adds no empty line.
    if (atEnd()) {
        throw EndOfMeasurements();
    }
    const auto& characters = windows1252();
    QString line;
    while (position_ < bytes_.size()) {
        const char byte = bytes_[position_++];
        if (byte == '\n') {
            break;
        }
        if (byte == '\r') {
            // A CR followed by an LF is consumed as one line end, so CRLF files give no empty
            // lines between.
            if (position_ < bytes_.size() && bytes_[position_] == '\n') {
                ++position_;
            }
            break;
        }
        line.append(characters[static_cast<unsigned char>(byte)]);
    }
    return line;
}

} // namespace grid
