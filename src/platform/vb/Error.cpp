#include "platform/vb/Error.h"

#include <array>

namespace vb {

namespace {

struct KnownError {
    int number;
    const char* english;
    const char* german;
};

constexpr std::array knownErrors{
    KnownError{InvalidProcedureCall, "Invalid procedure call or argument",
               "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
    KnownError{Overflow, "Overflow", "Überlauf"},
    KnownError{OutOfMemory, "Out of memory", "Nicht genügend Speicher"},
    KnownError{SubscriptOutOfRange, "Subscript out of range",
               "Index außerhalb des gültigen Bereichs"},
    KnownError{DivisionByZero, "Division by zero", "Division durch Null"},
    KnownError{TypeMismatch, "Type mismatch", "Typen unverträglich"},
    KnownError{BadFileName, "Bad file name or number", "Dateiname oder -nummer falsch"},
    KnownError{FileNotFound, "File not found", "Datei nicht gefunden"},
    KnownError{FileAlreadyExists, "File already exists", "Datei existiert bereits"},
    KnownError{DiskFull, "Disk full", "Datenträger voll"},
    KnownError{PermissionDenied, "Permission denied", "Zugriff verweigert"},
    KnownError{PathFileAccessError, "Path/File access error", "Fehler beim Zugriff auf Pfad/Datei"},
    KnownError{PathNotFound, "Path not found", "Pfad nicht gefunden"},
    KnownError{ObjectNotSet, "Object variable or With block variable not set",
               "Objektvariable oder With-Blockvariable nicht festgelegt"},
    KnownError{InvalidUseOfNull, "Invalid use of Null", "Unzulässige Verwendung von Null"},
    KnownError{InvalidPropertyValue, "Invalid property value", "Unzulässiger Eigenschaftswert"},
    KnownError{InvalidPropertyArrayIndex, "Invalid property array index",
               "Unzulässiger Index für Eigenschaftenfeld"},
    KnownError{CannotCreateObject, "ActiveX component can't create object",
               "Objekterstellung durch ActiveX-Komponente nicht möglich"},
    KnownError{NoCurrentRecord,
               "Either BOF or EOF is True, or the current record has been deleted. Requested "
               "operation requires a current record.",
               "Entweder BOF oder EOF ist True, oder der aktuelle Datensatz wurde gelöscht. Für "
               "den angeforderten Vorgang ist ein aktueller Datensatz erforderlich."},
    KnownError{ItemNotFound,
               "Item cannot be found in the collection corresponding to the requested name or "
               "ordinal.",
               "Das Objekt wurde in der Auflistung, die dem angeforderten Namen bzw. "
               "Ordinalverweis entspricht, nicht gefunden."},
    KnownError{CancelSelected, "Cancel was selected.", "'Abbrechen' wurde gewählt."},
};

} // namespace

Error errorFor(int number) {
    for (const auto& known : knownErrors) {
        if (known.number == number) {
            return {number, QString::fromUtf8(known.english), QString::fromUtf8(known.german)};
        }
    }
    return {number, QStringLiteral("Application-defined or object-defined error"),
            QStringLiteral("Anwendungs- oder objektdefinierter Fehler")};
}

RuntimeError::RuntimeError(Error error)
    : error_(std::move(error)),
      what_(QString::number(error_.number).toStdString() + ": " + error_.english.toStdString()) {}

void RuntimeError::setError(Error error) {
    error_ = std::move(error);
    what_ = QString::number(error_.number).toStdString() + ": " + error_.english.toStdString();
}

void raise(int number) {
    throw RuntimeError(errorFor(number));
}

void raise(int number, const QString& english, const QString& german) {
    throw RuntimeError(Error{number, english, german.isEmpty() ? english : german});
}

} // namespace vb
