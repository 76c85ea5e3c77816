/*
 * Runs the two probabilistic pages on one frame: five picture boxes placed relative to each other,
 * loading that reads the data once and then draws the header and the pictures in three progress
 * groups, and the picture routines that send each slot to the density, scatter or table drawing.
 * The subclass supplies what is page-specific through the virtual density, scatter, scatterPoints,
 * scatterLines and prepare. Each drawing keeps its result on the page (the densities of slots 0, 2
 * and 3, the screen and printed table objects, the table cells) for the accessors. Steps run
 * through a ui::StepRunner, whose error box carries the page or picture title.
 */
#include "pages/ProbabilisticPage.h"

#include "drawing/clsGRAFIK.h"
#include "pages/PageRegistry.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/PictureBox.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "platform/vb/Units.h"

namespace pages {

ProbabilisticPage::ProbabilisticPage(PageKind kind, PageRegistry& registry, int first,
                                     std::array<float, 3> progress)
    : PageFrame(kind, registry), first_(first), progress_(progress) {
    // Each box from the places and sizes of the boxes set before it.
    const auto routine = [this](int slot) {
        // Each box gets its own routine with the slot captured by value; the two floats and the
        // export document the frame passes are ignored.
        return [this, slot](std::int16_t OBJ, float, float, ExportDocument*) {
            drawPicture(slot, OBJ);
        };
    };
    // Every later box is placed from the Left, Top, Width and Height of boxes added before it, so
    // the order of these calls matters.
    const Picture& left = addPicture(number(0), twips(15 + 17.5f), twips(30), twips(52.5f),
                                     twips(70), 0, 0, routine(0));
    // The scatter box is square, with sides as long as the left density is high, and sits 2.5 mm
    // to the right of it.
    const Picture& scatter = addPicture(number(1), left.Left + left.Width + twips(2.5f), left.Top,
                                        left.Height, left.Height, 0, 0, routine(1));
    // The density below the scatter picture swaps the left box's sizes: it is as wide as the left
    // box is high and as high as the left box is wide.
    addPicture(number(2), scatter.Left, scatter.Top + scatter.Height + twips(2.5f), left.Height,
               left.Width, 0, 0, routine(2));
    // The right density starts 11.17 + 39 + 11.17 mm below the scatter top, which is below the 39
    // mm high table box with a gap of 11.17 mm.
    const Picture& right = addPicture(number(3), scatter.Left + scatter.Width + twips(10),
                                      scatter.Top + twips(11.17f + 39 + 11.17f), left.Height,
                                      left.Width, 0, 0, routine(3));
    // The 31 mm wide table is centred horizontally over the right density box.
    addPicture(number(4), right.Left + (right.Width - twips(31)) / 2, left.Top + twips(11.17f),
               twips(31), twips(39), 0, 0, routine(4));
}

ProbabilisticPage::~ProbabilisticPage() = default;

QString ProbabilisticPage::methodText(std::int16_t BTYP) {
    return BTYP == 1 ? QStringLiteral("Monte-Carlo-Verfahren")
                     : QStringLiteral("Punktschätzungsverfahren");
}

QString ProbabilisticPage::title(int slot) const {
    return QStringLiteral("Bild %1").arg(number(slot));
}

float ProbabilisticPage::boxWidth(int slot) const {
    return mm(picture(number(slot))->Width);
}

float ProbabilisticPage::boxHeight(int slot) const {
    return mm(picture(number(slot))->Height);
}

drawing::PictureStore& ProbabilisticPage::store() {
    return *registry().store();
}

// Maps a picture number to its slot: with first = 110, picture 130 gives slot 2, while 135, 150
// (the table) or 100 give the shared empty value. Returning a reference to a static lets callers
// hold the result like a stored curve.
const std::optional<std::vector<float>>& ProbabilisticPage::curve(int picture) const {
    static const std::optional<std::vector<float>> none;
    const int slot = (picture - first_) / 10;
    if (picture < first_ || (picture - first_) % 10 != 0 || slot < 0 || slot > 3) {
        return none;
    }
    return curves_[std::size_t(slot)];
}

void ProbabilisticPage::keepCurve(int slot, std::optional<std::vector<float>> curve) {
    // at() throws std::out_of_range for a slot outside 0 to 3, so the scatter and table slots
    // cannot store a curve.
    curves_.at(std::size_t(slot)) = std::move(curve);
}

ProbabilisticPage::DensityDrawing ProbabilisticPage::densityOf(int slot, DensitySide side,
                                                               float lower, float upper,
                                                               const QString& letter) const {
    DensityDrawing d;
    DensityPicture& p = d.picture;
    p.number = std::int16_t(number(slot));
    p.boxWidth = boxWidth(slot);
    p.boxHeight = boxHeight(slot);
    p.side = side;
    p.lower = lower;
    p.upper = upper;
    p.caption = letter;
    p.densityCaption = QStringLiteral("f(") + letter + QStringLiteral(")");
    return d;
}

// The member pointers in q pick which columns of the page data and of the P4 row belong to the
// quantity. The label always shows the stored mean and deviation, whatever the fit code is.
ProbabilisticPage::DensityDrawing ProbabilisticPage::densityOf(int slot, const Quantity& q) const {
    const schema::row::P4& s = data_.P4;
    const QString letter = QString::fromLatin1(q.letter);
    DensityDrawing d = densityOf(slot, q.side, data_.*q.lower, data_.*q.upper, letter);
    DensityPicture& p = d.picture;
    p.code = data_.*q.code;
    // Brace order follows FitParameters: mean, deviation, lower, upper, lambda, zeta.
    p.fit = {s.*q.mean, s.*q.deviation, s.*q.min, s.*q.max, s.*q.lambda, s.*q.zeta};
    p.labelFirst = s.*q.mean;
    p.labelSecond = s.*q.deviation;
    p.quantity = letter;
    d.values = data_.column(q.values);
    d.heights = data_.column(q.heights);
    return d;
}

bool ProbabilisticPage::load() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QString::fromLatin1(frame().title)));
    // Only the object's creation runs in this step; if it fails, tables_ stays empty and loading
    // stops before any reading.
    run.step([&] { tables_ = std::make_unique<ProbabilisticTables>(); });
    if (!tables_) {
        return false;
    }
    const bool read = readProbabilisticData(data_, *tables_, run);
    // KEN, KOM and BTYP are copied even when reading failed, so the page holds whatever the read
    // left in data_.
    KEN_ = data_.KEN;
    KOM_ = data_.KOM;
    BTYP_ = data_.BTYP;
    if (!read) {
        return false;
    }
    run.step([&] { prepare(); });
    run.step([&] { KOPFFUSS(0); });
    // Two pictures, two pictures, the table: each group after its progress value.
    const int groups[3][2] = {{0, 2}, {2, 4}, {4, 5}};
    for (int k = 0; k < 3; ++k) {
        run.step([&] { registry().progress().set(progress_[std::size_t(k)]); });
        for (int slot = groups[k][0]; slot < groups[k][1]; ++slot) {
            run.step([&] {
                BILD(number(slot), 0);
                // Pending events are processed after each picture so the window can repaint while
                // the next one draws.
                ui::pumpEvents();
            });
        }
    }
    return !run.left();
}

