// The export of the cross-sections of result page 1 (demo embankment) and input page 1 (demo
// cutting with its borehole), from panel 14's hook to the file, and the file as another program
// reads it; and the cross-sections of the demo pages drawn by both back ends, compared.
#include "cad/CadExport.h"
#include "cad/DxfAudit.h"
#include "cad/frmACAD.h"
#include "drawing/clsGRAFIK.h"
#include "fixtures/CalculatedProject.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/vb/Variant.h"
#include "profiles/ProfileHook.h"
#include "samples/Boreholes.h"
#include "samples/SampleDataSets.h"
#include "samples/Templates.h"
#include "support/ScriptedPrompts.h"
#include "support/StandInPages.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class EndToEnd : public ::testing::Test {
protected:
    QString g0Row11() {
        QStringList values;
        for (const char* column : {"MX", "MY", "XMIN", "XMAX", "YMIN", "YMAX", "RL", "OX"}) {
            values << project.connection()
                          .scalar(
                              QStringLiteral("SELECT %1 FROM G0 WHERE ID = %2 AND IDOBJEKT = 11")
                                  .arg(QString::fromLatin1(column))
                                  .arg(id))
                          .toString();
        }
        return values.join(u' ');
    }

    // The page of that kind itself, every other page a stand-in that loads at once; the export
    // installed on panel 14's hook, writing into the temporary folder.
    pages::Page* exportingPage(pages::PageKind kind) {
        for (const pages::FrameRow& row : pages::frameTable()) {
            if (row.kind != kind) {
                registry.setFactory(row.kind, [other = row.kind](pages::PageRegistry& r) {
                    return new pagestest::StandInPage(other, r, 0);
                });
            }
        }
        cad::ExportContext context;
        context.projectFolder = [this] { return folder.path(); };
        context.language = [] { return std::int16_t{3}; };
        context.openFile = [](const QString&) { return true; };
        cad::installCadExport(registry.hooks(), context);
        return registry.load(kind);
    }

    // Panel 14 on the page with YES in the dialog, the file chosen in the save dialog.
    void exportWithYes(pages::Page& page, const QString& file) {
        prompts->answerPath(file);
        // The dialog is modal: YES is clicked once it runs.
        QTimer::singleShot(0, [] {
            if (cad::frmACAD* dialog = cad::frmACAD::instance()) {
                dialog->cmdJA_Click();
            }
        });
        registry.hooks().frmACAD(page);
    }

    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pages::HeadlessHost host;
    pages::PageRegistry registry{host};
    QTemporaryDir folder;
    std::int32_t id = 0;
};

