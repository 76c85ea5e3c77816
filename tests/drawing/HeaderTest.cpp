// clsKOPFFUSS: the header and footer block of a report page, and its mark-up.
#include "drawing/clsKOPFFUSS.h"
#include "drawing/geometry/HeaderLayout.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Markup.h"
#include "platform/draw/RecordingSurface.h"
#include "support/ScriptedPrompts.h"
#include "support/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using drawing::clsKOPFFUSS;

namespace {

// Builds the font the header is expected to use at a size and weight; the name stays at
// draw::Font's default, and the tests measure widths and line heights with it and compare it with
// the sheet's current font.
draw::Font arial(double size, bool bold = false) {
    draw::Font f;
    f.size = size;
    f.setBold(bold);
    return f;
}

// An A4 sheet on the printer, its own frame.
class HeaderTest : public ::testing::Test {
protected:
    // Passing the sheet as the frame gives the header the whole A4 page; the margins start at 15
    // mm, and the single name makes the names line read "Datensatz Damm".
    HeaderTest() {
        header.setAUSGABEOBJEKT(&sheet, sheet);
        header.setUEBERSCHRIFT(QStringLiteral("Ergebnisse"));
        header.setPROJEKT(QStringLiteral("TE0815.01"));
        header.setKENNZEICHNUNG(QStringList{QStringLiteral("Damm")});
        header.setBEARBEITER(QStringLiteral("MEIER"));
        header.setPROGRAMMIERER(QStringLiteral("Ingenieurbüro"));
        header.setCOPYRIGHT(QStringLiteral("(c) 2024"));
    }
    // Finds a drawn text by exact match, so a text that mark-up split into several runs is not
    // found; nullopt when no run matches.
    std::optional<draw::TextRun> run(const QString& text) const {
        for (const draw::TextRun& r : sheet.all<draw::TextRun>()) {
            if (r.text == text) {
                return r;
            }
        }
        return std::nullopt;
    }

    // Tests check that nothing was recorded here, so a header that would show a message box fails
    // them.
    ScriptedPrompts prompts;
    // A4 in units of 56.7 per mm; the Printer kind is the case where the header shifts code
    // characters, unlike a picture box.
    draw::RecordingSurface sheet{draw::SurfaceKind::Printer, 210 * 56.7, 297 * 56.7, 23.6};
    clsKOPFFUSS header;
};

} // namespace

// With the width taken as the character count, "Damm, Einschnitt" (16) fits in 20 but adding ",
// Halde" (23) does not, so the rest becomes ", ..."; a single name comes back whole even at width
// 0.
TEST(HeaderLayout, NamesThatDoNotFitEndWithDots) {
    const auto width = [](const QString& s) { return static_cast<double>(s.size()); };
    const QStringList names = {"Damm", "Einschnitt", "Halde", "Kippe"};
    EXPECT_EQ(geometry::joinedNames(names, 20, width), "Damm, Einschnitt, ...");
    EXPECT_EQ(geometry::joinedNames(names, 40, width), "Damm, Einschnitt, Halde, Kippe");
    EXPECT_EQ(geometry::joinedNames({"Damm"}, 0, width), "Damm");
}