void ProbabilisticPage::headerAddition(std::int16_t OBJ, draw::DrawingSurface& target) {
    writeMethod(OBJ, target, data_.BTYP, 235.0, 229.0);
}

// Any OBJ other than 0 uses the paper coordinates in mm at y 24. The screen position is given in
// twips and converted to mm, so both branches hand the surface mm.
void ProbabilisticPage::writeMethod(std::int16_t OBJ, draw::DrawingSurface& target,
                                    std::int16_t BTYP, double paperMonteCarlo,
                                    double paperPointEstimates) {
    const bool monteCarlo = BTYP == 1;
    double x = monteCarlo ? paperMonteCarlo : paperPointEstimates;
    double y = 24.0;
    if (OBJ == 0) {
        x = units::twipsToMm(monteCarlo ? 12500.0 : 12150.0);
        y = units::twipsToMm(1000.0);
    }
    target.setFontSize(10);
    target.setCurrentPosition(x, y);
    target.print(methodText(BTYP));
}

void ProbabilisticPage::drawPicture(int slot, std::int16_t OBJ) {
    // The table has its own runner and drawing path and never goes through pictureStart.
    if (slot == 4) {
        drawTable(OBJ);
        return;
    }
    ui::StepRunner run(ui::ErrorBoxStyle::german(title(slot)));
    drawing::Drawing* g = pictureStart(run, slot, OBJ);
    if (slot != 1) {
        // The old curve is cleared before drawing, so a picture that fails or has no classes
        // leaves nothing stale for curve(); the scatter slot has no curve to clear.
        keepCurve(slot, std::nullopt);
    }
    if (g == nullptr || !hasClasses()) {
        return; // without classes the picture stays empty
    }
    if (slot == 1) {
        drawScatterPicture(*g, store(), run, scatter(), scatterPoints());
        scatterLines(*g, run);
        return;
    }
    const DensityDrawing d = density(slot);
    // Stores whatever the density drawing returned, which can be nothing when no fit could be
    // evaluated.
    keepCurve(slot, drawDensityPicture(*g, store(), run, d.picture, d.values, d.heights));
    if (d.mark) {
        drawDensityMark(*g, store(), run, d.picture, *d.mark);
    }
}

