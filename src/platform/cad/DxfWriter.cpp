// The DXF file of a drawing: the text through dxflib's writer, the file beside its target.
#include "platform/cad/CadDocument.h"
#include "platform/db/FileBeside.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace cad {

namespace {

// Handles that dxflib gives the records of the block table it writes: the model space and the
// two paper spaces (their layouts are named by these in the objects section).
constexpr unsigned long modelSpaceRecord = 0x1F;
constexpr unsigned long paperSpaceRecord = 0x1B;
constexpr unsigned long paperSpace0Record = 0x23;

// dxflib's ASCII writer with its output taken into memory, so that the file itself is written
// in one piece, beside its target, and checked to the last byte. It also names the owner of
// what dxflib writes (group 330 after the handle), which dxflib leaves out: in the tables the
// table head is owned by no one (0) and each record by its table; elsewhere a fixed owner (the
// block record of a block, the model space for the entities).
class MemoryWriter : public DL_WriterA {
public:
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    enum class Owners { none, tables, fixed };
    void setOwners(Owners owners, unsigned long owner = 0) {
        owners_ = owners;
        owner_ = owner;
    }

    void dxfReal(int gc, double value) const override {
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        std::string number(buffer.data(), result.ptr);
        if (number.find_first_of(".eEn") == std::string::npos) {
            number += ".0";
        }
        code(gc);
        text_ += number;
        text_ += '\n';
    }
    void dxfInt(int gc, int value) const override {
        code(gc);
        text_ += std::to_string(value);
        text_ += '\n';
    }
    void dxfHex(int gc, int value) const override {
        dxfString(gc, hex(static_cast<unsigned long>(static_cast<unsigned>(value))));
        if (gc != 5 || owners_ == Owners::none) {
            return;
        }
        if (owners_ == Owners::fixed) {
            dxfString(330, hex(owner_));
        } else if (last0_ == "TABLE") {
            owner_ = static_cast<unsigned>(value);
            dxfString(330, "0");
        } else {
            dxfString(330, hex(owner_));
        }
    }
    void dxfString(int gc, const char* value) const override {
        if (gc == 999) {
            return; // no comments: not every reader of the format skips them
        }
        code(gc);
        text_ += value;
        text_ += '\n';
        if (gc == 0) {
            last0_ = value;
        }
    }
    void dxfString(int gc, const std::string& value) const override {
        dxfString(gc, value.c_str());
    }

    std::string take() { return std::move(text_); }
    // A handle of its own for an object written here.
    unsigned long newHandle() { return m_handle++; }
    // The text written so far, to put in what is known only at the end.
    std::string& text() { return text_; }

    static std::string hex(unsigned long value) {
        std::array<char, 24> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%lX", value);
        return buffer.data();
    }

private:
    void code(int gc) const {
        // Group codes right-aligned in three places, as DXF files usually show them.
        std::array<char, 16> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%3d\n", gc);
        text_ += buffer.data();
    }

