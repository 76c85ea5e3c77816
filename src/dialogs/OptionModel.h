#pragma once

// What the picture option dialogs work out apart from their windows: the choice lists of the
// world window, the scale texts, which groups of controls the cross-section options show and
// which columns their OK writes.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace dialogs {

// The page the cross-section options serve: input page 1 or result page 1.
enum class ServedPage { Input, Result };

// Methods 1, 2 and 5 examine circular slip surfaces, every other method prismatic ones.
bool circleMethod(std::int16_t BVERF);

// from, from + step, ... while the value does not exceed `to`.
std::vector<std::int64_t> steppedList(std::int64_t from, std::int64_t step, std::int64_t to);
// The position of the first entry that is at least `value`; -1 when there is none.
int firstAtLeast(const std::vector<std::int64_t>& list, float value);
// The entries as the drop-down lists show them: each as the text of its whole number.
QStringList listTexts(const std::vector<std::int64_t>& list);

// The lists of the cross-section's window: lower bounds -1000 to 1000 and widths 5 to 500 m,
// in steps of 5.
const std::vector<std::int64_t>& crossSectionMinima();
const std::vector<std::int64_t>& crossSectionWidths();

// The lists of the force polygon's window from the decade exponent of its range (A1.EXPMAX):
// range 10^e, step 5·10^(e-2) (a twentieth of the range), lower bounds -range to range (41),
// widths step to range (20). The exponent is clamped to 2..10 (an absent one counts 0): below 2
// the step would be no whole number, and the page writes nothing above 10. Whole numbers of 64
// bits, so that the range of 10^10 kN/m fits.
struct ForceLists {
    int exponent = 2;
    std::vector<std::int64_t> minima;
    std::vector<std::int64_t> widths;
};
ForceLists forceLists(std::optional<std::int16_t> EXPMAX);

// A stored scale as its field shows it: ten times the value (the quantity per 10 mm of paper),
// as a Single rounded to three decimals, in the locale's form ("1,235").
QString scaleText(float stored);

// The groups of the cross-section options shown for the page, the method, the optimisation
// (E2.OPT), the construction elements (E2.Z4) and the rows of the triangle net (E7).
struct CrossSectionGroups {
    bool resultScales;      // fraREITER0: the scales of result quantities
    bool elements;          // "Zusätzliche Konstruktionselemente"
    bool profiles;          // chkBO45 "Profile"
    bool net;               // "GW-Netz"
    bool localMobilisation; // "VLM"
    bool resultSurfaces;    // fraREITER3(0): the critical surfaces and the result diagrams
    bool circles;           // "Kreiszylindrische Gleitflächen"
    bool prisms;            // "Prismatische Gleitflächen"
    bool isoLines;          // "Isoasphalien (Kreiszyl. Gleitfl.)"
    bool evolution;         // "Evolutionsverfahren"
    bool optimisationTab;   // the tab "Optimierung" can be chosen
};
CrossSectionGroups crossSectionGroups(ServedPage page, std::int16_t BVERF, std::int16_t OPT,
                                      std::int16_t Z4, int netRows);

// One column that the OK of an option dialog writes.
enum class OptionTable { G0, E10, A1 };
struct OptionColumn {
    OptionTable table;
    const char* column;
    bool operator==(const OptionColumn&) const = default;
};

// The columns the OK of the cross-section options writes, in the order it writes them, for the
// page it serves, the method and the optimisation. A1.BO76 stands in the list where it is
// written, which happens only while "Vertikalschnitte" is checked.
std::vector<OptionColumn> crossSectionColumns(ServedPage page, std::int16_t BVERF,
                                              std::int16_t OPT);

} // namespace dialogs
