#include "pages/mdiPSEITE2.h"

#include "platform/draw/PictureBox.h"
#include "platform/ui/PromptService.h"
#include "schema/InputCodes.h"

namespace pages {

namespace {

// The fit of a standardised quantity: the standard normal, the triangle of standard deviation 1
// about 0, or the log-normal of the standardised values with its shift.
FitParameters standardFit(std::int16_t code, float shift, float lambda, float zeta) {
    if (code == static_cast<std::int16_t>(schema::P2::KZPZ::Triangular)) {
        const auto w = float(standardTriangleHalfWidth);
        return {0.0f, 1.0f, -w, w, 0.0f, 0.0f};
    }
    return {0.0f, 1.0f, shift, 0.0f, lambda, zeta};
}

} // namespace

mdiPSEITE2::mdiPSEITE2(PageRegistry& registry)
    : ProbabilisticPage(PageKind::PSEITE2, registry, 210, {40, 50, 60}) {}

mdiPSEITE2::~mdiPSEITE2() = default;

void mdiPSEITE2::prepare() {
    if (data_.P4.STR == 0.0f) {
        ui::prompts().MsgBox(QStringLiteral("Die Standardabweichung von R = 0"),
                             ui::vbOKOnly | ui::vbInformation);
    }
    range_ = symmetricRange(data_.MINR, data_.MAXR, data_.P4.RQ, data_.P4.STR);
}

ProbabilisticPage::DensityDrawing mdiPSEITE2::density(int slot) const {
    using P3 = schema::row::P3;
    using P4 = schema::row::P4;
    using Data = ProbabilisticData;
    if (slot == 3) {
        // M upright, on an axis of tenths, its density reaching to 100.
        static const Quantity M{"M",         DensitySide::Upright,
                                &Data::MINM, &Data::MAXM,
                                &Data::KZPM, &P4::MQ,
                                &P4::STM,    &P4::MMIN,
                                &P4::MMAX,   &P4::LAMBDAM,
                                &P4::ZETAM,  &P3::MX,
                                &P3::HM};
        DensityDrawing d = densityOf(slot, M);
        d.picture.format = QStringLiteral("#0.0");
        d.picture.farDensityAxis = true;
        d.mark = levelMark(1.0f, data_.MINM, data_.MAXM, QStringLiteral("1"), 9.0f);
        return d;
    }
    // r sideways left of the scatter picture, s below it, both over [-k, k] with the fit of
    // the standardised quantity, labelled with mean 0 and deviation 1; classes of s outside
    // the range are left out.
    const P4& s = data_.P4;
    const bool r = slot == 0;
    DensityDrawing d = densityOf(slot, r ? DensitySide::Left : DensitySide::Below, range_.lower,
                                 range_.upper, r ? QStringLiteral("r") : QStringLiteral("s"));
    DensityPicture& p = d.picture;
    p.labelled = 2;
    p.onlyClassesInRange = !r;
    p.code = r ? data_.KZPR : data_.KZPS;
    p.fit = r ? standardFit(p.code, s.NRMIN, s.NLAMBDAR, s.NZETAR)
              : standardFit(p.code, s.NSMIN, s.NLAMBDAS, s.NZETAS);
    p.labelFirst = 0.0f;
    p.labelSecond = 1.0f;
    d.values = data_.column(r ? &P3::NRX : &P3::NSX);
    d.heights = data_.column(r ? &P3::NHR : &P3::NHS);
    return d;
}

ScatterPicture mdiPSEITE2::scatter() const {
    return {
        std::int16_t(number(1)), range_.lower,       range_.upper, range_.lower, range_.upper, 2,
        QStringLiteral("s"),     QStringLiteral("r")};
}

ScatterPoints mdiPSEITE2::scatterPoints() const {
    using P3 = schema::row::P3;
    return limitStatePoints(data_.column(&P3::GFR), data_.column(&P3::GFS), data_.column(&P3::NGFS),
                            data_.column(&P3::NGFR));
}

void mdiPSEITE2::scatterLines(drawing::Drawing& g, ui::StepRunner& run) {
    const schema::row::P4& s = data_.P4;
    const ScatterPicture p = scatter();
    if (const auto line =
            standardLimitLine(p.xLower, p.xUpper, p.yLower, p.yUpper, s.RQ, s.STR, s.SQ, s.STS)) {
        drawLine(g, run, *line, LineKind::Dashed);
    }
    drawReliabilityIndices(g, store(), run, p, s.BEP, s.BEN, pictureBox(number(1))->surface());
}

} // namespace pages