    mutable std::string text_;
    mutable std::string last0_; // the last object type written (group 0)
    Owners owners_ = Owners::none;
    mutable unsigned long owner_ = 0;
};

// The content of a multiline text, which holds the plain characters to show (the drawing
// object has taken its own mark-up off already): nothing in it may read as a code of the
// format. A line break becomes the paragraph code \P; a backslash and the braces are escaped
// (\\, \{, \}); a caret is written "^ " (a caret followed by another character is a control
// character); a "%" after a "%" is set apart by an empty group ("%{}%"), so that "%%c", "%%d",
// "%%p" stay three characters and never turn into symbols. A tab is written as its caret code
// ^I; any other control character (NUL included, which would end the text) as a space. The
// file's code page is Windows-1252, whose upper half from 0xA0 is Latin-1, so such a character
// is written as its byte; any other character as its Unicode code of four hex digits (\U+20AC),
// one beyond U+FFFF as its UTF-16 surrogate pair (\U+D83C\U+DFD7). Readers take these codes
// before anything else, so a "U" after a backslash is written as a code too: the text
// "\U+0041" is written "\\\U+0055+0041", never "\\U+0041", which reads as "\" and "A".
//
// The result is cut into the pieces of at most 250 bytes in which the format stores a long
// text, never inside one of these codes.
std::vector<std::string> mtextContent(const std::string& utf8) {
    constexpr std::size_t piece = 250;
    std::vector<std::string> pieces(1);
    const auto put = [&](const std::string& unit) {
        if (pieces.back().size() + unit.size() > piece) {
            pieces.emplace_back();
        }
        pieces.back() += unit;
    };
    const auto unicode = [&](unsigned code) {
        std::array<char, 16> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "\\U+%04X", code);
        put(buffer.data());
    };
    const std::u32string text = QString::fromStdString(utf8).toStdU32String();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n' || c == U'\r') {
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                ++i;
            }
            put("\\P");
        } else if ((c == U'U' || c == U'u') && i > 0 && text[i - 1] == U'\\') {
            // A backslash then "U+" would be read as a Unicode code.
            unicode(static_cast<unsigned>(c));
        } else if (c == U'\\' || c == U'{' || c == U'}') {
            put(std::string{'\\', static_cast<char>(c)});
        } else if (c == U'^') {
            put("^ ");
        } else if (c == U'%') {
            put(i > 0 && text[i - 1] == U'%' ? "{}%" : "%");
        } else if (c == U'\t') {
            put("^I");
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            put(" ");
        } else if (c <= 0xFF) {
            put(std::string(1, static_cast<char>(static_cast<unsigned char>(c))));
        } else if (c <= 0xFFFF) {
            unicode(static_cast<unsigned>(c));
        } else {
            const unsigned v = static_cast<unsigned>(c) - 0x10000;
            unicode(0xD800 + (v >> 10));
            unicode(0xDC00 + (v & 0x3FF));
        }
    }
    return pieces;
}

DL_Attributes attributesOf(const Entity& entity) {
    DL_Attributes a(entity.layer, entity.pen.colour, entity.pen.lineweight,
                    entity.pen.linetype.empty() ? std::string("BYLAYER") : entity.pen.linetype,
                    1.0);
    return a;
}

void writeUcsTable(MemoryWriter& dw, const std::vector<Ucs>& list) {
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, "UCS");
    dw.handle();
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, static_cast<int>(list.size()));
    for (const Ucs& ucs : list) {
        dw.dxfString(0, "UCS");
        dw.handle();
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbUCSTableRecord");
        dw.dxfString(2, ucs.name);
        dw.dxfInt(70, 0);
        dw.coord(10, ucs.origin.x, ucs.origin.y);
        // The axis directions from the origin, as unit vectors.
        const auto unit = [&](Point p) {
            const double dx = p.x - ucs.origin.x;
            const double dy = p.y - ucs.origin.y;
            const double length = std::hypot(dx, dy);
            return length > 0.0 ? Point{dx / length, dy / length} : Point{};
        };
        const Point xDir = unit(ucs.xAxis);
        const Point yDir = unit(ucs.yAxis);
        dw.coord(11, xDir.x, xDir.y);
        dw.coord(12, yDir.x, yDir.y);
        dw.dxfInt(79, 0);
        dw.dxfReal(146, 0.0);
    }
    dw.tableEnd();
}

// The text styles with their font file (a font of the CAD program's own, such as "txt").
// Returns the handle of each style.
std::vector<unsigned long> writeStyleTable(MemoryWriter& dw, const std::vector<TextStyle>& styles) {
    std::vector<unsigned long> handles;
    dw.tableStyle(static_cast<int>(styles.size()));
    for (const TextStyle& style : styles) {
        dw.dxfString(0, "STYLE");
        handles.push_back(dw.handle());
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbTextStyleTableRecord");
        dw.dxfString(2, style.name);
        dw.dxfInt(70, 0);
        dw.dxfReal(40, style.height);
        dw.dxfReal(41, 1.0);
        dw.dxfReal(50, style.italic ? 15.0 : 0.0);
        dw.dxfInt(71, 0);
        dw.dxfReal(42, style.height > 0.0 ? style.height : 2.5);
        dw.dxfString(3, style.font);
        dw.dxfString(4, "");
    }
    dw.tableEnd();
    return handles;
}