TEST_F(HeaderTest, OneNameIsADatensatzSeveralAreDatensaetze) {
    header.KOPFFUSSZEILE();
    ASSERT_TRUE(run(QStringLiteral("Datensatz Damm")));
    // Top margin 15 plus 9: the names line sits below the heading that starts at the margin.
    EXPECT_DOUBLE_EQ(run(QStringLiteral("Datensatz Damm"))->topLeft.y(), 15 + 9); // no comment
    // The count of runs this default header draws, with no page number or comment set.
    EXPECT_EQ(sheet.all<draw::TextRun>().size(), 9u);

    sheet.clear();
    header.setKENNZEICHNUNG(QStringList{QStringLiteral("Damm"), QStringLiteral("Einschnitt")});
    header.setKOMMENTAR(QStringLiteral("mit Auflast"));
    header.KOPFFUSSZEILE();
    EXPECT_TRUE(run(QString::fromUtf8("Datensätze Damm, Einschnitt")));
    ASSERT_TRUE(run(QStringLiteral("mit Auflast")));
    // The comment stands one and a half 10-point lines below the names line.
    EXPECT_DOUBLE_EQ(run(QStringLiteral("mit Auflast"))->topLeft.y(),
                     15 + 9 + 1.5 * draw::cellHeight(arial(10)));
    EXPECT_EQ(sheet.font(), arial(7)); // the footer's font is left

    // On a narrow frame the names that do not fit beside the label are cut.
    sheet.clear();
    // Only 100 mm wide: with 15 mm margins on both sides, 70 mm minus the label's width remain for
    // the names.
    header.setAUSGABEOBJEKT(&sheet, QSizeF(100, 297));
    header.setKENNZEICHNUNG(QStringList{QStringLiteral("Damm"), QStringLiteral("Einschnitt"),
                                        QStringLiteral("Halde Nord"), QStringLiteral("Kippe")});
    header.KOPFFUSSZEILE();
    const auto line = sheet.all<draw::TextRun>().at(1).text;
    EXPECT_TRUE(line.startsWith(QString::fromUtf8("Datensätze Damm, Einschnitt")))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(", ..."))) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("Kippe")));
    const double available =
        100 - 15 - 15 - draw::textWidth(QString::fromUtf8("Datensätze"), arial(10));
    // mid(11) drops "Datensätze " and chopped(5) drops ", ...", leaving only the names that were
    // kept, which must fit the space beside the label.
    EXPECT_LE(draw::textWidth(line.mid(11).chopped(5), arial(10)), available);
}

// The project is right-aligned at 210 - 15 = 195 mm; the page number is placed so that it plus
// fifteen blanks ends at the project's left edge.
TEST_F(HeaderTest, ThePageNumberEndsFifteenBlanksLeftOfTheProject) {
    header.setSEITE(3);
    header.setSEITENANZAHL(11);
    header.KOPFFUSSZEILE();
    const auto project = run(QStringLiteral("Projekt TE0815.01"));
    const auto page = run(QStringLiteral("Seite 3/11"));
    ASSERT_TRUE(project && page);
    EXPECT_NEAR(project->topLeft.x() + draw::textWidth(project->text, arial(10)), 210 - 15,
                tolerance::layoutMm);
    EXPECT_NEAR(page->topLeft.x() +
                    draw::textWidth(QString(15, QLatin1Char(' ')) + page->text, arial(10)),
                project->topLeft.x(), tolerance::layoutMm);
    // Its bottom lines up with the heading's bottom.
    EXPECT_NEAR(project->topLeft.y() + draw::cellHeight(arial(10)),
                15 + draw::cellHeight(arial(16, true)), tolerance::layoutMm);

    sheet.clear();
    // With this flag false no page number is drawn, yet the project keeps its place at the right
    // margin.
    header.setEBOKFS(vb::Variant(false));
    header.KOPFFUSSZEILE();
    EXPECT_FALSE(run(QStringLiteral("Seite 3/11")));
    EXPECT_DOUBLE_EQ(run(QStringLiteral("Projekt TE0815.01"))->topLeft.x(), project->topLeft.x());
}

TEST_F(HeaderTest, MarginsAreSetBySideOnlyWhenTheSideIsWrittenExactly) {
    header.setRANDABSTAND(QStringLiteral("oben"), 10);
    // Index 0 is the top and index 3 the right side; only the exact lower-case side name changes a
    // single side.
    EXPECT_EQ(header.margins(), (std::array<double, 4>{10, 15, 15, 15}));
    header.setRANDABSTAND(QStringLiteral("rechts"), 20);
    EXPECT_EQ(header.margins(), (std::array<double, 4>{10, 15, 15, 20}));
    // A side name written otherwise sets all four margins to the value.
    header.setRANDABSTAND(QStringLiteral("Oben"), 12); // no side: all four
    EXPECT_EQ(header.margins(), (std::array<double, 4>{12, 12, 12, 12}));
    // Setting a new output resets every margin to 15 mm.
    header.setAUSGABEOBJEKT(&sheet, sheet); // a new output: 15 mm again
    EXPECT_EQ(header.margins(), (std::array<double, 4>{15, 15, 15, 15}));
}

