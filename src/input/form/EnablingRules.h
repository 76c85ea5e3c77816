#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace input {

// The enabling rules of the input form as plain values: what the choices on the tabs say about
// which tabs, frames and fields are offered. A state that a rule leaves as it is stays nullopt;
// the form applies only the states that are set. Lists give their list index (−1: nothing
// selected), check boxes their value (0, 1, 2), option groups the index of the selected button
// (−1: none).

// The choices on the general tab that the rules read.
struct GeneralChoices {
    int BTYP = -1;    // cboBTYP
    int BVERF0 = -1;  // cboBVERF(0): slip-surface type
    int BVERF1 = -1;  // cboBVERF(1): method
    int chkBVERF = 0; // with earth-pressure forces
    int chkZ1 = 0;    // water
    int optZ1 = -1;   // water model
    int chkZ2 = 0;    // pore-water overpressure
    int chkZ3 = 0;    // loads
    int chkZ4 = 0;    // construction elements
    int chkZ5 = 0;    // earthquake
};

// What they decide.
struct GeneralStates {
    std::array<std::optional<bool>, 13> tabEnabled;
    std::optional<bool> monteCarloEnabled;    // fraREITER1(1), the number of variations
    std::optional<bool> vlmEnabled;           // fraREITER0(0)
    std::optional<bool> bishopEnabled;        // fraREITER0(3)
    std::optional<bool> elementsVlmEnabled;   // fraREITER6(1), on the elements tab
    std::optional<bool> pressureLineVisible;  // fraREITER9(0), on the presets tab
    std::optional<bool> waterVisible;         // fraREITER0(1)
    std::optional<bool> transitionLayerShown; // lblNA2 and cboNA2, on the height-lines tab
    std::optional<bool> overpressureVisible;  // fraREITER0(2)
};

GeneralStates generalRules(const GeneralChoices& choices);

// Softening on the soil tab (fraENT and chkENT) follows the method: enabled only with "VLM".
std::optional<bool> softeningEnabled(int BVERF1);

// The presets tab shows its counts and the iteration accuracy in their display formats; each
// box's text formatted by its pattern (a text that is no number stays as it is).
struct DisplayFormat {
    const char* control;
    const char* pattern;
};
std::array<DisplayFormat, 6> presetFormats();
QString displayText(const QString& text, const QString& pattern);

// The circle tab. The raster subdivision is offered when some centre row has the corner
// number 4, written exactly so (the texts of column 3 of the data rows).
bool rasterOffered(const QStringList& cornerTexts);
// The optimisation parameters by the optimisation chosen (cboOPT); nothing for no choice.
struct OptimisationStates {
    bool parameters = false; // fraOPTPAR
    bool ANITG = false;
    bool ANSCH = false;
    bool DE = false;
    bool S = false;
    bool RM = false;
    bool DERAD = false;
    // fraREITER10: without optimisation the raster rule decides (nullopt); any optimisation
    // switches the raster off.
    std::optional<bool> raster;
};
std::optional<OptimisationStates> optimisationRules(int OPT);

} // namespace input
