// The commits that changed a database file, read from outside the program: the change counter
// in the file's header, which the engine raises with every commit that writes the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace dbfiles {

// 0 when the file cannot be read.
inline quint32 commits(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24)) {
        return 0;
    }
    const QByteArray c = file.read(4);
    if (c.size() != 4) {
        return 0;
    }
    return (quint32(quint8(c[0])) << 24) | (quint32(quint8(c[1])) << 16) |
           (quint32(quint8(c[2])) << 8) | quint32(quint8(c[3]));
}

} // namespace dbfiles
