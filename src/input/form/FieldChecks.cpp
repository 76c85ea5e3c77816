/*
 * Holds the range table for the input form's number boxes and builds the messages for refused
 * field values, data-set names and comments. Each checks entry ties a control name to its tab, its
 * stored field, a title, lower and upper limits as Singles, and a whole-number flag. fieldCheck
 * looks an entry up by control name, and numberBoxes merges checked and unchecked boxes into tab
 * order. checkField lets grid::cellRefusal decide and maps the kind of refusal to a message.
 * Language 1 selects English; any other value selects German.
 */
#include "input/form/FieldChecks.h"

#include "grid/CellCheck.h"
#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace input {

namespace {

// Limits are Singles: 0.1 and 0.0001 are the floats nearest to those decimals, so a typed 0,1
// converts to the very limit and is accepted.
constexpr float partialMin = 1.0f;
// Every partial safety factor (the E11.GA* fields) must lie between 1 and 2.
constexpr float partialMax = 2.0f;
// The symmetric bound shared by the minimum and maximum of R, Z and M.
constexpr float scaleLimit = 1000000.0f;

// The iterations for sigma are bounded like those for eta: the calculation uses the value as
// the bound of an iteration count, and the box's default is 10.
constexpr float sigmaIterationsMax = 100.0f;

// The fields are control, tab index, stored field, title, minimum, maximum and whole-number flag.
// The array size must equal the entry count (38 now): a shorter list leaves trailing entries with
// null control names, which fieldCheck and numberBoxes would read.
constexpr std::array<FieldCheck, 38> checks{{
    {"txtBS", 0, "E11.BS", "Streifenbreite", 0.1f, 10000.0f, false},
    {"txtFGA", 0, "E2.FGA", "Gravitationsfaktor", 0.0f, 1000000000.0f, false},
    {"txtGAW", 0, "E2.GAW", "Wichte des Wassers", 9.0f, 11.0f, false},
    {"txtKENTK", 0, "E2.KENTK", "Maßgebender Teilgleitkörper", 0.0f, 100.0f, false},
    {"txtNV", 1, "P2.NV", "Anzahl der Variationen", 1.0f, 1000000000.0f, true},
    {"txtANKL", 1, "P2.ANKL", "Anzahl der Klassen", 1.0f, 1000.0f, true},
    {"txtMINR", 1, "P2.MINR", "Minimum R", -scaleLimit, scaleLimit, false},
    {"txtMAXR", 1, "P2.MAXR", "Maximum R", -scaleLimit, scaleLimit, false},
    {"txtMINZ", 1, "P2.MINZ", "Minimum Z", -scaleLimit, scaleLimit, false},
    {"txtMAXZ", 1, "P2.MAXZ", "Maximum Z", -scaleLimit, scaleLimit, false},
    {"txtMINM", 1, "P2.MINM", "Minimum M", -scaleLimit, scaleLimit, false},
    {"txtMAXM", 1, "P2.MAXM", "Maximum M", -scaleLimit, scaleLimit, false},
    {"txtFMY", 7, "E2.FMY", "Mobilisierungsgrad Schnittkräfte", -1.0f, 1.0f, false},
    {"txtEPSH", 8, "E15.EPSH", "Erdruckbeiwert horizontal", 0.0f, 1.0f, false},
    {"txtEPSV", 8, "E15.EPSV", "Erdruckbeiwert vertikal", 0.0f, 1.0f, false},
    {"txtBEPS", 8, "E15.BEPS", "Zunahme der Erdruckbeschleunigung", 0.0f, 1.0f, false},
    {"txtANSTRMAX", 10, "E1.ANSTRMAX", "Max. Anzahl der Streifen", 2.0f, 100.0f, true},
    {"txtEPS", 10, "E1.EPS", "Iterationsgenauigkeit für Eta", 0.0001f, 100.0f, false},
    {"txtNMAX", 10, "E1.NMAX", "max. Anzahl der Iterationen für Eta", 1.0f, 100.0f, true},
    {"txtNMAXSI", 10, "E1.NMAXSI", "max. Anzahl der Iterationen für Sigma", 1.0f,
     sigmaIterationsMax, true},
    {"txtNMI", 10, "E1.NMI", "Mindestanzahl der Streifen", 2.0f, 100.0f, true},
    {"txtDES", 10, "E11.DES", "Konstanter Neigungswinkel", 0.0f, 50.0f, false},
    {"txtFA", 10, "E11.FA", "Rel. Abstand der Drucklinie", 0.0f, 1.0f, false},
    {"txtGAGA", 10, "E11.GAGA", "Teilsicherheitsbeiwert Wichte", partialMin, partialMax, false},
    {"txtGAPHC", 10, "E11.GAPHC", "Teilsicherheitsbeiwert Coulombsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGACC", 10, "E11.GACC", "Teilsicherheitsbeiwert Coulombsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGAPHRC", 10, "E11.GAPHRC", "Teilsicherheitsbeiwert Coulombsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGACRC", 10, "E11.GACRC", "Teilsicherheitsbeiwert Coulombsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGAAM", 10, "E11.GAAM", "Teilsicherheitsbeiwert Mohrsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGACM", 10, "E11.GACM", "Teilsicherheitsbeiwert Mohrsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGAARM", 10, "E11.GAARM", "Teilsicherheitsbeiwert Mohrsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGACRM", 10, "E11.GACRM", "Teilsicherheitsbeiwert Mohrsche Scherparameter", partialMin,
     partialMax, false},
    {"txtGAP1", 10, "E11.GAP1", "Teilsicherheitsbeiwert Lasten", partialMin, partialMax, false},
    {"txtGAP2", 10, "E11.GAP2", "Teilsicherheitsbeiwert Lasten", partialMin, partialMax, false},
    {"txtGAP3", 10, "E11.GAP3", "Teilsicherheitsbeiwert Lasten", partialMin, partialMax, false},
    {"txtGAP4", 10, "E11.GAP4", "Teilsicherheitsbeiwert Lasten", partialMin, partialMax, false},
    {"txtGAZ", 10, "E11.GAZ", "Teilsicherheitsbeiwert Dübel/Bewehrung", partialMin, partialMax,
     false},
    {"txtHN", 11, "E2.HN", "Anzahl der Abschnitte", 0.0f, 100.0f, false},
}};

// The number boxes without a check; their titles name them as their labels do.
constexpr std::array<NumberBox, 7> uncheckedNumberBoxes{{
    {"txtMINS", 1, "Minimum S"},
    {"txtS", 11, "Schrittweite s"},
    {"txtRM", 11, "Radius um den kritischen Mittelpunkt"},
    {"txtDERAD", 11, "Änderung von r bei einem Mittelpunkt"},
    {"txtANSCH", 11, "Anzahl der Schritte einer Iterationsgruppe"},
    {"txtANITG", 11, "Anzahl der Iterationsgruppen"},
    {"txtDE", 11, "Schrittweite Δx = Δy"},
}};

// The English text is chosen by the caller's flag; the limits are formatted through vb::CStr on
// both branches.
QString limitsText(float minimum, float maximum, bool english) {
    // The limits as the run-time writes a Single: at most seven digits, the locale's decimal
    // character, 1E+09 for the largest.
    return (english ? QStringLiteral("Numeric value out of preset limits:")
                    : QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:")) +
           QStringLiteral("\r\nMinimum: ") + vb::CStr(minimum) + QStringLiteral(", Maximum: ") +
           vb::CStr(maximum);
}

} // namespace

std::span<const FieldCheck> fieldChecks() {
    // The span views the constant table, so it stays valid for the whole run.
    return checks;
}

const FieldCheck* fieldCheck(const QString& control) {
    // Linear search by exact name. A box with no range check, such as txtMINS, gives nullptr.
    for (const FieldCheck& check : checks) {
        if (control == QLatin1String(check.control)) {
            return &check;
        }
    }
    return nullptr;
}

std::span<const NumberBox> numberBoxes() {
    // Built once, on the first call, as a function-local static.
    static const std::vector<NumberBox> boxes = [] {
        std::vector<NumberBox> all;
        for (const FieldCheck& check : checks) {
            all.push_back({check.control, check.tab, check.title});
        }
        all.insert(all.end(), uncheckedNumberBoxes.begin(), uncheckedNumberBoxes.end());
        // The stable sort keeps table order within a tab and puts checked boxes before unchecked
        // ones. Example: on tab 1, txtNV through txtMAXM come first, then txtMINS.
        std::ranges::stable_sort(all, {}, &NumberBox::tab);
        return all;
    }();
    return boxes;
}

std::optional<FieldMessage> checkField(QString& text, float minimum, float maximum,
                                       bool wholeNumber, bool date, int language) {
    const std::optional<grid::CellRefusal> refusal =
        grid::cellRefusal(text, minimum, maximum, wholeNumber, date);
    if (!refusal) {
        return std::nullopt;
    }
    // Only 1 gives English; 0 or any other value gives German.
    const bool english = language == 1;
    switch (*refusal) {
    case grid::CellRefusal::NotADate:
        // Only the date refusal carries the exclamation icon; the others are OK only.
        return FieldMessage{english ? QStringLiteral("Type of value is neither date nor time!")
                                    : QStringLiteral("Eingegeber Wert ist kein gültiges Datums- "
                                                     "oder Zeitformat!"),
                            ui::vbOKOnly | ui::vbExclamation};
    case grid::CellRefusal::NotANumber:
        // Also a number beyond the range of a Single, which no box could hold.
        return FieldMessage{english ? QStringLiteral("Type of value is not numeric!")
                                    : QStringLiteral("Eingegeber Wert ist kein gültiges "
                                                     "Zahlenformat!"),
                            ui::vbOKOnly};
    case grid::CellRefusal::OutOfLimits:
        return FieldMessage{limitsText(minimum, maximum, english), ui::vbOKOnly};
    case grid::CellRefusal::NotWholeNumber:
        return FieldMessage{english ? QStringLiteral("Type of value is not an integer!")
                                    : QStringLiteral("Eingegeber Wert ist keine ganze Zahl!"),
                            ui::vbOKOnly};
    }
    // Reached only when the refusal is none of the four kinds handled above.
    return std::nullopt;
}

std::optional<FieldMessage> checkField(QString& text, const FieldCheck& check, int language) {
    // Boxes in the table are never date fields, so date is always false here.
    return checkField(text, check.minimum, check.maximum, check.wholeNumber, false, language);
}

std::optional<FieldMessage> checkNumberText(const QString& text, int language) {
    // Limits that every Single meets: only the number test refuses.
    QString copy = text;
    return checkField(copy, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                      false, false, language);
}

std::optional<NameMessage> checkDataSetName(const QString& name, int language) {
    // Length is tested before emptiness, so an overlong name of spaces gets the length message.
    // size() counts UTF-16 units.
    if (name.size() > dataSetNameLimit) {
        return language == 1
                   ? NameMessage{QStringLiteral("The file name is longer than %1 characters!")
                                     .arg(dataSetNameLimit),
                                 QStringLiteral("Data error"), ui::vbOKOnly | ui::vbExclamation}
                   : NameMessage{QStringLiteral("Die Datensatzkennzeichnung ist länger als %1 "
                                                "Zeichen!")
                                     .arg(dataSetNameLimit),
                                 QStringLiteral("Datenfehler"), ui::vbOKOnly | ui::vbExclamation};
    }
    // After trimming, a name made only of spaces counts as missing.
    if (!vb::Trim(name).isEmpty()) {
        return std::nullopt;
    }
    if (language == 1) {
        return NameMessage{QStringLiteral("File name is missing!"), QStringLiteral("Data error"),
                           ui::vbOKOnly | ui::vbExclamation};
    }
    return NameMessage{QStringLiteral("Datensatzkennzeichnung fehlt!"),
                       QStringLiteral("Datenfehler"), ui::vbOKOnly | ui::vbExclamation};
}

std::optional<NameMessage> checkDataSetComment(const QString& comment, int language) {
    // An empty comment passes, and so does one exactly at the limit; only longer ones are refused.
    if (comment.size() <= dataSetCommentLimit) {
        return std::nullopt;
    }
    return language == 1
               ? NameMessage{QStringLiteral("The comment is longer than %1 characters!")
                                 .arg(dataSetCommentLimit),
                             QStringLiteral("Data error"), ui::vbOKOnly | ui::vbExclamation}
               : NameMessage{QStringLiteral("Der Kommentar ist länger als %1 Zeichen!")
                                 .arg(dataSetCommentLimit),
                             QStringLiteral("Datenfehler"), ui::vbOKOnly | ui::vbExclamation};
}

NameMessage unreadableDataSetTexts(int language) {
    // Always returns a message; when to show it is left to the caller.
    return language == 1
               ? NameMessage{QStringLiteral("The name or the comment of this data set holds "
                                            "characters that cannot be read. Please type them "
                                            "anew before saving."),
                             QStringLiteral("Data error"), ui::vbOKOnly | ui::vbExclamation}
               : NameMessage{QStringLiteral("Die Kennzeichnung oder der Kommentar dieses "
                                            "Datensatzes enthält Zeichen, die nicht gelesen "
                                            "werden können. Bitte vor dem Speichern neu "
                                            "eingeben."),
                             QStringLiteral("Datenfehler"), ui::vbOKOnly | ui::vbExclamation};
}

} // namespace input