TEST_F(HeaderTest, TheFootersRightBlockEndsAtTheMarginByItsWiderLine) {
    header.setCOPYRIGHT(QStringLiteral("Copyright (c) Ingenieurgesellschaft 2024"));
    header.KOPFFUSSZEILE();
    const auto developer = run(QString::fromUtf8("Programmentwicklung: Ingenieurbüro"));
    const auto copyright = run(header.COPYRIGHT());
    ASSERT_TRUE(developer && copyright);
    EXPECT_DOUBLE_EQ(developer->topLeft.x(), copyright->topLeft.x());
    EXPECT_NEAR(copyright->topLeft.x() + draw::textWidth(header.COPYRIGHT(), arial(7)), 195,
                tolerance::layoutMm);
    // The first line stands on the bottom margin, the second one line below it.
    const double h7 = draw::cellHeight(arial(7));
    EXPECT_NEAR(developer->topLeft.y() + h7, 297 - 15, tolerance::layoutMm);
    EXPECT_NEAR(copyright->topLeft.y(), 297 - 15, tolerance::layoutMm);
    ASSERT_TRUE(run(QStringLiteral("Bearbeiter: MEIER")));
    EXPECT_DOUBLE_EQ(run(QStringLiteral("Bearbeiter: MEIER"))->topLeft.x(), 15);
}

// The heading is drawn as runs: the overbar code draws no line, the Greek code switches to the
// Symbol font on the same baseline, and on a printer the character code is moved right by 0.35 of
// the heading font's cell height.
TEST_F(HeaderTest, TheHeaderKnowsNoOverbarAndRaisesNoGreekButShiftsCodesOnPaper) {
    header.setUEBERSCHRIFT(QStringLiteral("{q,1}B{g,1}a{c,176}"));
    header.KOPFFUSSZEILE();
    const auto runs = sheet.all<draw::TextRun>();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_TRUE(sheet.all<draw::Line>().empty()); // no bar over the B
    EXPECT_DOUBLE_EQ(runs[0].topLeft.y(), 15);
    EXPECT_DOUBLE_EQ(runs[1].topLeft.y(), 15); // the Greek letter stays on the line
    EXPECT_EQ(runs[1].font.name, "Symbol");
    const draw::Font plain = arial(16, true);
    const double after = runs[1].topLeft.x() + draw::textWidth("a", runs[1].font);
    EXPECT_NEAR(runs[2].topLeft.x(), after + 0.35 * draw::cellHeight(plain), tolerance::layoutMm);
    EXPECT_EQ(runs[2].text, QString(QChar(0xB0)));

    // On the screen the code stays where it is.
    draw::RecordingSurface page(draw::SurfaceKind::PictureBox, 210 * 56.7, 297 * 56.7);
    clsKOPFFUSS onScreen;
    onScreen.setAUSGABEOBJEKT(&page, QSizeF(210, 297));
    onScreen.setUEBERSCHRIFT(header.UEBERSCHRIFT());
    onScreen.KOPFFUSSZEILE();
    const auto screenRuns = page.all<draw::TextRun>();
    EXPECT_NEAR(screenRuns[2].topLeft.x(),
                screenRuns[1].topLeft.x() + draw::textWidth("a", screenRuns[1].font),
                tolerance::layoutMm);
}

