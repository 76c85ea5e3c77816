// The texts of a drawing file as another program reads them: every character as it was given,
// none of them read as a code of the format.
#include "cad/DxfAudit.h"
#include "platform/cad/CadDocument.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The content pieces (groups 3 and 1) of every multiline text of a DXF text.
std::vector<std::vector<std::string>> mtextPieces(const std::string& dxf) {
    // Each pass of the loop reads one line as a group code and the next as its value, and
    // std::stoi skips the leading spaces of codes such as "  0".
    std::vector<std::vector<std::string>> texts;
    std::istringstream in(dxf);
    std::string code;
    std::string value;
    bool inText = false;
    // The loop stops as soon as either line of a pair is missing, so an odd trailing line is
    // dropped.
    while (std::getline(in, code) && std::getline(in, value)) {
        const int gc = std::stoi(code);
        if (gc == 0) {
            // Every group 0 ends the current entity, so group 1 values of later entities that are
            // not MTEXT are never collected.
            inText = value == "MTEXT";
            if (inText) {
                texts.emplace_back();
            }
        } else if (inText && (gc == 3 || gc == 1)) {
            // texts is never empty here, because inText only becomes true right after
            // emplace_back.
            texts.back().push_back(value);
        }
    }
    return texts;
}

TEST(DrawingTexts, ReadBackAsTheyWereGiven) {
    // Each copy is 26 bytes, so the "long" case below is 40 × 26 = 1040 bytes, well over the
    // 250-byte piece limit.
    const std::string hostile = "%%c ^J {x} \\P \xF0\x9F\x8F\x97 \xE2\x88\x91 \xC3\xA4 ";
    // what labels failures; text is the given bytes; shown is the text the reader should show,
    // left null when that must be text unchanged.
    struct Case {
        const char* what;
        std::string text;
        QString shown;
    };
    // The control-character text is built with an explicit length of 10 so that its NUL byte
    // counts; each such byte is expected back as a space, and \r\n or a lone \r as \n.
    const std::vector<Case> cases = {
        {"symbol codes", "\xC3\x98 %%c %%d %%p %%C 50%% %%%", {}},
        {"caret codes", "^J^I^M ^ a^", {}},
        {"format codes", "\\P \\U+0041 \\S1/2; \\\\ a\\", {}},
        {"braces", "Damm {Variante A} {c,176} }{", {}},
        {"beyond U+FFFF", "Baustelle \xF0\x9F\x8F\x97 \xF0\x9D\x9B\xBE", {}},
        {"outside the code page", "\xE2\x82\xAC \xE2\x88\x91 \xCE\xB3", {}},
        {"the code page's upper half", "H\xC3\xB6he \xC2\xB0 \xC2\xB2 \xC2\xB5 \xC3\xBF", {}},
        {"control characters",
         std::string("a\0b\x01"
                     "c\x7F"
                     "d\xC2\x85"
                     "e",
                     10),
         QStringLiteral("a b c d e")},
        {"tab and line breaks", "a\tb\r\nc\nd\re", QStringLiteral("a\tb\nc\nd\ne")},
        {"invalid UTF-8",
         "a\xFF"
         "b",
         QStringLiteral("a\uFFFDb")},
        {"long",
         [&] {
             std::string s;
             for (int i = 0; i < 40; ++i) {
                 s += hostile;
             }
             return s;
         }(),
         {}},
    };
    // All texts go into one document, and the checks pair the i-th MTEXT of the file with
    // cases[i], so they rely on entities being written in the order added.
    cad::CadDocument document;
    for (const Case& c : cases) {
        cad::MText t;
        t.height = 2.5;
        t.width = 10;
        t.text = c.text;
        t.style = "Standard";
        document.addMText(t);
    }

    // In the file: pieces of at most 250 bytes, each made of whole codes and characters of the
    // code page, no control byte.
    const std::string dxf = document.dxfText();
    // Read as Latin-1, every byte is one character; a piece matches only if every backslash, caret
    // and brace belongs to one of the listed codes and no byte is below 0x20.
    const QRegularExpression wholeCodes(
        QStringLiteral(R"(^(?:\\U\+[0-9A-F]{4}|\\[\\{}P]|\^[ I]|\{\}|[^\\^{}\x00-\x1F])*$)"));
    const auto pieces = mtextPieces(dxf);
    ASSERT_EQ(pieces.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A text must be split exactly when its given bytes exceed 250: the 1040-byte case gives
        // several pieces, every other case one.
        EXPECT_EQ(pieces[i].size() > 1, cases[i].text.size() > 250) << cases[i].what;
        for (const std::string& piece : pieces[i]) {
            EXPECT_LE(piece.size(), 250u) << cases[i].what;
            EXPECT_TRUE(wholeCodes.match(QString::fromLatin1(piece)).hasMatch())
                << cases[i].what << ": " << piece;
        }
    }

    // As another program shows them.
    const std::optional<QString> python = ezdxfPython();
    // The checks on the file's own bytes above have already run; only the reading back is skipped.
    if (!python) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("texts.dxf"));
    document.writeDxf(file);
    const QJsonObject read = auditDxf(*python, file);
    EXPECT_TRUE(read["errors"].toArray().isEmpty());
    EXPECT_TRUE(read["fixes"].toArray().isEmpty());
    const QJsonArray shown = read["shownTexts"].toArray();
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A null shown means the text must come back byte for byte as given.
        const QString expected =
            cases[i].shown.isNull() ? QString::fromStdString(cases[i].text) : cases[i].shown;
        EXPECT_EQ(shown[static_cast<qsizetype>(i)].toString(), expected) << cases[i].what;
    }
}

} // namespace