// The dimension style "Standard" (the drawing holds no dimensions; the table is expected),
// its texts in the text style of the given handle.
void writeDimStyleTable(MemoryWriter& dw, std::optional<unsigned long> textStyle) {
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, "DIMSTYLE");
    constexpr unsigned long table = 0xA;
    dw.dxfHex(5, static_cast<int>(table));
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, 1);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 0);
    dw.dxfString(0, "DIMSTYLE");
    // A dimension style's handle has its own group code; its owner is named here.
    dw.dxfString(105, MemoryWriter::hex(dw.newHandle()));
    dw.dxfString(330, MemoryWriter::hex(table));
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbDimStyleTableRecord");
    dw.dxfString(2, "Standard");
    dw.dxfInt(70, 0);
    dw.dxfReal(41, 2.5);   // arrow size
    dw.dxfReal(42, 0.625); // extension line offset
    dw.dxfReal(43, 3.75);  // baseline spacing
    dw.dxfReal(44, 0.625); // extension line extension
    dw.dxfInt(73, 0);
    dw.dxfInt(74, 0);
    dw.dxfInt(77, 1);
    dw.dxfInt(78, 8);
    dw.dxfReal(140, 2.5); // text height
    dw.dxfReal(141, 2.5); // centre mark size
    dw.dxfReal(143, 0.03937007874016);
    dw.dxfReal(147, 0.625); // gap around the text
    dw.dxfInt(171, 3);
    dw.dxfInt(172, 1);
    dw.dxfInt(271, 2);
    dw.dxfInt(272, 2);
    dw.dxfInt(274, 3);
    dw.dxfInt(278, 44);
    dw.dxfInt(283, 0);
    dw.dxfInt(284, 8);
    if (textStyle) {
        dw.dxfString(340, MemoryWriter::hex(*textStyle));
    }
    dw.tableEnd();
}