TEST_F(EndToEnd, Panel14WritesTheCrossSectionOfResultPage1) {
    id = project.addCalculated(samples::homogeneousEmbankment());
    auto* page = static_cast<pages::mdiSEITE1*>(exportingPage(pages::PageKind::SEITE1));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->loadedCompletely());
    const QString before = g0Row11();

    const QString file = QDir(folder.path()).filePath(QStringLiteral("GRAFIK/damm.dxf"));
    exportWithYes(*page, file);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(prompts->recorded().size(), 1u); // the save dialog alone: no error box
    EXPECT_EQ(g0Row11(), before);

    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QJsonObject dxf = auditDxf(*python, file);
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty())
        << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    EXPECT_TRUE(dxf["fixes"].toArray().isEmpty())
        << QJsonDocument(dxf["fixes"].toArray()).toJson().toStdString();
    const QJsonArray layers = dxf["layers"].toArray();
    EXPECT_TRUE(layers.contains(QStringLiteral("0")));
    EXPECT_TRUE(layers.contains(QStringLiteral("BILD11")));
    EXPECT_EQ(dxf["layersUsed"].toArray(), QJsonArray{QStringLiteral("BILD11")});
    EXPECT_EQ(dxf["styles"].toObject()["QorArial"].toString(), "txt");
    EXPECT_TRUE(dxf["styles"].toObject().contains(QStringLiteral("QorSymbol")));
    for (const char* type :
         {"Continuous", "ACAD_ISO02W100", "ACAD_ISO07W100", "ACAD_ISO04W100", "ACAD_ISO12W100"}) {
        EXPECT_TRUE(dxf["linetypes"].toArray().contains(QString::fromLatin1(type))) << type;
    }
    EXPECT_EQ(dxf["ucs"].toArray(), QJsonArray{QStringLiteral("Karnolt")});
    const QJsonObject header = dxf["header"].toObject();
    EXPECT_EQ(header["$PDMODE"].toInt(), 0);
    EXPECT_EQ(header["$PDSIZE"].toDouble(), 1.0);
    EXPECT_EQ(header["$CELTSCALE"].toDouble(), 0.35);
    EXPECT_EQ(header["$CLAYER"].toString(), "BILD11");
    EXPECT_EQ(header["$LIMMIN"].toArray()[1].toDouble(), -297.0);
    EXPECT_EQ(header["$LIMMAX"].toArray()[0].toDouble(), 297.0);
    const QJsonObject counts = dxf["counts"].toObject();
    EXPECT_GT(counts["LINE"].toInt(), 20);
    EXPECT_GT(counts["MTEXT"].toInt(), 0);
    // Turned upright: everything lies below the x axis (the sheet's y downwards became -y),
    // inside the extents the header gives.
    const QJsonArray extMin = header["$EXTMIN"].toArray();
    const QJsonArray extMax = header["$EXTMAX"].toArray();
    ASSERT_EQ(extMin.size(), 3);
    ASSERT_EQ(extMax.size(), 3);
    for (const QJsonValue& p : dxf["points"].toArray()) {
        EXPECT_LE(p.toArray()[1].toDouble(), 0.0);
        for (int axis : {0, 1}) {
            EXPECT_GE(p.toArray()[axis].toDouble(), extMin[axis].toDouble());
            EXPECT_LE(p.toArray()[axis].toDouble(), extMax[axis].toDouble());
        }
    }
    EXPECT_GT(extMin[0].toDouble(), 0.0); // the drawing's own, not the sheet's limits
    EXPECT_LT(extMax[0].toDouble(), 297.0);
}

TEST_F(EndToEnd, Panel14WritesInputPage1WithItsBoreholeColumn) {
    id = project.addCalculated(samples::layeredCutting());
    const QString projectFolder =
        QDir(project.context().projectsFolder).filePath(project.context().project);
    QDir().mkpath(projectFolder);
    const QString profiles = QDir(projectFolder).filePath(QStringLiteral("PROFILE.mdb"));
    samples::copyTemplate(QStringLiteral("PROFILE.mdb"), profiles);
    samples::writeBorehole(*db::Connection::open(profiles), samples::cuttingBorehole());
    profiles::installProfiles(registry.hooks());
    pages::Page* page = exportingPage(pages::PageKind::ESEITE1);
    ASSERT_NE(page, nullptr);
    const QString before = g0Row11();

    const QString file = QDir(folder.path()).filePath(QStringLiteral("GRAFIK/einschnitt.dxf"));
    exportWithYes(*page, file);
    ASSERT_TRUE(QFile::exists(file));
    // The save dialog alone: the soil symbols raise no "no such member" box any more.
    EXPECT_EQ(prompts->recorded().size(), 1u);
    for (const auto& p : prompts->recorded()) {
        EXPECT_FALSE(p.text.contains(QStringLiteral("438"))) << p.text.toStdString();
    }
    EXPECT_EQ(g0Row11(), before);

    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QJsonObject dxf = auditDxf(*python, file);
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty())
        << QJsonDocument(dxf["errors"].toArray()).toJson().toStdString();
    EXPECT_TRUE(dxf["fixes"].toArray().isEmpty())
        << QJsonDocument(dxf["fixes"].toArray()).toJson().toStdString();
    EXPECT_EQ(dxf["layersUsed"].toArray(), QJsonArray{QStringLiteral("BILD11")});
    // The column's fills and the filled soil symbols are solid hatches; its outline, the layer
    // lines and the axes lines.
    const QJsonObject counts = dxf["counts"].toObject();
    EXPECT_GT(counts["HATCH"].toInt(), 0) << QJsonDocument(counts).toJson().toStdString();
    EXPECT_GT(counts["LINE"].toInt(), 50);
    EXPECT_GT(counts["MTEXT"].toInt(), 0);
    for (const QJsonValue& p : dxf["points"].toArray()) {
        EXPECT_LE(p.toArray()[1].toDouble(), 0.0);
    }
}

