/*
 * Turns system error codes and file-layer error numbers into texts in both languages, and throws
 * FileError exceptions that join a failure phrase naming the file with such a reason. systemReason
 * and numberForSystemError read the same errno twice: once for the text and once for the run-time
 * number. reasonForNumber gives the text when only the number is known. A FileError keeps path,
 * failure and reason apart, and describe() rebuilds the error's texts from failure and reason
 * whenever the failure is set, in the constructor or in retell.
 */
#include "platform/vb/FileError.h"

#include <cerrno>
#include <cstring>

namespace vb {

namespace {

// The literals are read as UTF-8 because the German texts carry umlauts and ß.
Phrase phrase(const char* english, const char* german) {
    return {QString::fromUtf8(english), QString::fromUtf8(german)};
}

} // namespace

Phrase systemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return phrase("permission denied", "Zugriff verweigert");
    case EROFS:
        return phrase("the file system is read-only", "das Dateisystem ist schreibgeschützt");
    case ENOSPC:
        return phrase("the disk is full", "der Datenträger ist voll");
    case EDQUOT:
        return phrase("the disk quota is used up", "das Speicherkontingent ist ausgeschöpft");
    case ENOENT:
        return phrase("the file does not exist", "die Datei existiert nicht");
    case ENOTDIR:
        return phrase("a part of the path is no folder", "ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return phrase("a folder has that name", "ein Ordner trägt diesen Namen");
    case EEXIST:
        return phrase("the name is already in use", "der Name ist bereits vergeben");
    case EIO:
        return phrase("input/output error", "Ein-/Ausgabefehler");
    case EBUSY:
    case ETXTBSY:
        return phrase("the file is in use", "die Datei wird verwendet");
    case ENAMETOOLONG:
        return phrase("the name is too long", "der Name ist zu lang");
    case ELOOP:
        return phrase("too many symbolic links", "zu viele symbolische Verknüpfungen");
    case EMFILE:
    case ENFILE:
        return phrase("too many open files", "zu viele geöffnete Dateien");
    case ENOMEM:
        return phrase("out of memory", "nicht genügend Speicher");
    default: {
        // Any other errno keeps the system's own message, decoded from the local 8-bit encoding;
        // both languages share that message and only the frame around it is translated.
        const QString text = QString::fromLocal8Bit(std::strerror(error));
        return {QStringLiteral("system error %1 (%2)").arg(error).arg(text),
                QStringLiteral("Systemfehler %1 (%2)").arg(error).arg(text)};
    }
    }
}

// Several codes share one number: EIO, EBUSY and any unlisted code fall to 75, while systemReason
// still gives each of them its own text.
int numberForSystemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EEXIST:
        return FileAlreadyExists;
    default:
        return PathFileAccessError;
    }
}

// Used when no errno is at hand; here 76 reads as a missing folder, unlike the ENOTDIR text of
// systemReason.
Phrase reasonForNumber(int number) {
    switch (number) {
    case FileNotFound:
        return phrase("the file does not exist", "die Datei existiert nicht");
    case PathNotFound:
        return phrase("the folder does not exist", "der Ordner existiert nicht");
    case FileAlreadyExists:
        return phrase("the name is already in use", "der Name ist bereits vergeben");
    case DiskFull:
        return phrase("the disk is full", "der Datenträger ist voll");
    case PermissionDenied:
        return phrase("permission denied", "Zugriff verweigert");
    case PathFileAccessError:
        return phrase("input/output error", "Ein-/Ausgabefehler");
    default: {
        const Error standard = errorFor(number);
        return {standard.english, standard.german};
    }
    }
}

FileError::FileError(int number, QString path, Phrase failure, Phrase reason)
    : RuntimeError(Error{number, {}, {}}), path_(std::move(path)), failure_(std::move(failure)),
      reason_(std::move(reason)) {
    describe();
}

// The base is initialized first, so it copies the texts before they are moved into reason_; with
// no failure, describe() is not called and the error keeps the flag it came with.
FileError::FileError(Error error)
    : RuntimeError(error), reason_{std::move(error.english), std::move(error.german)} {}

void FileError::retell(Phrase failure, const QString& path) {
    failure_ = std::move(failure);
    // path_ only feeds path(); the text itself comes from the failure phrase, which already names
    // the file.
    if (!path.isEmpty()) {
        path_ = path;
    }
    describe();
}

void FileError::describe() {
    // With no failure the reason stands alone; otherwise a filled-in "Die Datei %1 kann nicht
    // gelöscht werden" and the reason "Zugriff verweigert" become "Die Datei … kann nicht gelöscht
    // werden: Zugriff verweigert.".
    const auto text = [](const QString& failure, const QString& reason) {
        return failure.isEmpty() ? reason
                                 : failure + QStringLiteral(": ") + reason + QLatin1Char('.');
    };
    setError(Error{number(), text(failure_.english, reason_.english),
                   text(failure_.german, reason_.german), true});
}

void raiseFileError(int number, const QString& path, const Phrase& failure) {
    throw FileError(number, path, failure, reasonForNumber(number));
}

void raiseSystemError(int error, const QString& path, const Phrase& failure) {
    throw FileError(numberForSystemError(error), path, failure, systemReason(error));
}

} // namespace vb
