// The lines of a measurement file.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace grid {

// Thrown by MeasurementLines::next() when a line is asked for at the end of the file: the
// normal end of reading.
struct EndOfMeasurements : std::exception {
    const char* what() const noexcept override { return "end of the measurement file"; }
};

// A measurement file read line by line. A line ends at a carriage return, a carriage return
// followed by a line feed, or a line feed alone (files written by the measuring devices' tools
// on this platform end their lines with a line feed); the end of the last line may be missing,
// and an end there adds no empty line. The bytes are Windows-1252 text.
class MeasurementLines {
public:
    explicit MeasurementLines(QByteArray bytes);

    // The whole file, read at once and released again (a name that differs only in letter
    // case finds the file). Raises vb::RuntimeError 53 when it does not exist, 70 when it may
    // not be read, 75 when it is a folder or cannot be read to its end.
    static MeasurementLines open(const QString& path);

    // The same file from its first line again (the bytes are shared, not copied).
    MeasurementLines fromStart() const { return MeasurementLines(bytes_); }

    bool atEnd() const { return position_ >= bytes_.size(); }
    // The next line without its end; EndOfMeasurements at the end of the file.
    QString next();

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

} // namespace grid