// Borehole texts are the user's data: braces in a description, paired or not, are drawn as
// written on paper, without an error box, and the drawing file holds the same text.
TEST_F(EndToEnd, BoreholeDescriptionsReadTheSameOnPaperAndInTheDrawingFile) {
    const char* const secondaryParts[] = {"Damm {Variante A} }{", "{t,3} {c,176} {h,2}x", "{", "}",
                                          "s, u', Wurzeln",       "{g,1}f = 30{h,1}o"};
    samples::Borehole borehole = samples::cuttingBorehole();
    borehole.layers.clear();
    float depth = 0.0f;
    for (const char* part : secondaryParts) {
        depth += 3.0f;
        samples::BoreholeLayer layer;
        layer.TUKS = depth;
        layer.HPTB1 = QStringLiteral("U");
        layer.NEBB = QString::fromUtf8(part);
        layer.ZUST = QStringLiteral("st");
        borehole.layers.push_back(layer);
    }
    id = project.addCalculated(samples::layeredCutting(borehole.ID));
    const QString projectFolder =
        QDir(project.context().projectsFolder).filePath(project.context().project);
    samples::writeProfileDatabase(projectFolder, {borehole});
    profiles::installProfiles(registry.hooks());
    pages::Page* page = exportingPage(pages::PageKind::ESEITE1);
    ASSERT_NE(page, nullptr);

    // On paper a text is its runs, drawn one after the other on one line.
    pages::PrintJob job;
    page->DRUCKEN(job);
    ASSERT_EQ(job.sheets().size(), 1u);
    QStringList paper;
    const draw::TextRun* previous = nullptr;
    for (const draw::Primitive& primitive : job.sheets().front().primitives) {
        const auto* run = std::get_if<draw::TextRun>(&primitive);
        if (run != nullptr && previous != nullptr && run->topLeft.y() == previous->topLeft.y()) {
            paper.back() += run->text;
        } else if (run != nullptr) {
            paper << run->text;
        }
        previous = run;
    }
    EXPECT_TRUE(prompts->recorded().empty());

    const QString file = QDir(folder.path()).filePath(QStringLiteral("GRAFIK/bohrung.dxf"));
    exportWithYes(*page, file);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(prompts->recorded().size(), 1u); // the save dialog alone
    const std::optional<QString> python = ezdxfPython();
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    const QJsonObject dxf = auditDxf(*python, file);
    EXPECT_TRUE(dxf["errors"].toArray().isEmpty());
    const QJsonArray drawn = dxf["shownTexts"].toArray();
    for (const char* part : secondaryParts) {
        const QString description = QStringLiteral("U, %1, st").arg(QString::fromUtf8(part));
        EXPECT_TRUE(paper.contains(description)) << part << "\n" << paper.join(u'|').toStdString();
        EXPECT_TRUE(drawn.contains(description)) << part << "\n"
                                                 << QJsonDocument(drawn).toJson().toStdString();
    }
}

// ---- Both back ends ----------------------------------------------------------------------------