namespace {

// Texts of the user's that look like mark-up, or break it.
const char* const hostileTexts[] = {
    "Damm {Variante A}",
    "{c,176} statt Grad",
    "{g,1}a{t,1}b",
    "{q,1}B",
    "{s,3}3",
    "{,2}xy",
    "{c,999}",
    "{-1}",
    "a}b{",
    "{",
    "{{c,123}}",
    "%%d ^J \\P",
};

// The texts of the runs whose tops lie at y, left to right, joined.
QString lineAt(const draw::RecordingSurface& surface, double y) {
    // Keeps the runs whose top is within tolerance of y and sorts them by x, so the joined text
    // reads left to right whatever order they were drawn in.
    std::vector<draw::TextRun> runs;
    for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
        if (std::fabs(r.topLeft.y() - y) < tolerance::layoutMm) {
            runs.push_back(r);
        }
    }
    std::sort(runs.begin(), runs.end(), [](const draw::TextRun& a, const draw::TextRun& b) {
        return a.topLeft.x() < b.topLeft.x();
    });
    QString joined;
    for (const draw::TextRun& r : runs) {
        joined += r.text;
    }
    return joined;
}

} // namespace

// Every user field gets the same hostile text; on both surfaces it must come out exactly as
// written on its line, with no message box.
TEST_F(HeaderTest, TheUsersTextsAreDrawnLiterallyOnScreenAndPaper) {
    const double h10 = draw::cellHeight(arial(10));
    const double h16 = draw::cellHeight(arial(16, true));
    const double h7 = draw::cellHeight(arial(7));
    for (const bool paper : {true, false}) {
        draw::RecordingSurface surface(paper ? draw::SurfaceKind::Printer
                                             : draw::SurfaceKind::PictureBox,
                                       210 * 56.7, 297 * 56.7, 23.6);
        for (const char* hostile : hostileTexts) {
            const QString text = QString::fromUtf8(hostile);
            SCOPED_TRACE((paper ? "paper: " : "screen: ") + text.toStdString());
            surface.clear();
            // Cleared for each text, so a box raised by an earlier text is not blamed on this one.
            prompts->clear();
            clsKOPFFUSS k;
            k.setAUSGABEOBJEKT(&surface, QSizeF(210, 297));
            k.setUEBERSCHRIFT(QStringLiteral("Ergebnisse"));
            k.setEBOKFS(vb::Variant(false));
            k.setKENNZEICHNUNG(QStringList{text});
            k.setKOMMENTAR(text);
            k.setPROJEKT(text);
            k.setBEARBEITER(text);
            k.KOPFFUSSZEILE();
            EXPECT_TRUE(prompts->recorded().empty());
            EXPECT_EQ(lineAt(surface, 15 + 9), "Datensatz " + text);
            EXPECT_EQ(lineAt(surface, 15 + 9 + 1.5 * h10), text);
            // The project's top lies at 15 + h16 - h10, so its bottom matches the heading's
            // bottom.
            EXPECT_EQ(lineAt(surface, 15 + h16 - h10), "Projekt " + text);
            EXPECT_TRUE(lineAt(surface, 297 - 15 - h7).startsWith("Bearbeiter: " + text));
            // The project ends at the right margin: its runs stand side by side, none shifted.
            double x = 0;
            for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
                if (std::fabs(r.topLeft.y() - (15 + h16 - h10)) < tolerance::layoutMm) {
                    if (x > 0) {
                        EXPECT_NEAR(r.topLeft.x(), x, tolerance::layoutMm);
                    }
                    x = r.topLeft.x() + draw::textWidth(r.text, r.font);
                }
            }
            EXPECT_NEAR(x, 195, tolerance::layoutMm);
        }
    }
}

namespace {

// A text of 16 Mi characters made of the piece, as an older or a foreign file may hold one.
QString huge(const QString& piece) {
    // 16 * 1024 * 1024 = 16777216 characters; a 16-character piece is repeated 1048577 times
    // (16777232 characters) and then cut back to exactly that size.
    constexpr qsizetype size = qsizetype(16) * 1024 * 1024;
    return piece.repeated(size / piece.size() + 1).left(size);
}

} // namespace