// The objects section: the dictionaries a drawing of this release is expected to have, each
// object naming its owner (the dictionary that lists it; the root dictionary is owned by no
// one), and the three layouts of the model and paper spaces.
void writeObjects(MemoryWriter& dw) {
    struct Entry {
        const char* name;
        unsigned long handle;
    };
    const auto dictionary = [&](const char* type, unsigned long handle, unsigned long owner,
                                const std::vector<Entry>& entries, bool cloning = true) {
        dw.dxfString(0, type);
        dw.dxfString(5, MemoryWriter::hex(handle));
        dw.dxfString(330, MemoryWriter::hex(owner));
        dw.dxfString(100, "AcDbDictionary");
        if (cloning) {
            dw.dxfInt(280, 0);
        }
        dw.dxfInt(281, 1);
        for (const Entry& entry : entries) {
            dw.dxfString(3, entry.name);
            dw.dxfString(350, MemoryWriter::hex(entry.handle));
        }
    };
    const auto layout = [&](unsigned long handle, const char* name, int plotFlags, int plotType,
                            int scale, int tab, Point limits, double extents,
                            unsigned long record) {
        dw.dxfString(0, "LAYOUT");
        dw.dxfString(5, MemoryWriter::hex(handle));
        dw.dxfString(330, MemoryWriter::hex(0x1A));
        dw.dxfString(100, "AcDbPlotSettings");
        dw.dxfString(1, "");
        dw.dxfString(2, "none_device");
        dw.dxfString(4, "");
        dw.dxfString(6, "");
        for (int gc = 40; gc <= 49; ++gc) {
            dw.dxfReal(gc, 0.0);
        }
        dw.dxfReal(140, 0.0);
        dw.dxfReal(141, 0.0);
        dw.dxfReal(142, 1.0);
        dw.dxfReal(143, 1.0);
        dw.dxfInt(70, plotFlags);
        dw.dxfInt(72, 0);
        dw.dxfInt(73, 0);
        dw.dxfInt(74, plotType);
        dw.dxfString(7, "");
        dw.dxfInt(75, scale);
        dw.dxfReal(147, 1.0);
        dw.dxfReal(148, 0.0);
        dw.dxfReal(149, 0.0);
        dw.dxfString(100, "AcDbLayout");
        dw.dxfString(1, name);
        dw.dxfInt(70, 1);
        dw.dxfInt(71, tab);
        dw.dxfReal(10, 0.0);
        dw.dxfReal(20, 0.0);
        dw.dxfReal(11, limits.x);
        dw.dxfReal(21, limits.y);
        dw.coord(12, 0.0, 0.0);
        dw.coord(14, extents, extents, extents);
        dw.coord(15, -extents, -extents, -extents);
        dw.dxfReal(146, 0.0);
        dw.coord(13, 0.0, 0.0);
        dw.coord(16, 1.0, 0.0);
        dw.coord(17, 0.0, 1.0);
        dw.dxfInt(76, 0);
        dw.dxfString(330, MemoryWriter::hex(record)); // the layout's block
    };
    const auto variable = [&](unsigned long handle, unsigned long owner, const char* value) {
        dw.dxfString(0, "DICTIONARYVAR");
        dw.dxfString(5, MemoryWriter::hex(handle));
        dw.dxfString(330, MemoryWriter::hex(owner));
        dw.dxfString(100, "DictionaryVariables");
        dw.dxfInt(280, 0);
        dw.dxfString(1, value);
    };

    constexpr unsigned long root = 0xC, groups = 0xD, plotStyles = 0xE, normal = 0xF,
                            lineStyles = 0x17, standardLine = 0x18, plotSettings = 0x19,
                            layouts = 0x1A;
    // The layouts that dxflib's block records name.
    constexpr unsigned long layout1 = 0x1E, model = 0x22, layout2 = 0x26;
    const unsigned long variables = dw.newHandle();
    const unsigned long hidetext = dw.newHandle();
    const unsigned long dimassoc = dw.newHandle();

    dw.sectionObjects();
    dictionary("DICTIONARY", root, 0,
               {{"ACAD_GROUP", groups},
                {"ACAD_LAYOUT", layouts},
                {"ACAD_MLINESTYLE", lineStyles},
                {"ACAD_PLOTSETTINGS", plotSettings},
                {"ACAD_PLOTSTYLENAME", plotStyles},
                {"AcDbVariableDictionary", variables}});
    dictionary("DICTIONARY", groups, root, {});
    dictionary("ACDBDICTIONARYWDFLT", plotStyles, root, {{"Normal", normal}}, false);
    dw.dxfString(100, "AcDbDictionaryWithDefault");
    dw.dxfString(340, MemoryWriter::hex(normal));
    dw.dxfString(0, "ACDBPLACEHOLDER");
    dw.dxfString(5, MemoryWriter::hex(normal));
    dw.dxfString(330, MemoryWriter::hex(plotStyles));
    dictionary("DICTIONARY", lineStyles, root, {{"Standard", standardLine}});
    dw.dxfString(0, "MLINESTYLE");
    dw.dxfString(5, MemoryWriter::hex(standardLine));
    dw.dxfString(330, MemoryWriter::hex(lineStyles));
    dw.dxfString(100, "AcDbMlineStyle");
    dw.dxfString(2, "STANDARD");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(62, 256);
    dw.dxfReal(51, 90.0);
    dw.dxfReal(52, 90.0);
    dw.dxfInt(71, 2);
    for (const double offset : {0.5, -0.5}) {
        dw.dxfReal(49, offset);
        dw.dxfInt(62, 256);
        dw.dxfString(6, "BYLAYER");
    }
    dictionary("DICTIONARY", plotSettings, root, {});
    dictionary("DICTIONARY", layouts, root,
               {{"Layout1", layout1}, {"Layout2", layout2}, {"Model", model}}, false);
    layout(layout1, "Layout1", 688, 5, 16, 1, {420.0, 297.0}, 1e20, paperSpaceRecord);
    layout(model, "Model", 1712, 0, 0, 0, {12.0, 9.0}, 0.0, modelSpaceRecord);
    layout(layout2, "Layout2", 688, 5, 16, 2, {12.0, 9.0}, 0.0, paperSpace0Record);
    dictionary("DICTIONARY", variables, root, {{"DIMASSOC", dimassoc}, {"HIDETEXT", hidetext}},
               false);
    variable(hidetext, variables, "2");
    variable(dimassoc, variables, "1");
    dw.sectionEnd();
}

