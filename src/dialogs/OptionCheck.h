#pragma once

#include <QString>
#include <optional>

namespace dialogs {

// Number texts of the option dialogs: the locale's decimal character and, whatever the locale,
// a point (the keypad's decimal key types a point in these dialogs). No grouping characters.
std::optional<double> optionNumber(const QString& text);
// The same as a run-time conversion: error 13 (type mismatch) for a text that is no number,
// error 6 for one beyond the range of a Single.
float optionSingle(const QString& text);

// PRUEFEN, the check of a numeric option field. `text` is trimmed in place and the trimmed text
// is checked with the cell check of the grid editor: an empty text passes; with `date` it must
// be a date or a time, otherwise a number (see optionNumber) that fits a Single, within
// lower ... upper (inclusive), and whole where asked (the limits are tested first).
//
// A refused text shows one message box titled `title`, OK only, and the answer is false. The
// language decides the message: 3 German, every message with the exclamation icon, as the
// option dialogs show it; 1 English, only the date message with the icon; any other value shows
// nothing (the answer is false all the same).
bool PRUEFEN(QString& text, float lower, float upper, bool wholeNumber, bool date,
             const QString& title, int language = 3);

} // namespace dialogs
