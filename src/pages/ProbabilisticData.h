#pragma once

// What the probabilistic pages read of the current data set when they load: its name, the
// analysis type, the class settings of P2 (with the upper end of the S range that the
// calculation writes back), the classes of P3 and the statistics of P4. Read once per page;
// redrawing and printing use what was read (only the failure-probability tables read P4 again).
// A missing row or value reads as 0.

#include "data/clsDATEN.h"
#include "schema/ResultRows.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace ui {
class StepRunner;
}

namespace pages {

struct ProbabilisticData {
    std::int32_t ID = 0;
    QString KEN; // data-set name and comment, for the header
    QString KOM;
    std::int16_t BTYP = 0; // 1 Monte Carlo, 2 point estimates

    // P2: the distributions fitted to R, S, Z and M (0 normal, 1 symmetric triangle,
    // 2 log-normal; kept as stored), the number of classes and the class ranges.
    std::int16_t KZPR = 0, KZPS = 0, KZPZ = 0, KZPM = 0;
    std::int16_t ANKL = 0;
    float MINR = 0, MAXR = 0, MINS = 0, MAXS = 0, MINZ = 0, MAXZ = 0, MINM = 0, MAXM = 0;

    // P3: the classes 0 to ANKL - 1 (index = I1); a class without a row is all 0.
    std::vector<schema::row::P3> classes;
    // P4: means, deviations, fits, reliability indices and failure probabilities.
    schema::row::P4 P4;

    // The number of classes the pictures draw: ANKL, none below 1.
    int classCount() const { return ANKL > 0 ? ANKL : 0; }
    // One column of the classes, class by class.
    std::vector<float> column(float schema::row::P3::*member) const;
};

// The page's table-access objects, each on its table and the current data set.
struct ProbabilisticTables {
    ProbabilisticTables();
    data::clsDATEN E1, E2, P2, P3, P4;
};

// Reads the data: E1 and E2, then P2, P3 and P4, one statement for each table. A column that
// cannot be read shows the table-access class's "Datenfehler" message and reads 0; a stored
// value that does not fit is a failure of the run's step (its box: OK goes on, Cancel ends the
// reading). Returns false when the reading was left.
bool readProbabilisticData(ProbabilisticData& data, ProbabilisticTables& tables,
                           ui::StepRunner& run);

// The six failure probabilities PF, PFZ, PFM, PFN, PFP, PFX of P4, read anew through `P4`.
std::array<float, 6> readFailureProbabilities(data::clsDATEN& P4);

} // namespace pages