drawing::Drawing* ProbabilisticPage::pictureStart(ui::StepRunner& run, int slot, std::int16_t OBJ) {
    drawing::Drawing* g = nullptr;
    run.step([&] { g = beginPicture(number(slot), OBJ, 0.0f, 0.0f, nullptr); });
    if (g == nullptr) {
        return nullptr;
    }
    // The settings of the data set the page was loaded for, whichever is current now.
    g->setEID(data_.ID);
    if (OBJ == 1) {
        // On paper from the pictures printed just before, never from the boxes.
        run.step([&] {
            std::vector<PaperPlace> printed;
            // Only the slots before this one and at most slots 0 to 2 are read, matching what
            // paperPlace reads for each slot. A missing printed picture raises inside the step, so
            // the runner reports it.
            for (int i = 0; i < slot && i < 3; ++i) {
                const Picture* before = picture(number(i));
                if (before == nullptr || !before->printed) {
                    vb::raise(vb::ObjectNotSet);
                }
                const drawing::clsGRAFIK& b = *before->printed;
                printed.push_back({b.EXDL(), b.EYDO(), b.ELX(), b.ELY()});
            }
            const PaperPlace at = paperPlace(slot, printed, boxWidth(slot), boxHeight(slot));
            // The sizes first: setting them resets the axes' lists.
            g->setELX(at.ELX);
            g->setEXDL(at.EXDL);
            g->setELY(at.ELY);
            g->setEYDO(at.EYDO);
        });
    }
    // Only the screen (0) and paper (1) targets get the pen and font here; any other target keeps
    // what the drawing object already has.
    if (OBJ == 0 || OBJ == 1) {
        run.step([&] {
            g->LINIENEINSTELLUNGEN(0, 0.0f, 0);
            if (OBJ == 0) {
                g->SCHRIFTEINSTELLUNGEN();
            } else {
                g->SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 7);
            }
        });
    }
    return g;
}

void ProbabilisticPage::drawTable(std::int16_t OBJ) {
    ui::StepRunner run(ui::ErrorBoxStyle::german(title(4)));
    draw::PictureBox* box = pictureBox(number(4));
    drawing::clsTABELLE* table = nullptr;
    run.step([&] {
        // The screen gets a fresh table object on the cleared box at its top-left corner; the
        // previous object is released.
        if (OBJ == 0) {
            box->Cls();
            screenTable_ = std::make_unique<drawing::clsTABELLE>();
            screenTable_->setEOBJEKT(&box->surface());
            screenTable_->setEXDL(0.0f);
            screenTable_->setEYDO(0.0f);
        } else if (OBJ == 1) {
            draw::DrawingSurface* sheet = printSheet();
            std::vector<PaperPlace> printed;
            for (int i = 0; i < 2; ++i) {
                const Picture* before = picture(number(i));
                if (sheet == nullptr || before == nullptr || !before->printed) {
                    vb::raise(vb::ObjectNotSet);
                }
                const drawing::clsGRAFIK& b = *before->printed;
                printed.push_back({b.EXDL(), b.EYDO(), b.ELX(), b.ELY()});
            }
            // The table's place depends only on the printed pictures 0 and 1; the box sizes passed
            // are unused for slot 4.
            const PaperPlace at = paperPlace(4, printed, 0.0f, 0.0f);
            printedTable_ = std::make_unique<drawing::clsTABELLE>();
            printedTable_->setEOBJEKT(sheet);
            printedTable_->setEXDL(at.EXDL);
            printedTable_->setEYDO(at.EYDO);
        }
        // Any other target draws again on the screen's table: a sheet does not outlive its
        // print.
        table = OBJ == 1 ? printedTable_.get() : screenTable_.get();
        // Raises inside the step so the runner reports a table that was never made, or tables that
        // were never read, instead of drawing without them.
        if (table == nullptr || !tables_) {
            vb::raise(vb::ObjectNotSet);
        }
    });
    if (table == nullptr) {
        return;
    }
    // The values are read anew at every drawing.
    run.step([&] { cells_ = probabilityCells(readFailureProbabilities(tables_->P4)); });
    // cells_ is kept on the page after drawing, so cells() returns what was drawn last.
    drawProbabilityTable(*table, run, cells_);
}

} // namespace pages
