#include "platform/db/FileBeside.h"

#include "platform/vb/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

const QString besideSuffix = QStringLiteral(".part");

vb::Phrase targetWriteFailure(const QString& target) {
    return vb::Phrase{QStringLiteral("The file %1 cannot be written"),
                      QStringLiteral("Die Datei %1 kann nicht geschrieben werden")}
        .arg(target);
}

QString drawnBesideName(const QString& target) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString drawn;
    for (int i = 0; i < 6; ++i) {
        drawn += letters[int(QRandomGenerator::system()->bounded(letters.size()))];
    }
    return target + QLatin1Char('.') + drawn + besideSuffix;
}

} // namespace

bool FileBeside::isTemporaryOf(const QString& name, const QString& targetName) {
    static const QRegularExpression sixLettersOrDigits(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const qsizetype middle = targetName.size() + 1;
    return name.size() == middle + 6 + besideSuffix.size() && name.startsWith(targetName) &&
           name[targetName.size()] == QLatin1Char('.') && name.endsWith(besideSuffix) &&
           sixLettersOrDigits.match(name.mid(middle, 6)).hasMatch();
}

FileBeside::FileBeside(const QString& target) : target_(QFileInfo(target).absoluteFilePath()) {
    const QFileInfo file(target_);
    if (file.fileName().isEmpty()) {
        fail(ENOENT);
    }
    const QDir folder = file.absoluteDir();
    for (const QString& name :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isTemporaryOf(name, file.fileName())) {
            removeLeftScratch(folder.filePath(name));
        }
    }
    QString name;
    do {
        name = drawnBesideName(target_);
    } while (QFileInfo::exists(name));
    try {
        hold_ = ScratchHold::create(name);
    } catch (vb::FileError& error) {
        if (!folder.exists()) {
            fail(ENOENT);
        }
        error.retell(targetWriteFailure(target_), target_);
        throw;
    }
    temporary_ = name;
}

FileBeside::~FileBeside() {
    // Removed while it is still held, so that no other writer takes it for a leftover.
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
    }
}

void FileBeside::place() {
    const QByteArray name = QFile::encodeName(temporary_);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (synced != 0) {
        fail(synced);
    }
    if (std::rename(name.constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(errno);
    }
    temporary_.clear();
}

void FileBeside::fail(int error) const {
    // A folder that is not there is the folder's failure, not the file's.
    if (error == ENOENT && !QFileInfo(target_).absoluteDir().exists()) {
        vb::raiseFileError(vb::PathNotFound, target_, targetWriteFailure(target_));
    }
    vb::raiseSystemError(error, target_, targetWriteFailure(target_));
}

} // namespace db
