#pragma once

// The headless report printer: the parts of zabprint that the command line does not decide.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zabprint {

// The sheets to print, by the numbers their headers give them: input pages 1-3, result pages
// 4-8, probabilistic pages 9-11.
struct SheetRange {
    int first = 0;
    int last = 0;
};
inline constexpr int lastSheet = 11;

// "N" or "N-M" with 1 <= N <= M <= 11; nothing for anything else.
std::optional<SheetRange> parseRange(const QString& text);

struct Request {
    QString project; // the project database, written in place
    QString dataSet; // an ID, or else a name
    QString output;  // the PDF file
    std::optional<SheetRange> range;
    bool input = false; // the input pages instead of the result pages
    // Instead of printing: the cross-section of the first page (result page 1, with `input`
    // input page 1) exported into this drawing file as panel 14 exports it, the whole picture.
    QString dxf;
    std::optional<std::uint64_t> seed;
};

// A sheet printed: the page's sheet number as its header gives it, and which of the page's
// sheets it is (1 its own, 2, 3, ... the continuation sheets with the rows of its tables that
// did not fit).
struct PrintedSheet {
    int sheet = 0;
    int continuation = 1;
};

struct Outcome {
    bool calculated = false; // the results were not current and were calculated first
    bool calculationCompleted = true;
    QString reason;                   // why the calculation ended early, when it says so
    std::vector<PrintedSheet> sheets; // the sheets printed, in order
};

// Loads the data set's pages as the evaluate commands do and prints the sheets of the range
// into one PDF file through the pages' print, every row of every table: a page whose tables
// hold more rows than its sheet shows is followed by continuation sheets with the rows after
// them (PageFrame::printEveryRow). The file is written beside the output and renamed into its
// place when it is complete; a print that fails leaves the output as it was, and the temporary
// files that killed prints of the same output left beside it are removed first. The project is
// refused with data::DamagedDatabase before anything is read or written when it is damaged (an
// index that disagrees with its table included) or no project database. The result pages: the
// data set becomes the only current one; results that are not current (A1.BONEU true, or no A1 row)
// are calculated first as Recalculate does, and marked shown after the pages loaded. The input
// pages: loaded without calculating. Without a range every sheet of the group (input 1-3; results
// 4-8, and 9-11 after a probabilistic analysis). Raises vb::RuntimeError when the project or the
// data set cannot be found, when no sheet of the range is loaded, or when the file cannot be
// written. With a drawing file asked for, the cross-section is exported into it instead (sheets:
// the first page's sheet); a file that cannot be written raises its error and is not left behind.
Outcome print(const Request& request);

} // namespace zabprint
