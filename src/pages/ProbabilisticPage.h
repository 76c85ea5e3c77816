#pragma once

#include "drawing/clsTABELLE.h"
#include "pages/PageFrame.h"
#include "pages/ProbabilisticData.h"
#include "pages/ProbabilisticPictures.h"

#include <array>
#include <memory>
#include <optional>

namespace ui {
class StepRunner;
}

namespace pages {

// What the probabilistic pages 9 and 10 share: five pictures in the same places (the density
// left of the square scatter picture, the density below it, a density to the right below the
// table of failure probabilities), the loading (the data read once, the header, the pictures
// with three progress values, then the next page), the places of the pictures on the printed
// sheet, taken from the pictures printed before them, the table of failure probabilities
// read anew at every drawing, and the name of the method in the header.
//
// The pictures of a page are numbered first, first + 10, ..., first + 40 (110 to 150, 210 to
// 250); its picture routines draw through pictureStart, which keeps the drawing objects.
class ProbabilisticPage : public PageFrame {
public:
    ~ProbabilisticPage() override;

    // The data the page read when it loaded.
    const ProbabilisticData& data() const { return data_; }
    // The table object of the failure probabilities of the latest drawing on the screen and of
    // the latest print; nullptr before.
    const drawing::clsTABELLE* table() const { return screenTable_.get(); }
    const drawing::clsTABELLE* printedTable() const { return printedTable_.get(); }
    // The cells of the table as last drawn: the names and the six failure probabilities.
    const drawing::CellArray& cells() const { return cells_; }
    // The densities the picture (a density picture's number) drew last; nothing when it drew no
    // curve.
    const std::optional<std::vector<float>>& curve(int picture) const;

    // A quantity with a fit of its own as P2, P3 and P4 hold it: its letter and side, class
    // range, fit code, mean, deviation, bounds and log-normal parameters, class values and
    // heights.
    struct Quantity {
        const char* letter;
        DensitySide side;
        float ProbabilisticData::*lower;
        float ProbabilisticData::*upper;
        std::int16_t ProbabilisticData::*code;
        float schema::row::P4::*mean;
        float schema::row::P4::*deviation;
        float schema::row::P4::*min;
        float schema::row::P4::*max;
        float schema::row::P4::*lambda;
        float schema::row::P4::*zeta;
        float schema::row::P3::*values;
        float schema::row::P3::*heights;
    };

    // The method named in the header zone (at 12500 or 12150 twips on the screen, at 235 or 229
    // mm on paper, 10 points, in the font the header left on the surface).
    static QString methodText(std::int16_t BTYP);
    // Writes the method on the page (OBJ 0) or the sheet; on paper at x `paperMonteCarlo` or
    // `paperPointEstimates` mm.
    static void writeMethod(std::int16_t OBJ, draw::DrawingSurface& target, std::int16_t BTYP,
                            double paperMonteCarlo, double paperPointEstimates);

protected:
    // progress: the three values the start page's bar shows while the page draws.
    ProbabilisticPage(PageKind kind, PageRegistry& registry, int first,
                      std::array<float, 3> progress);

    // The picture routine of slot 0 to 4 (picture first + 10 slot): the density pictures
    // (slots 0, 2, 3), the scatter picture (1), the table of failure probabilities (4).
    void drawPicture(int slot, std::int16_t OBJ);

    // What the page makes of its data after reading them (page 10: the range of r and s).
    virtual void prepare() {}
    // A density picture of the page (slot 0, 2 or 3): its values, its classes (class values
    // and histogram heights) and its black line, if any.
    struct DensityDrawing {
        DensityPicture picture;
        std::vector<float> values;
        std::vector<float> heights;
        std::optional<DensityMark> mark;
    };
    virtual DensityDrawing density(int slot) const = 0;
    // The scatter picture: its window and captions, its points, and what the page draws on it
    // after the points.
    virtual ScatterPicture scatter() const = 0;
    virtual ScatterPoints scatterPoints() const = 0;
    virtual void scatterLines(drawing::Drawing& g, ui::StepRunner& run) = 0;

    bool load() override;
    void headerAddition(std::int16_t OBJ, draw::DrawingSurface& target) override;

    int number(int slot) const { return first_ + 10 * slot; }
    QString title(int slot) const;
    // The box of a picture in mm, as set (twips / 56.7).
    float boxWidth(int slot) const;
    float boxHeight(int slot) const;
    // Whether the class pictures have classes to draw; without, they stay empty.
    bool hasClasses() const { return data_.classCount() > 0; }

    // The start of a picture routine on a drawing object (slots 0 to 3): the box cleared on
    // the screen, a new drawing object made and kept (the screen's, or the print's placed by the
    // pictures printed before it), the thinnest black pen and the target's font (Arial 8 on the
    // screen, 7 on paper). nullptr when there is nothing to draw on.
    drawing::Drawing* pictureStart(ui::StepRunner& run, int slot, std::int16_t OBJ);
    // The failure-probability table of slot 4: read from P4 and drawn, on the screen or placed
    // on paper by the printed pictures 0 and 1.
    void drawTable(std::int16_t OBJ);

    // The picture store, which the drawing objects read and write the settings G0 through.
    drawing::PictureStore& store();
    // Keeps the densities a density picture drew.
    void keepCurve(int slot, std::optional<std::vector<float>> curve);

    // What every density picture has: its number and box, its side, the value axis [lower,
    // upper] captioned with the quantity's letter, the density axis with "f(letter)".
    DensityDrawing densityOf(int slot, DensitySide side, float lower, float upper,
                             const QString& letter) const;
    // Its density picture: the fit of the stored parameters, mean and deviation in the label,
    // the message when a normal fit has no deviation.
    DensityDrawing densityOf(int slot, const Quantity& q) const;

    ProbabilisticData data_;
    std::unique_ptr<ProbabilisticTables> tables_;

private:
    int first_;
    std::array<float, 3> progress_;
    std::unique_ptr<drawing::clsTABELLE> screenTable_;
    std::unique_ptr<drawing::clsTABELLE> printedTable_;
    drawing::CellArray cells_;
    std::array<std::optional<std::vector<float>>, 4> curves_;
};

} // namespace pages
