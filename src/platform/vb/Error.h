#pragma once

#include <QString>
#include <exception>
#include <string>

namespace vb {

// The run-time error numbers the program reports. The standard error box shows the number and
// the description, so callers raise these numbers with the texts below.
enum ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileName = 52,
    FileNotFound = 53,
    FileAlreadyExists = 58,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    InvalidPropertyValue = 380,
    InvalidPropertyArrayIndex = 381,
    CannotCreateObject = 429,
    // Database access errors keep the numbers the data layer has always reported.
    NoCurrentRecord = 3021,
    ItemNotFound = 3265,
    CancelSelected = 32755,
};

enum class Language { English, German };

// A run-time error as a value: its number and its description in both languages.
struct Error {
    int number = 0;
    QString english;
    QString german;
    // The description is told in the language of the interface where a box's prefix leaves the
    // language open (the failures of the file and database layer, see FileError).
    bool followsInterface = false;

    // The description for the box prefix in use ("VB-Error: " English, "VB-Fehler: " German).
    QString description(Language language) const {
        return language == Language::German && !german.isEmpty() ? german : english;
    }
    bool operator==(const Error&) const = default;
};

// The standard description of a known error number; an unknown number gets
// "Application-defined or object-defined error" like any other undescribed error.
Error errorFor(int number);

// The exception that carries a run-time error up to the error trap of the calling procedure.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(Error error);
    const Error& error() const noexcept { return error_; }
    int number() const noexcept { return error_.number; }
    const char* what() const noexcept override { return what_.c_str(); }

protected:
    // For errors that tell their description anew (FileError).
    void setError(Error error);

private:
    Error error_;
    std::string what_;
};

// Raises the standard error of that number.
[[noreturn]] void raise(int number);
// Raises an error with a description of its own (German text defaults to the English one).
[[noreturn]] void raise(int number, const QString& english, const QString& german = {});

} // namespace vb