// A picture reduced to what both back ends can be compared by, upright (y upwards) in mm: the
// line segments, the arcs and circles by centre and end points, and the other entities counted.
struct Reduced {
    struct Segment {
        QPointF from, to;
    };
    struct Curve {
        QPointF centre, start, end;
        double radius = 0.0;
        bool whole = false;
    };
    std::vector<Segment> lines;
    std::vector<Curve> curves;
    int texts = 0;
    int hatches = 0;
    int points = 0;
};

Reduced reduced(const draw::RecordingSurface& screen) {
    Reduced r;
    const auto up = [](QPointF p) { return QPointF(p.x(), -p.y()); };
    for (const draw::Primitive& primitive : screen.primitives()) {
        if (const auto* l = std::get_if<draw::Line>(&primitive)) {
            r.lines.push_back({up(l->from), up(l->to)});
        } else if (const auto* b = std::get_if<draw::Box>(&primitive)) {
            const QRectF& q = b->rect;
            const QPointF c[] = {q.topLeft(), q.topRight(), q.bottomRight(), q.bottomLeft()};
            for (int k = 0; k < 4; ++k) {
                r.lines.push_back({up(c[k]), up(c[(k + 1) % 4])});
            }
            r.hatches += b->fill ? 1 : 0;
        } else if (const auto* a = std::get_if<draw::Arc>(&primitive)) {
            // Counter-clockwise on paper: upright, the angle is the drawing's own.
            const QPointF centre = up(a->centre);
            const auto at = [&](double t) {
                return centre + a->radius * QPointF(std::cos(t), std::sin(t));
            };
            r.curves.push_back(
                {centre, at(a->startAngle), at(a->endAngle), a->radius, a->fullCircle});
            r.hatches += a->fill ? 1 : 0;
        } else if (std::holds_alternative<draw::Dot>(primitive)) {
            ++r.points;
        } else {
            ++r.texts;
        }
    }
    return r;
}

Reduced reduced(const cad::CadDocument& document) {
    Reduced r;
    const auto q = [](cad::Point p) { return QPointF(p.x, p.y); };
    for (const cad::Entity& e : document.entities()) {
        if (const auto* l = std::get_if<cad::Line>(&e.shape)) {
            r.lines.push_back({q(l->from), q(l->to)});
        } else if (const auto* a = std::get_if<cad::Arc>(&e.shape)) {
            const auto at = [&](double degrees) {
                const double t = degrees * std::numbers::pi / 180.0;
                return q(a->centre) + a->radius * QPointF(std::cos(t), std::sin(t));
            };
            r.curves.push_back(
                {q(a->centre), at(a->startDegrees), at(a->endDegrees), a->radius, false});
        } else if (const auto* c = std::get_if<cad::Circle>(&e.shape)) {
            r.curves.push_back({q(c->centre), {}, {}, c->radius, true});
        } else if (std::holds_alternative<cad::PointMark>(e.shape)) {
            ++r.points;
        } else if (std::holds_alternative<cad::MText>(e.shape)) {
            ++r.texts;
        } else {
            ++r.hatches;
        }
    }
    return r;
}

bool near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) <= 0.01 && std::abs(a.y() - b.y()) <= 0.01;
}

bool same(const Reduced::Segment& a, const Reduced::Segment& b) {
    return (near(a.from, b.from) && near(a.to, b.to)) || (near(a.from, b.to) && near(a.to, b.from));
}

bool same(const Reduced::Curve& a, const Reduced::Curve& b) {
    return a.whole == b.whole && near(a.centre, b.centre) &&
           std::abs(a.radius - b.radius) <= 0.01 &&
           (a.whole || (near(a.start, b.start) && near(a.end, b.end)));
}

// The items of `of` without a partner in `in` (each partner taken once).
template <class T> std::vector<T> unmatched(const std::vector<T>& of, const std::vector<T>& in) {
    std::vector<bool> taken(in.size(), false);
    std::vector<T> left;
    for (const T& item : of) {
        bool found = false;
        for (std::size_t k = 0; k < in.size() && !found; ++k) {
            if (!taken[k] && same(item, in[k])) {
                taken[k] = found = true;
            }
        }
        if (!found) {
            left.push_back(item);
        }
    }
    return left;
}