void writeEntity(DL_Dxf& dxf, MemoryWriter& dw, const Entity& entity) {
    const DL_Attributes attrib = attributesOf(entity);
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Line>) {
                dxf.writeLine(dw, DL_LineData(s.from.x, s.from.y, 0.0, s.to.x, s.to.y, 0.0),
                              attrib);
            } else if constexpr (std::is_same_v<T, Arc>) {
                dxf.writeArc(
                    dw,
                    DL_ArcData(s.centre.x, s.centre.y, 0.0, s.radius, s.startDegrees, s.endDegrees),
                    attrib);
            } else if constexpr (std::is_same_v<T, Circle>) {
                dxf.writeCircle(dw, DL_CircleData(s.centre.x, s.centre.y, 0.0, s.radius), attrib);
            } else if constexpr (std::is_same_v<T, PointMark>) {
                dxf.writePoint(dw, DL_PointData(s.at.x, s.at.y, 0.0), attrib);
            } else if constexpr (std::is_same_v<T, MText>) {
                // Written here rather than by dxflib, which cuts a long text every 250 bytes
                // wherever that falls, inside a code as well.
                dw.entity("MTEXT");
                dw.dxfString(100, "AcDbEntity");
                dw.entityAttributes(attrib);
                dw.dxfString(100, "AcDbMText");
                dw.coord(10, s.insertion.x, s.insertion.y);
                dw.dxfReal(40, s.height);
                dw.dxfReal(41, s.width);
                dw.dxfInt(71, s.attachment);
                dw.dxfInt(72, 1); // left to right
                const std::vector<std::string> pieces = mtextContent(s.text);
                for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
                    dw.dxfString(3, pieces[i]);
                }
                dw.dxfString(1, pieces.back());
                dw.dxfString(7, s.style);
                dw.dxfReal(50, s.rotation / (2.0 * std::numbers::pi) * 360.0);
                dw.dxfInt(73, 1);
                dw.dxfReal(44, 1.0);
            } else if constexpr (std::is_same_v<T, Hatch>) {
                dxf.writeHatch1(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attrib);
                const int edges = s.circle ? 1 : static_cast<int>(s.boundary.size());
                dxf.writeHatchLoop1(dw, DL_HatchLoopData(edges));
                if (s.circle) {
                    dxf.writeHatchEdge(dw, DL_HatchEdgeData(s.circle->centre.x, s.circle->centre.y,
                                                            s.circle->radius, 0.0,
                                                            2.0 * std::numbers::pi, true));
                }
                for (std::size_t i = 0; i < s.boundary.size(); ++i) {
                    const Point& a = s.boundary[i];
                    const Point& b = s.boundary[(i + 1) % s.boundary.size()];
                    dxf.writeHatchEdge(dw, DL_HatchEdgeData(a.x, a.y, b.x, b.y));
                }
                dxf.writeHatchLoop2(dw, DL_HatchLoopData(edges));
                dxf.writeHatch2(dw, DL_HatchData(1, true, 1.0, 0.0, "SOLID"), attrib);
            }
        },
        entity.shape);
}

// The whole of `data` into the open file; errno of the first failure, or 0.
int writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

