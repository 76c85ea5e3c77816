// The export of the cross-sections of result page 1 (demo embankment) and input page 1 (demo
// cutting with its borehole), from panel 14's hook to the file, and the file as another program
// reads it.
#include "cad/CadExport.h"
#include "cad/DxfAudit.h"
#include "cad/frmACAD.h"
#include "fixtures/CalculatedProject.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/mdiSEITE1.h"
#include "platform/db/Connection.h"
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
#include <gtest/gtest.h>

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
    // Turned upright: everything lies below the x axis (the sheet's y downwards became -y).
    for (const QJsonValue& p : dxf["points"].toArray()) {
        EXPECT_LE(p.toArray()[1].toDouble(), 0.0);
    }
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

} // namespace
