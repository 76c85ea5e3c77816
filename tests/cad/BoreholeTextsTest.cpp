// The texts of the soil-profile database as the borehole drawer draws them on both drawing
// objects: whatever braces a description, a colour name, a remark, a drilling method, a casing's
// type and material or a sample's designation and quality hold, the screen and the CAD drawing
// show them as written, the same characters, and no box comes up.
#include "cad/CadFixture.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/RecordingSurface.h"
#include "profiles/clsPROFIL.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// The fixture's picture made 300 x 170 mm, the window x 0 to 280, y 0 to 150: room for every
// text of a column, so that neither drawing object leaves one out.
class BoreholeTexts : public CadFixture, public ::testing::WithParamInterface<const char*> {
protected:
    BoreholeTexts() {
        store->set(3, 11, C::XMAX, 280);
        store->set(3, 11, C::YMAX, 150);
        pictureWidth = 300.0f;
        pictureHeight = 170.0f;
    }

    // A borehole with one layer and one row in each of three field-test tables, every text of
    // the database `t`, drawn on the drawing object.
    void drawBorehole(drawing::Drawing& g, bool cad, const QString& t) {
        profiles::clsPROFIL p;
        p.setEBOACAD(cad);
        p.setEclsBILD(g, store);
        p.setEYB(140);
        p.setETAV(true);
        profiles::Layer layer;
        layer.TUKS = 12;
        layer.HPTB1 = QStringLiteral("U");
        layer.NEBB = t;
        layer.ZUST = QStringLiteral("st");
        layer.FARBE = t;
        layer.BEMS = t;
        profiles::ProfileArguments a;
        a.X = 10.0f;
        a.BOKOT = 1;
        a.BFV = 1;
        a.BEMV = 1;
        p.PROFIL({layer}, a);
        const vb::Variant text(t);
        const vb::Variant depth(1.0f);
        std::int16_t SG = 8;
        p.BOHRUNG({{depth, text, vb::Variant(146.0f)}}, SG, 100.0f);
        p.VERROHRUNG({{depth, text, vb::Variant(114.0f), text}}, SG, 140.0f);
        p.PROBEN({{text, depth, vb::Variant(0.0f), text, vb::Variant(std::int16_t{0})}}, SG,
                 180.0f);
    }

    // The characters on the screen, every run's in the order they were drawn.
    QString onScreen(const QString& t) {
        draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, pictureWidth * 56.7,
                                       pictureHeight * 56.7};
        drawing::clsGRAFIK g(store);
        g.setEIDOBJEKT(11);
        g.setEOBJEKT(&surface);
        g.setELX(pictureWidth);
        g.setELY(pictureHeight);
        g.setELXMIN(std::nullopt);
        g.setELYMIN(std::nullopt);
        g.setEAXEX(0);
        g.setEAXEY(0);
        g.SKALEN();
        surface.clear();
        drawBorehole(g, false, t);
        QString all;
        for (const draw::TextRun& run : surface.all<draw::TextRun>()) {
            all += run.text;
        }
        return all;
    }

    // The texts of the CAD drawing, one a text entity, in the order they were drawn.
    QStringList inCad(const QString& t) {
        drawBorehole(*object(), true, t);
        QStringList texts;
        for (const cad::MText& m : all<cad::MText>()) {
            texts << QString::fromStdString(m.text);
        }
        return texts;
    }

    ScriptedPrompts prompts; // any box fails the test
};

TEST_P(BoreholeTexts, DrawnAsWrittenTheSameOnTheScreenAndInACadDrawing) {
    const QString t = QString::fromUtf8(GetParam());
    const QStringList cad = inCad(t);
    EXPECT_TRUE(cad.contains(QStringLiteral("U, %1, st").arg(t))) << cad.join(u'|').toStdString();
    // The colour name, the remark, the method, type and material, designation and quality.
    EXPECT_EQ(cad.count(t), 7) << cad.join(u'|').toStdString();
    EXPECT_EQ(onScreen(t).toStdString(), cad.join(QString()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Braces, BoreholeTexts,
                         ::testing::Values("Damm {Variante A} }{", "{t,3} {c,176} {h,2}x", "{", "}",
                                           "Bohrschnecke 2 m", "{g,1}f = 30{h,1}o", "{,2}ab{"));

} // namespace