std::string listed(const std::vector<Reduced::Segment>& segments) {
    std::string out;
    for (std::size_t k = 0; k < segments.size() && k < 10; ++k) {
        const auto& s = segments[k];
        out += QStringLiteral("(%1 %2)-(%3 %4) ")
                   .arg(s.from.x())
                   .arg(s.from.y())
                   .arg(s.to.x())
                   .arg(s.to.y())
                   .toStdString();
    }
    return out;
}

struct ComparedPage {
    const char* name;
    samples::DataSet (*dataSet)();
    pages::PageKind kind;
};

samples::DataSet cutting() {
    return samples::layeredCutting();
}

const ComparedPage comparedPages[] = {
    {"DammInput", samples::homogeneousEmbankment, pages::PageKind::ESEITE1},
    {"DammResult", samples::homogeneousEmbankment, pages::PageKind::SEITE1},
    {"EinschnittInput", cutting, pages::PageKind::ESEITE1},
    {"EinschnittResult", cutting, pages::PageKind::SEITE1},
};

class BackEnds : public EndToEnd, public ::testing::WithParamInterface<ComparedPage> {};

// The page draws its cross-section as the export does (SEITEA, clipped at the picture's
// bounds, scales 1 in memory) twice: once with a screen drawing object on a recording in place of
// the CAD drawing object, once into a CAD document, which is then turned upright as the export
// turns it. Every line segment, arc and circle of one has its partner in the other. The borehole
// column is left out: in a CAD drawing the profile drawer draws its soil symbols through SYMBOLE,
// which only the CAD drawing object has.
TEST_P(BackEnds, CrossSectionIsTheScreensPicture) {
    id = project.addCalculated(GetParam().dataSet());
    pages::Page* page = exportingPage(GetParam().kind);
    ASSERT_NE(page, nullptr);

    draw::RecordingSurface screen;
    const auto cadObject = registry.hooks().cadDrawing;
    registry.hooks().cadDrawing = [&screen](pages::ExportDocument&, bool,
                                            std::shared_ptr<drawing::PictureStore> settings) {
        auto g = std::make_unique<drawing::clsGRAFIK>(std::move(settings));
        g->setEIDOBJEKT(11);
        g->setEOBJEKT(&screen);
        return std::unique_ptr<drawing::Drawing>(std::move(g));
    };
    cad::ExportDocument unused;
    page->SEITEA(unused, true);
    registry.hooks().cadDrawing = cadObject;
    cad::ExportDocument exported;
    page->SEITEA(exported, true);
    exported.drawing.mirrorAboutXAxis();
    EXPECT_TRUE(prompts->recorded().empty());

    const Reduced a = reduced(screen);
    const Reduced b = reduced(exported.drawing);
    ASSERT_GT(a.lines.size(), 20u);
    const auto onlyScreen = unmatched(a.lines, b.lines);
    const auto onlyCad = unmatched(b.lines, a.lines);
    EXPECT_TRUE(onlyScreen.empty())
        << onlyScreen.size() << " of " << a.lines.size() << ": " << listed(onlyScreen);
    EXPECT_TRUE(onlyCad.empty()) << onlyCad.size() << " of " << b.lines.size() << ": "
                                 << listed(onlyCad);
    EXPECT_TRUE(unmatched(a.curves, b.curves).empty()) << a.curves.size();
    EXPECT_TRUE(unmatched(b.curves, a.curves).empty()) << b.curves.size();
    EXPECT_EQ(a.texts, b.texts);
    EXPECT_EQ(a.hatches, b.hatches);
    EXPECT_EQ(a.points, b.points);
}

INSTANTIATE_TEST_SUITE_P(DemoPages, BackEnds, ::testing::ValuesIn(comparedPages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