std::string CadDocument::dxfText() const {
    DL_Dxf dxf;
    MemoryWriter dw;

    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$PDMODE");
    dw.dxfInt(70, pdmode_);
    dw.dxfString(9, "$PDSIZE");
    dw.dxfReal(40, pdsize_);
    dw.dxfString(9, "$CELTSCALE");
    dw.dxfReal(40, celtscale_);
    dw.dxfString(9, "$LIMMIN");
    dw.dxfReal(10, limMin_.x);
    dw.dxfReal(20, limMin_.y);
    dw.dxfString(9, "$LIMMAX");
    dw.dxfReal(10, limMax_.x);
    dw.dxfReal(20, limMax_.y);
    // The extents of the entities; a drawing without any gets the values that say "empty".
    const auto box = extents();
    constexpr double empty = 1e20;
    dw.dxfString(9, "$EXTMIN");
    if (box) {
        dw.coord(10, box->first.x, box->first.y, 0.0);
    } else {
        dw.coord(10, empty, empty, empty);
    }
    dw.dxfString(9, "$EXTMAX");
    if (box) {
        dw.coord(10, box->second.x, box->second.y, 0.0);
    } else {
        dw.coord(10, -empty, -empty, -empty);
    }
    dw.dxfString(9, "$CLAYER");
    dw.dxfString(8, activeLayer_);
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, activeStyle_);
    dw.sectionEnd();

    dw.sectionTables();
    dw.setOwners(MemoryWriter::Owners::tables);
    dxf.writeVPort(dw);

    dw.tableLinetypes(static_cast<int>(linetypes_.size()) + 2);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    for (const Linetype& type : linetypes_) {
        std::vector<double> dashes = type.dashes;
        double length = 0.0;
        for (double d : dashes) {
            length += std::abs(d);
        }
        dxf.writeLinetype(dw, DL_LinetypeData(type.name, type.description, 0,
                                              static_cast<int>(dashes.size()), length,
                                              dashes.empty() ? nullptr : dashes.data()));
    }
    dw.tableEnd();

    dw.tableLayers(static_cast<int>(layers_.size()));
    for (const Layer& layer : layers_) {
        dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                       DL_Attributes(std::string(), 7, -3, "Continuous", 1.0));
    }
    dw.tableEnd();

    const std::vector<unsigned long> styleHandles = writeStyleTable(dw, styles_);

    dxf.writeView(dw);
    writeUcsTable(dw, ucs_);

    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();

    // Dimension texts in "Standard", or in the first style when the drawing has no such one.
    std::optional<unsigned long> dimensionTexts;
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        if (!dimensionTexts || styles_[i].name == "Standard") {
            dimensionTexts = styleHandles[i];
        }
        if (styles_[i].name == "Standard") {
            break;
        }
    }
    writeDimStyleTable(dw, dimensionTexts);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.setOwners(MemoryWriter::Owners::none);
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const auto& [name, record] : std::initializer_list<std::pair<const char*, unsigned long>>{
             {"*Model_Space", modelSpaceRecord},
             {"*Paper_Space", paperSpaceRecord},
             {"*Paper_Space0", paperSpace0Record}}) {
        dw.setOwners(MemoryWriter::Owners::fixed, record);
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.setOwners(MemoryWriter::Owners::none);
    dw.sectionEnd();

    dw.sectionEntities();
    dw.setOwners(MemoryWriter::Owners::fixed, modelSpaceRecord);
    for (const Entity& entity : entities_) {
        writeEntity(dxf, dw, entity);
    }
    dw.setOwners(MemoryWriter::Owners::none);
    dw.sectionEnd();

    writeObjects(dw);
    dw.dxfEOF();

    // The seed of new handles lies above every handle the file holds (dxflib writes a fixed
    // value, which a large drawing passes).
    std::string& text = dw.text();
    const std::string seed = "$HANDSEED\n  5\n";
    const std::size_t at = text.find(seed);
    if (at != std::string::npos) {
        const std::size_t value = at + seed.size();
        text.replace(value, text.find('\n', value) - value, MemoryWriter::hex(dw.getNextHandle()));
    }
    return dw.take();
}

void CadDocument::writeDxf(const QString& path) const {
    const std::string text = dxfText();
    // Written beside the target and renamed into place: either the old or the whole new file is
    // there at every moment, and what a killed export left beside it goes with the next one.
    db::FileBeside file(path);
    const int fd = ::open(QFile::encodeName(file.path()).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        file.fail(errno);
    }
    int error = writeAll(fd, text);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        file.fail(error);
    }
    file.place();
}

} // namespace cad
