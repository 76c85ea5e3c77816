// The texts of the soil-profile database as the borehole drawer draws them on both drawing
// objects: whatever braces a description, a colour name, a remark, a drilling method, a casing's
// type and material or a sample's designation and quality hold, the screen and the CAD drawing
// show them as written, the same characters, and no box comes up.
#include "cad/clsAGRAFIK.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "platform/cad/CadDocument.h"
#include "platform/draw/RecordingSurface.h"
#include "profiles/clsPROFIL.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Picture 11, 300 x 170 mm with margins of 10 mm, the world window x 0 to 280, y 0 to 150 at 1
// world unit a mm, y upwards: room for every text of a column, so neither object leaves one out.
class BoreholeTexts : public ::testing::Test {
protected:
    using C = drawing::G0Column;

    BoreholeTexts() {
        store->setCurrentDataSet(3);
        for (const auto& [column, value] : std::vector<std::pair<C, double>>{{C::OX, 1},
                                                                             {C::OY, 1},
                                                                             {C::RL, 10},
                                                                             {C::RR, 10},
                                                                             {C::RO, 10},
                                                                             {C::RU, 10},
                                                                             {C::XMIN, 0},
                                                                             {C::XMAX, 280},
                                                                             {C::YMIN, 0},
                                                                             {C::YMAX, 150},
                                                                             {C::MX, 1},
                                                                             {C::MY, 1}}) {
            store->set(3, 11, column, value);
        }
    }

    template <class Object> void place(Object& g) {
        g.setEIDOBJEKT(11);
        g.setEXDL(0.0f);
        g.setEYDO(0.0f);
        g.setELX(300.0f);
        g.setELY(170.0f);
        g.setELXMIN(std::nullopt);
        g.setELYMIN(std::nullopt);
        g.setEAXEX(0);
        g.setEAXEY(0);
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

    // The texts on the screen: every run's characters, in the order they were drawn.
    QString onScreen(const QString& t) {
        draw::RecordingSurface surface{draw::SurfaceKind::PictureBox, 300 * 56.7, 170 * 56.7};
        drawing::clsGRAFIK g(store);
        place(g);
        g.setEOBJEKT(&surface);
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
        cad::CadDocument document;
        cad::clsAGRAFIK g(store);
        place(g);
        g.setEBOGRENZEN(true);
        g.setEOBJEKT(&document);
        g.SKALEN(-1);
        drawBorehole(g, true, t);
        QStringList texts;
        for (const cad::Entity& e : document.entities()) {
            if (const auto* m = std::get_if<cad::MText>(&e.shape)) {
                texts << QString::fromStdString(m->text);
            }
        }
        return texts;
    }

    ScriptedPrompts prompts; // any box fails the test
    std::shared_ptr<drawing::MemoryPictureStore> store =
        std::make_shared<drawing::MemoryPictureStore>();
};

TEST_F(BoreholeTexts, DrawnAsWrittenTheSameOnTheScreenAndInACadDrawing) {
    for (const char* written : {"Damm {Variante A} }{", "{t,3} {c,176} {h,2}x", "{", "}",
                                "Bohrschnecke 2 m", "{g,1}f = 30{h,1}o", "{,2}ab{"}) {
        SCOPED_TRACE(written);
        const QString t = QString::fromUtf8(written);
        const QStringList cad = inCad(t);
        EXPECT_TRUE(cad.contains(QStringLiteral("U, %1, st").arg(t)))
            << cad.join(u'|').toStdString();
        // The colour name, the remark, the method, type and material, designation and quality.
        EXPECT_EQ(cad.count(t), 7) << cad.join(u'|').toStdString();
        EXPECT_EQ(onScreen(t).toStdString(), cad.join(QString()).toStdString());
    }
}

} // namespace