// Both a 16 Mi name and a 16 Mi comment must be cut before drawing: fewer than 20000 characters
// reach the surface, no message appears and the footer still follows.
TEST_F(HeaderTest, ANameAndACommentOfMillionsOfCharactersAreCutToTheirLine) {
    const QString name = huge(QStringLiteral("Damm {Variante} "));
    const QString comment = huge(QStringLiteral("Kommentar {lang} "));
    const double h10 = draw::cellHeight(arial(10));
    for (const bool paper : {true, false}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        draw::RecordingSurface surface(paper ? draw::SurfaceKind::Printer
                                             : draw::SurfaceKind::PictureBox,
                                       210 * 56.7, 297 * 56.7, 23.6);
        clsKOPFFUSS k;
        k.setAUSGABEOBJEKT(&surface, surface);
        k.setKENNZEICHNUNG(QStringList{name});
        k.setKOMMENTAR(comment);
        k.KOPFFUSSZEILE();
        EXPECT_TRUE(prompts->recorded().empty());
        // The surface is given a few lines' characters to draw, not millions.
        qsizetype given = 0;
        for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
            given += r.text.size();
        }
        EXPECT_LT(given, 20000);
        // Each line shows the start of its text, as far as the sheet reaches.
        const struct {
            double y;
            QString text;
        } lines[] = {{15 + 9, QString::fromUtf8("Datensatz ") + name},
                     {15 + 9 + 1.5 * h10, comment}};
        for (const auto& line : lines) {
            const QString shown = lineAt(surface, line.y);
            // Each line shows more than 100 characters, a prefix of its text, and reaches past the
            // 210 mm sheet edge, so it is cut at the edge and not shortened with dots.
            EXPECT_GT(shown.size(), 100);
            EXPECT_TRUE(line.text.startsWith(shown)) << shown.left(200).toStdString();
            double end = 0;
            for (const draw::TextRun& r : surface.all<draw::TextRun>()) {
                if (std::fabs(r.topLeft.y() - line.y) < tolerance::layoutMm) {
                    end = std::max(end, r.topLeft.x() + draw::textWidth(r.text, r.font));
                }
            }
            EXPECT_GT(end, 210);
        }
        // The footer is drawn as ever.
        EXPECT_TRUE(lineAt(surface, 297 - 15 - draw::cellHeight(arial(7)))
                        .startsWith(QStringLiteral("Bearbeiter: ")));
    }
}

// literalText escapes a user's text so that measuring gives it back unchanged and segmenting
// raises no error, yielding only plain runs or literal braces whose texts join to the original.
TEST(MarkupLiteral, AUsersTextIsMeasuredAndCutAsItIsWritten) {
    for (const char* hostile : hostileTexts) {
        const QString text = QString::fromUtf8(hostile);
        SCOPED_TRACE(text.toStdString());
        const QString literal = draw::markup::literalText(text);
        EXPECT_EQ(draw::markup::measuredText(literal), text);
        const draw::markup::Segments segments = draw::markup::segment(literal);
        EXPECT_FALSE(segments.error);
        QString drawn;
        for (const draw::markup::Run& run : segments.runs) {
            EXPECT_TRUE(run.kind.isEmpty() || draw::markup::isLiteralBrace(run));
            drawn += run.text;
        }
        EXPECT_EQ(drawn, text);
    }
    // The program's own mark-up is read and measured as before.
    EXPECT_EQ(draw::markup::literalText("[kN/m²]"), "[kN/m²]");
    // Measuring drops the codes and keeps the letters: "{g,1}g" gives "g", "{t,1}c" gives "c", and
    // "{c,176}" adds nothing, leaving "gc ".
    EXPECT_EQ(draw::markup::measuredText("{g,1}g{t,1}c {c,176}"), "gc ");
}
