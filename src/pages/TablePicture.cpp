#include "pages/TablePicture.h"

#include "platform/ui/StepRunner.h"

namespace pages {

namespace {

const QString arial = QStringLiteral("Arial");

} // namespace

std::vector<double> TableDescription::widths() const {
    std::vector<double> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.width);
    }
    return list;
}

std::vector<double> TableDescription::rules() const {
    std::vector<double> list;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        list.push_back(columns[i].rule);
    }
    return list;
}

std::vector<double> TableDescription::alignments() const {
    std::vector<double> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.alignment);
    }
    return list;
}

std::vector<QString> TableDescription::formats() const {
    std::vector<QString> list;
    for (const TableColumn& column : columns) {
        list.push_back(column.format);
    }
    return list;
}

drawing::CellArray TableDescription::headings() const {
    drawing::CellArray cells(int(columns.size()), 2);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells(int(i), 0) = vb::Variant(columns[i].heading);
        cells(int(i), 1) = vb::Variant(columns[i].unit);
    }
    return cells;
}

double TableDescription::width() const {
    double sum = 0.0;
    for (const TableColumn& column : columns) {
        sum += column.width;
    }
    return sum;
}

void drawTable(ui::StepRunner& run, drawing::clsTABELLE& table, const TableDescription& d,
               const CellBuilder& cells) {
    run.step([&] { table.setEZH(d.EZH); });
    run.step([&] { table.setERZ(d.ERZ); });
    run.step([&] { table.setERO(d.ERO); });
    run.step([&] { table.setERU(d.ERU); });
    if (d.ERL) {
        run.step([&] { table.setERL(*d.ERL); });
    }
    // The widths first: setting them makes the border lists anew.
    run.step([&] { table.setELSB(d.widths()); });
    run.step([&] { table.setELGIT(d.rules()); });
    run.step([&] { table.setELGITLEER(std::vector<double>(d.columns.size(), 0.0)); });
    run.step([&] { table.setEZA(d.EZA); });
    run.step([&] { table.setELA(d.alignments()); });
    run.step([&] { table.setELFORMAT(d.formats()); });
    drawing::CellArray heading;
    run.step([&] { heading = d.headings(); });
    std::optional<drawing::CellArray> body;
    run.step([&] { body = cells(); });
    if (!body || run.left()) {
        return;
    }
    run.step([&] { table.LINIENEINSTELLUNGEN(0, 0.0f, 0); });
    run.step([&] { table.SCHRIFTEINSTELLUNGEN(arial, d.headingFont); });
    run.step([&] { table.TABELLE(heading, 0); });
    if (d.bodyFont != d.headingFont) {
        run.step([&] { table.SCHRIFTEINSTELLUNGEN(arial, d.bodyFont); });
    }
    run.step([&] { table.TABELLE(*body, 1); });
    run.step([&] { table.SCHRIFTEINSTELLUNGEN(arial, d.titleFont); });
    run.step([&] { table.TITEL(vb::Variant(d.title)); });
}

} // namespace pages
