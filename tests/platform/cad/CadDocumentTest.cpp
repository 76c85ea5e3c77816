/*
 * Tests the drawing model: building a document from tables (layers, linetypes, text styles, UCS)
 * and entities, writing it as DXF and reading it back through DxfReadBack. Handle consistency is
 * checked with dxfHandleProblems, and the bounding extents and the mirror about the x axis with
 * its arc angle normalisation are traced case by case. Invalid input is checked through errorOf,
 * which yields the runtime error number a call raised. The last tests cover writing: a failed
 * write, by missing folder, write protection or a size limit, leaves the old file and no
 * temporaries, and a successful one replaces the target.
 */
#include "platform/cad/CadDocument.h"

#include "platform/cad/DxfHandles.h"
#include "platform/cad/DxfReadBack.h"
#include "platform/vb/FileError.h"
#include "support/RuntimeErrors.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <sys/resource.h>

namespace {

using cad::CadDocument;
using cad::Point;

// Tolerance for values that should come back from the file unchanged.
constexpr double exact = 1e-9; // written with every digit, read back unchanged

// A small drawing with one entity of each kind on a layer of its own.
CadDocument sample() {
    // Entities are added in the order line, arc, circle, point, text, hatch, and the tests index
    // the read-back entities in that order. The style triples give colour, lineweight and
    // linetype, e.g. line colour 5, lineweight 30.
    CadDocument d;
    d.addLayer("BILD11");
    // Set before any entity is added, so all six land on BILD11 and the header's current layer is
    // BILD11.
    d.setActiveLayer("BILD11");
    for (const std::string& name : CadDocument::libraryLinetypes()) {
        d.loadLinetype(name);
    }
    d.addTextStyle("QorArial").font = "txt";
    d.setActiveTextStyle("QorArial");
    d.addUcs({"Karnolt", {0, 0}, {1, 0}, {0, -1}});
    d.addLine({1, 2}, {30, 40}, {5, 30, "ACAD_ISO02W100"});
    d.addArc({50, 60}, 20, 10, 80, {1, -3, ""});
    d.addCircle({20, 25}, 5, {3, 0, "Continuous"});
    d.addPoint({10, 11});
    cad::MText t;
    t.insertion = {30, 40};
    t.height = 2.5;
    t.width = 26;
    t.rotation = 0.5;
    t.attachment = 8;
    t.text = "Höhe [m]\\x ∑";
    d.addMText(t, {7, -3, ""});
    d.addHatch({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {8, -3, ""});
    return d;
}

// Files of this process cannot grow beyond `bytes` while the guard lives: a write beyond fails
// (EFBIG) instead of ending the process.
class FileSizeLimit {
public:
    // Saves the current limit and ignores SIGXFSZ, whose default action would end the process when
    // a write crosses the limit. Only the soft limit changes; the hard limit is kept.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the size limit before the signal handler, so no write made under the old handler
    // can meet the lowered limit.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // Not copyable, so the saved limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// Every test gets its own temporary folder, and file() names a path in it.
class CadDocumentTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(CadDocumentTest, WrittenDrawingReadsBackWithItsTablesHeaderAndEntities) {
    CadDocument d = sample();
    // The corners are given as (0,0) and (297,-297). The header stores their per-axis minimum and
    // maximum, (0,-297) and (297,0).
    d.setLimits({0, 0}, {297, -297});
    d.writeDxf(file("a.dxf"));

    DxfReadBack r;
    ASSERT_TRUE(r.read(file("a.dxf")));
    EXPECT_EQ(r.layers, (std::vector<std::string>{"0", "BILD11"}));
    EXPECT_EQ(r.linetypes,
              (std::vector<std::string>{"Continuous", "ACAD_ISO02W100", "ACAD_ISO07W100",
                                        "ACAD_ISO04W100", "ACAD_ISO12W100"}));
    EXPECT_EQ(r.styles, (std::vector<std::string>{"Standard", "QorArial"}));
    EXPECT_EQ(r.styleFonts["QorArial"], "txt");
    // PDMODE, PDSIZE and CELTSCALE are never set on the sample, so these are the values the writer
    // puts in by default.
    EXPECT_EQ(r.header["$PDMODE"], std::vector<double>{0.0});
    EXPECT_EQ(r.header["$PDSIZE"], std::vector<double>{1.0});
    EXPECT_EQ(r.header["$CELTSCALE"], std::vector<double>{0.35});
    EXPECT_EQ(r.header["$LIMMIN"], (std::vector<double>{0.0, -297.0, 0.0}));
    EXPECT_EQ(r.header["$LIMMAX"], (std::vector<double>{297.0, 0.0, 0.0}));
    EXPECT_EQ(r.headerText["$CLAYER"], "BILD11");

    ASSERT_EQ(r.entities.size(), 6u);
    for (const auto& e : r.entities) {
        EXPECT_EQ(e.layer, "BILD11") << e.type;
    }
    const auto& line = r.entities[0];
    EXPECT_EQ(line.type, "LINE");
    // Start x, y, then end x, y.
    EXPECT_EQ(line.values, (std::vector<double>{1, 2, 30, 40}));
    EXPECT_EQ(line.colour, 5);
    EXPECT_EQ(line.lineweight, 30);
    EXPECT_EQ(line.linetype, "ACAD_ISO02W100");
    EXPECT_EQ(r.entities[1].type, "ARC");
    // Centre x, y, radius, start and end angle in degrees.
    EXPECT_EQ(r.entities[1].values, (std::vector<double>{50, 60, 20, 10, 80}));
    EXPECT_EQ(r.entities[1].lineweight, -3);
    EXPECT_EQ(r.entities[2].type, "CIRCLE");
    EXPECT_EQ(r.entities[3].type, "POINT");
    const auto& text = r.entities[4];
    EXPECT_EQ(text.type, "MTEXT");
    // Windows-1252 bytes, a doubled backslash, a Unicode code outside the code page.
    EXPECT_EQ(text.text, "H\xF6he [m]\\\\x \\U+2211");
    EXPECT_EQ(text.style, "QorArial");
    EXPECT_EQ(text.attachment, 8);
    EXPECT_NEAR(text.values[2], 2.5, exact);
    EXPECT_NEAR(text.values[3], 26.0, exact);
    // The angle stands in degrees in the file (the reader's own conversion of it is not
    // reliable, so the file's text is compared).
    QFile raw(file("a.dxf"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // A rotation of 0.5 radians is 0.5 × 180 / π = 28.647889756541..., written after group code 50
    // in the MTEXT entity.
    EXPECT_TRUE(
        QString::fromLatin1(raw.readAll())
            .contains(QRegularExpression(R"(AcDbMText\n(.*\n)* 50\n28\.64788975654\d*\n)")));
    const auto& hatch = r.entities[5];
    EXPECT_EQ(hatch.type, "HATCH");
    EXPECT_EQ(hatch.text, "SOLID");
    EXPECT_EQ(hatch.colour, 8);
    // The square's four sides.
    EXPECT_EQ(r.hatchEdges, 4);
}

TEST_F(CadDocumentTest, EveryObjectNamesItsOwnerAndEveryHandleNamedExists) {
    const CadDocument d = sample();
    const std::string text = d.dxfText();
    for (const std::string& problem : dxfHandleProblems(text)) {
        ADD_FAILURE() << problem;
    }
    // Writing twice gives the same text.
    EXPECT_EQ(d.dxfText(), text); // nothing left to chance

    // More handles than four hex digits hold: the seed of new handles lies above them all.
    CadDocument large;
    // 65536 points, one more than four hex digits can number. They are laid out on a grid 300
    // wide.
    for (int i = 0; i < 0x10000; ++i) {
        large.addPoint({double(i % 300), double(i / 300)});
    }
    for (const std::string& problem : dxfHandleProblems(large.dxfText())) {
        ADD_FAILURE() << problem;
        // One report is enough; a fault here could otherwise repeat for thousands of handles.
        break;
    }
}

TEST_F(CadDocumentTest, ExtentsHoldEveryEntity) {
    cad::MText topLeft;
    topLeft.insertion = {1, 2};
    topLeft.height = 2;
    topLeft.width = 10;
    topLeft.text = "a\nb"; // two lines
    cad::MText turned = topLeft;
    turned.text = "a";
    turned.attachment = 8; // bottom centre, turned a quarter to the left
    turned.rotation = std::numbers::pi / 2;
    struct Case {
        const char* what;
        std::function<void(CadDocument&)> draw;
        Point min, max;
    };
    const std::vector<Case> cases = {
        {"line",
         [](CadDocument& d) {
             d.addLine({3, -1}, {-2, 4});
         },
         {-2, -1},
         {3, 4}},
        {"arc through 90 degrees",
         [](CadDocument& d) {
             // Radius 2 from 45° to 135°: the ends lie at (10 ± √2, 10 + √2) and the 90° point at
             // (10, 12). The arc stays above its ends, so min y is 10 + √2.
             d.addArc({10, 10}, 2, 45, 135);
         },
         {10 - std::sqrt(2.0), 10 + std::sqrt(2.0)},
         {10 + std::sqrt(2.0), 12}},
        {"arc through 0 degrees",
         [](CadDocument& d) {
             // Counter-clockwise from 270° through 0° to 90°: (0,-1), (1,0), (0,1), giving x 0..1
             // and y -1..1.
             d.addArc({0, 0}, 1, 270, 90);
         },
         {0, -1},
         {1, 1}},
        {"circle and point",
         [](CadDocument& d) {
             d.addCircle({5, 5}, 1);
             d.addPoint({-7, 20});
         },
         {-7, 4},
         {6, 20}},
        {"circular fill",
         [](CadDocument& d) {
             d.addCircleHatch({0, 0}, 3);
         },
         {-3, -3},
         {3, 3}},
        {"text box below its top left corner",
         [&](CadDocument& d) { d.addMText(topLeft); },
         {1, -2},
         {11, 2}},
        {"turned text box", [&](CadDocument& d) { d.addMText(turned); }, {-1, -3}, {1, 7}},
    };
    for (const Case& c : cases) {
        CadDocument d;
        c.draw(d);
        const auto box = d.extents();
        ASSERT_TRUE(box) << c.what;
        EXPECT_NEAR(box->first.x, c.min.x, exact) << c.what;
        EXPECT_NEAR(box->first.y, c.min.y, exact) << c.what;
        EXPECT_NEAR(box->second.x, c.max.x, exact) << c.what;
        EXPECT_NEAR(box->second.y, c.max.y, exact) << c.what;
    }

    // In the file's header; a drawing without entities says so with the empty extents.
    CadDocument d;
    d.addLine({1, 2}, {30, 40});
    // The line becomes (1,-2) to (30,-40), so the header's extents are (1,-40) to (30,-2).
    d.mirrorAboutXAxis();
    d.writeDxf(file("e.dxf"));
    DxfReadBack r;
    ASSERT_TRUE(r.read(file("e.dxf")));
    EXPECT_EQ(r.header["$EXTMIN"], (std::vector<double>{1, -40, 0}));
    EXPECT_EQ(r.header["$EXTMAX"], (std::vector<double>{30, -2, 0}));
    CadDocument().writeDxf(file("empty.dxf"));
    DxfReadBack empty;
    ASSERT_TRUE(empty.read(file("empty.dxf")));
    // An entity-less drawing gets reversed extents: minimum 1e20, maximum -1e20.
    EXPECT_EQ(empty.header["$EXTMIN"], (std::vector<double>{1e20, 1e20, 1e20}));
    EXPECT_EQ(empty.header["$EXTMAX"], (std::vector<double>{-1e20, -1e20, -1e20}));
}

TEST_F(CadDocumentTest, MirrorTurnsEveryPointOverAndArcsRunTheOtherWay) {
    CadDocument d = sample();
    d.mirrorAboutXAxis();
    d.writeDxf(file("m.dxf"));
    DxfReadBack r;
    ASSERT_TRUE(r.read(file("m.dxf")));
    ASSERT_EQ(r.entities.size(), 6u);
    EXPECT_EQ(r.entities[0].values, (std::vector<double>{1, -2, 30, -40}));
    // The arc from 10 to 80 degrees becomes the arc from -80 (280) to -10 (350) degrees.
    EXPECT_EQ(r.entities[1].values, (std::vector<double>{50, -60, 20, 280, 350}));
    EXPECT_EQ(r.entities[2].values, (std::vector<double>{20, -25, 5}));
    EXPECT_EQ(r.entities[3].values, (std::vector<double>{10, -11}));
    // A text keeps its rotation and attachment; only the insertion point moves.
    EXPECT_EQ(r.entities[4].values[0], 30.0);
    EXPECT_EQ(r.entities[4].values[1], -40.0);
    EXPECT_EQ(r.entities[4].attachment, 8);
    // After the leading value come the four edges, each as its start and end point, with every y
    // negated: (0,0)-(10,0), (10,0)-(10,-10), (10,-10)-(0,-10), (0,-10)-(0,0).
    EXPECT_EQ(r.entities[5].values,
              (std::vector<double>{1, 0, 0, 10, 0, 10, 0, 10, -10, 10, -10, 0, -10, 0, -10, 0, 0}));
}

TEST_F(CadDocumentTest, ArcAnglesAreKeptInOneTurn) {
    struct Case {
        double start, end, mirroredStart, mirroredEnd;
    };
    // Mirrored, the start is the negated end and the end the negated start, each brought into [0,
    // 360). For example, -90 to 450 gives -450 to 90, i.e. 270 to 90, and 180 to 360 gives -360 to
    // -180, i.e. 0 to 180.
    for (const Case c : {Case{0, 90, 270, 0}, Case{-90, 450, 270, 90}, Case{350, 10, 350, 10},
                         Case{180, 360, 0, 180}}) {
        CadDocument d;
        d.addArc({0, 0}, 1, c.start, c.end);
        d.mirrorAboutXAxis();
        const auto& arc = std::get<cad::Arc>(d.entities()[0].shape);
        EXPECT_EQ(arc.startDegrees, c.mirroredStart) << c.start << " " << c.end;
        EXPECT_EQ(arc.endDegrees, c.mirroredEnd) << c.start << " " << c.end;
    }
}

TEST_F(CadDocumentTest, NothingNonFiniteIsStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CadDocument d;
    // Number 6 for each non-finite coordinate, radius or limit, and 5 for a negative radius.
    EXPECT_EQ(errorOf([&] { d.addLine({nan, 0}, {1, 1}); }), 6);
    EXPECT_EQ(errorOf([&] { d.addArc({0, 0}, inf, 0, 90); }), 6);
    EXPECT_EQ(errorOf([&] { d.addCircle({0, 0}, -1); }), 5);
    EXPECT_EQ(errorOf([&] { d.addPoint({0, -inf}); }), 6);
    EXPECT_EQ(errorOf([&] { d.addHatch({{0, 0}, {1, nan}, {1, 1}}); }), 6);
    EXPECT_EQ(errorOf([&] { d.setLimits({0, 0}, {nan, 1}); }), 6);
    // A refused call stores nothing.
    EXPECT_EQ(d.count(), 0u);
}

TEST_F(CadDocumentTest, TablesTakeAnExistingNameAndRefuseUnknownOnes) {
    CadDocument d;
    d.addLayer("BILD11");
    // Names compare case-sensitively, so these are two layers.
    d.addLayer("bild11");
    EXPECT_EQ(d.layers().size(), 2u);
    EXPECT_EQ(errorOf([&] { d.setActiveLayer("BILD12"); }), 5);
    EXPECT_EQ(errorOf([&] { d.loadLinetype("NO_SUCH_TYPE"); }), 5);
    d.loadLinetype("ACAD_ISO02W100");
    d.loadLinetype("ACAD_ISO02W100");
    // Continuous is there from the start; loading the same type again adds nothing.
    EXPECT_EQ(d.linetypes().size(), 2u);
    d.addTextStyle("QorSymbol");
    d.addTextStyle("QorSymbol");
    // Standard plus QorSymbol, added once despite the repeated call.
    EXPECT_EQ(d.textStyles().size(), 2u);
    EXPECT_EQ(errorOf([&] { d.setActiveTextStyle("Nope"); }), 5);
}

TEST_F(CadDocumentTest, FailedWriteLeavesNoFileAndNoTemporary) {
    // A folder that does not exist.
    {
        CadDocument d = sample();
        // Stays 0 if writeDxf throws nothing, so the check below also fails when no error is
        // raised.
        int number = 0;
        try {
            d.writeDxf(file("missing/a.dxf"));
        } catch (const vb::FileError& e) {
            number = e.number();
            EXPECT_EQ(e.error().german,
                      QStringLiteral("Die Datei %1 kann nicht geschrieben werden: "
                                     "der Ordner existiert nicht.")
                          .arg(file("missing/a.dxf")));
        }
        EXPECT_EQ(number, vb::PathNotFound);
    }
    // A write-protected folder with an older drawing in it: the older drawing stays as it was.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("ro"));
    {
        QFile old(file("ro/a.dxf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        WriteProtection protect(file("ro"));
        EXPECT_EQ(errorOf([&] { sample().writeDxf(file("ro/a.dxf")); }), vb::PermissionDenied);
    }
    EXPECT_EQ(QDir(file("ro")).entryList(QDir::Files), QStringList{"a.dxf"});
    QFile old(file("ro/a.dxf"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    // Cut off while it is written (by a limit of the file size, as a full disk cuts it), beside
    // the file that a killed export left: the older drawing stays as it was, and neither
    // temporary file is left.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("cut"));
    // The "old" contents are 3 bytes, well under the limit set below. The .part file stands for
    // what a killed export left behind.
    for (const char* name : {"cut/a.dxf", "cut/a.dxf.Ab12Cd.part"}) {
        QFile written(file(QString::fromLatin1(name)));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write("old");
    }
    {
        // The sample's DXF is far longer than 64 bytes, so the write is cut off partway.
        FileSizeLimit limit(64);
        EXPECT_NE(errorOf([&] { sample().writeDxf(file("cut/a.dxf")); }), 0);
    }
    // The failed write also removed the leftover .part file.
    EXPECT_EQ(QDir(file("cut")).entryList(QDir::Files), QStringList{"a.dxf"});
    QFile cut(file("cut/a.dxf"));
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    EXPECT_EQ(cut.readAll(), QByteArray("old"));
}

TEST_F(CadDocumentTest, SuccessfulWriteReplacesTheTargetAndLeavesNothingElse) {
    {
        QFile old(file("a.dxf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    sample().writeDxf(file("a.dxf"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"a.dxf"});
    DxfReadBack r;
    ASSERT_TRUE(r.read(file("a.dxf")));
    EXPECT_EQ(r.entities.size(), 6u);
    // The replaced file ends up readable by others.
    EXPECT_TRUE(QFile::permissions(file("a.dxf")) & QFile::ReadOther);
}

} // namespace
