// The grid editor: its references and column settings.
#include "grid/clsFLX.h"

#include "grid/EditorBoxes.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Units.h"

namespace grid {

namespace {

// The header picture sits half a millimetre inside the grid's top left corner.
constexpr double pictureInset = 0.5 * units::twipsPerMm;

// vb::CInt takes a double, so the int is converted the way CInt converts it.
std::int16_t int16Of(int value) {
    return vb::CInt(static_cast<double>(value));
}

} // namespace

clsFLX::clsFLX() = default;
clsFLX::~clsFLX() = default;

// A QPointer turns null when its control is destroyed, so a grid that went away raises
// ObjectNotSet here just as one never set does.
controls::MSFlexGrid& clsFLX::grid() const {
    if (!grid_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *grid_;
}

// --- References ---------------------------------------------------------------------------------

void clsFLX::EFLX(controls::MSFlexGrid& grid) {
    // The reference is stored first so that ELSB, which reaches the grid through grid(), finds it.
    // ELSB sizes every list by the grid's current column count. The row step comes after ELSB, so
    // the grid ends with one data row.
    ui::StepRunner run(editorBox("FLX"));
    run.step([&] { grid_ = &grid; });
    run.step([&] { ELSB(Widths(static_cast<std::size_t>(grid.Cols()), 15.0)); });
    run.step([&] { grid.Rows(grid.FixedRows() + 1); });
    run.step([&] { elapsedReference_ = -1; });
}

// While uncoupled, one empty editor is made on the first read and returned on every later read; it
// never gets a grid.
clsFLX& clsFLX::EFLXK() {
    if (coupled_) {
        return *coupled_;
    }
    if (!emptyCoupled_) {
        emptyCoupled_ = std::make_unique<clsFLX>();
    }
    return *emptyCoupled_;
}

// Follows the coupling chain from this editor; because EFLXK refuses any loop, the walk ends at a
// null pointer. Example: with A coupled to B, coupling B to A asks A.reaches(B), which meets B at
// the second step, so the coupling is refused. Coupling an editor to itself is refused at the
// first step.
bool clsFLX::reaches(const clsFLX* editor) const {
    for (const clsFLX* e = this; e != nullptr; e = e->coupled_) {
        if (e == editor) {
            return true;
        }
    }
    return false;
}

void clsFLX::EFLXK(clsFLX& coupled) {
    ui::StepRunner run(editorBox("FLXK"));
    run.step([&] {
        // The test runs before storing, so a refused coupling leaves the previous one in place.
        if (coupled.reaches(this)) {
            vb::raise(vb::InvalidProcedureCall);
        }
        coupled_ = &coupled;
    });
}

bool clsFLX::coupledGridSet() {
    return coupled_ && coupled_->grid_;
}

void clsFLX::ETXT(controls::TextBox& textBox) {
    ui::StepRunner run(editorBox("TXT"));
    run.step([&] { textBox_ = &textBox; });
    run.step([&] { textBox.Appearance(1); });
    run.step([&] { textBox.BorderStyle(1); });
    run.step([&] { textBox.Text(QString()); });
    run.step([&] { textBox.Visible(false); });
}

void clsFLX::ECBO(controls::ComboBox& comboBox) {
    ui::StepRunner run(editorBox("CBO"));
    run.step([&] { comboBox_ = &comboBox; });
    run.step([&] { comboBox.Appearance(1); });
    run.step([&] { clearComboText(comboBox); });
    run.step([&] { comboBox.Visible(false); });
}

void clsFLX::EPIC(draw::PictureBox& picture) {
    ui::StepRunner run(editorBox("PIC"));
    run.step([&] { picture_ = &picture; });
    // A picture box keeps its drawing and is scaled by the surface in millimetres; it is laid
    // over the header row without a border.
    run.step([&] {
        // This step needs the grid, so EPIC comes after EFLX. Without a grid the picture is still
        // stored and the box reports ObjectNotSet.
        const controls::MSFlexGrid& g = grid();
        draw::ImageSurface& surface = picture.surface();
        picture.setTwipsGeometry(g.Left() + pictureInset, g.Top() + pictureInset,
                                 surface.widthTwips(), surface.heightTwips());
        picture.raise();
    });
}

// --- Column settings ----------------------------------------------------------------------------

void clsFLX::ELSB(const Widths& widthsMm) {
    ui::StepRunner run(editorBox("LSB"));
    // The widths are stored before the grid is touched, so they stay even without a grid. The
    // loops read the column count back afterwards, 0 without a grid, and then run no steps.
    run.step([&] {
        widths_ = widthsMm;
        grid().Cols(static_cast<int>(widthsMm.size()));
    });
    const int cols = grid_ ? grid_->Cols() : 0;
    for (int c = 0; c < cols; ++c) {
        // Example: 12.5 mm is 708.75 twips and is set as 709; 15 mm is 850.5 twips, which CLng
        // rounds to the even 850.
        run.step([&] { grid_->ColWidth(c, vb::CLng(element(widthsMm, c) * units::twipsPerMm)); });
        run.step([&] { grid_->FixedAlignment(c, controls::flexAlignCenterCenter); });
    }
    run.step([&] {
        // Every list is sized by the column count the grid now has.
        const auto n = static_cast<std::size_t>(cols);
        headings1_ = Texts(n);
        toolTips_ = Texts(n);
        types_ = Codes(n, PlainColumn);
        // An element never set is no missing element: an empty pattern (the text stays as it
        // is) and limits of 0, which switch the limit check off as well.
        formats_ = Formats(n, QString());
        alignments_ = Codes(n, 2);
        lower_ = Limits(n, 0.0);
        upper_ = Limits(n, 0.0);
        pickLists_ = std::vector<std::optional<PickList>>(n);
    });
    for (int c = 0; c < cols; ++c) {
        run.step([&] {
            const auto i = static_cast<std::size_t>(c);
            (*headings1_)[i] = QStringLiteral("I%1").arg(c + 1);
            toolTips_[i] = QStringLiteral("SpaltenNr.%1").arg(c + 1);
        });
    }
    // The defaults go through the setters so that the grid follows them. ELST1 writes row 0, and
    // ELSTYP with plain types only sets FixedCols to 0 and renumbers. ELA then sets the column
    // alignments.
    run.step([&] { ELST1(Texts(*headings1_)); });
    run.step([&] { ELSTYP(Codes(types_)); });
    run.step([&] { ELA(Codes(alignments_)); });
    run.step([&] {
        appendOnEnter_ = true;
        elapsedUnit_ = QStringLiteral("mm");
    });
    run.step([&] { SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0); });
}

void clsFLX::ELST1(const Texts& headings) {
    ui::StepRunner run(editorBox("LST1"));
    // The headings are stored even without a grid. The separate grid() step then reports the
    // missing grid once, and the loop runs no times.
    run.step([&] { headings1_ = headings; });
    const int cols = grid_ ? grid_->Cols() : 0;
    run.step([&] { grid(); });
    for (int c = 0; c < cols; ++c) {
        run.step([&] { grid_->TextMatrix(0, c, element(headings, c)); });
    }
}

void clsFLX::ELST2(const Texts& headings) {
    headings2_ = headings;
}

void clsFLX::ELSTTT(const Texts& toolTips) {
    toolTips_ = toolTips;
}

void clsFLX::ELSTYP(const Codes& types) {
    ui::StepRunner run(ui::ErrorBoxStyle::english(QStringLiteral("LSTYP - FlexGrid")));
    run.step([&] {
        // The roles are cleared first, so a column whose type changed loses its old role.
        types_ = types;
        columns_.index.column = {-1, -1, -1};
        columns_.date = columns_.time = columns_.elapsed = -1;
    });
    const int cols = grid_ ? grid_->Cols() : 0;
    for (int c = 0; c < cols; ++c) {
        run.step([&] { noteColumnType(columns_, element(types, c), c); });
    }
    // Index columns are fixed; callers put them first, since fixed columns are the leftmost.
    run.step([&] { grid().FixedCols(columns_.index.count()); });
    run.step([&] { columns_.index.start = {0, 0, 0}; });
    // Renumbers through the end-value setting, with a value that keeps the end values and the
    // row count; reading ELINDEXMAX gives 0 until it is written again.
    run.step([&] { ELINDEXMAX(vb::Variant(std::int32_t{0})); });
}

const std::optional<PickList>& clsFLX::ELCBO(int column) const {
    return element(pickLists_, column);
}

void clsFLX::ELCBO(int column, const PickList& entries) {
    ui::StepRunner run(editorBox("LCBO"));
    run.step([&] {
        element(pickLists_, column); // the list has one element per column
        pickLists_[static_cast<std::size_t>(column)] = entries;
    });
}

void clsFLX::ELFORMAT(const Formats& formats) {
    formats_ = formats;
}

void clsFLX::ELA(const Codes& alignments) {
    ui::StepRunner run(editorBox("LA "));
    run.step([&] { alignments_ = alignments; });
    const int cols = grid_ ? grid_->Cols() : 0;
    run.step([&] { grid(); });
    for (int c = 0; c < cols; ++c) {
        // The header cell of every column is centred again, whatever alignment code the column
        // has.
        run.step([&] { grid_->FixedAlignment(c, controls::flexAlignCenterCenter); });
        run.step([&] {
            switch (element(alignments, c)) {
            case 0:
                grid_->ColAlignment(c, controls::flexAlignLeftCenter);
                break;
            case 1:
                grid_->ColAlignment(c, controls::flexAlignCenterCenter);
                break;
            case 2:
                grid_->ColAlignment(c, controls::flexAlignRightCenter);
                break;
            default:
                break; // the column keeps its alignment
            }
        });
    }
}

void clsFLX::ELMIN(const Limits& lower) {
    lower_ = lower;
}

void clsFLX::ELMAX(const Limits& upper) {
    upper_ = upper;
}

void clsFLX::ELINDEXMIN(const IndexSetting& value) {
    ui::StepRunner run(editorBox("LINDEXMIN"));
    auto& start = columns_.index.start;
    run.step([&] { indexMin_ = value; });
    // A Variant of another type than Integer, or a list of another length, keeps the starts. The
    // setting is still stored and the grid renumbered. Each list value is a step of its own, so
    // one that fails leaves only its own level unchanged after OK. Example: {1, 5} gives the
    // starts {1, 5, 0}.
    if (std::holds_alternative<std::monostate>(value)) {
        run.step([&] { start = {0, 0, 0}; });
    } else if (const auto* single = std::get_if<vb::Variant>(&value)) {
        if (single->type() == vb::VarType::Integer) {
            run.step([&] { start = {single->toInteger(), 0, 0}; });
        }
    } else if (const auto* list = std::get_if<std::vector<int>>(&value)) {
        if (list->size() == 2 || list->size() == 3) {
            run.step([&] { start[0] = int16Of((*list)[0]); });
            run.step([&] { start[1] = int16Of((*list)[1]); });
            run.step([&] { start[2] = list->size() == 3 ? int16Of((*list)[2]) : 0; });
        }
    }
    run.step([&] { NUMMERIEREN(); });
}

void clsFLX::ELINDEXMAX(const IndexSetting& value) {
    ui::StepRunner run(editorBox("ELINDEXMAX"));
    auto& levels = columns_.index;
    run.step([&] { indexMax_ = value; });
    if (std::holds_alternative<std::monostate>(value)) {
        run.step([&] { levels.end = {0, 0}; });
        run.step([&] { grid().Rows(grid().FixedRows() + 1); });
    } else if (const auto* single = std::get_if<vb::Variant>(&value)) {
        if (single->type() == vb::VarType::Integer) {
            run.step([&] { levels.end = {single->toInteger(), 0}; });
            // One level: the fixed rows plus end − start + 1 rows of level 2. Example: one fixed
            // row and level 2 from 1 to 10 give 11 rows.
            run.step([&] { grid().Rows(indexRows(grid().FixedRows(), levels, false)); });
        }
    } else if (const auto* list = std::get_if<std::vector<int>>(&value)) {
        run.step([&] { levels.end[0] = int16Of(element(*list, 0)); });
        run.step([&] { levels.end[1] = int16Of(element(*list, 1)); });
        // Example: ends {4, 3}, starts of 1 for levels 2 and 3 and one fixed row give 1 + 4 × 3 =
        // 13 rows.
        run.step([&] { grid().Rows(indexRows(grid().FixedRows(), levels, true)); });
    }
    // Renumbering comes after the row count has changed, so new rows get their numbers too.
    run.step([&] { NUMMERIEREN(); });
}

void clsFLX::ELSELEK(const Texts& keys) {
    importKeys_ = keys;
}

QString clsFLX::EMATRIX(int SPALTENR, int ZEILENR) {
    ui::StepRunner run(editorBox("EMATRIX"));
    // A step that failed or was cancelled yields no value, which is read as an empty text.
    return run.value([&] { return grid().TextMatrix(SPALTENR, ZEILENR); }).value_or(QString());
}

void clsFLX::EMATRIX(int SPALTENR, int ZEILENR, const Matrix& m) {
    ui::StepRunner run(editorBox("EMATRIX"));
    // m is indexed like the cell, row first and then column.
    run.step([&] { grid().TextMatrix(SPALTENR, ZEILENR, element(element(m, SPALTENR), ZEILENR)); });
}

void clsFLX::EBOH(bool on) {
    appendOnEnter_ = on;
}

void clsFLX::EDET(std::int16_t reference) {
    elapsedReference_ = reference;
}

void clsFLX::EDETE(const QString& unit) {
    elapsedUnit_ = unit;
}

} // namespace grid
