// The DXF file of a drawing: the text through dxflib's writer, the file beside its target.
#include "platform/cad/CadDocument.h"
#include "platform/vb/Error.h"
#include "platform/vb/FileError.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>
#include <fcntl.h>
#include <memory>
#include <numbers>
#include <sys/stat.h>
#include <unistd.h>

namespace cad {

namespace {

// dxflib's ASCII writer with its output taken into memory, so that the file itself is written
// in one piece, beside its target, and checked to the last byte.
class MemoryWriter : public DL_WriterA {
public:
    MemoryWriter() : DL_WriterA("", DL_Codes::AC1015) {}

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
        std::array<char, 16> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%0X", static_cast<unsigned>(value));
        dxfString(gc, buffer.data());
    }
    void dxfString(int gc, const char* value) const override {
        if (gc == 999) {
            return; // no comments: not every reader of the format skips them
        }
        code(gc);
        text_ += value;
        text_ += '\n';
    }
    void dxfString(int gc, const std::string& value) const override {
        dxfString(gc, value.c_str());
    }

    std::string take() { return std::move(text_); }

private:
    void code(int gc) const {
        // Group codes right-aligned in three places, as DXF files usually show them.
        std::array<char, 16> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%3d\n", gc);
        text_ += buffer.data();
    }

    mutable std::string text_;
};

// The content of a multiline text: a line break becomes the paragraph code, a backslash is
// written doubled (it starts a format code otherwise); the file's code page is Windows-1252,
// whose upper half from 0xA0 is Latin-1, so such a character is written as its byte, and any
// other character outside ASCII as its Unicode code (\U+20AC), which readers of the format
// understand whatever their code page.
std::string mtextContent(const std::string& utf8) {
    std::string out;
    for (char32_t c : QString::fromStdString(utf8).toStdU32String()) {
        if (c == U'\n') {
            out += "\\P";
        } else if (c == U'\r') {
            continue;
        } else if (c == U'\\') {
            out += "\\\\";
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(static_cast<unsigned char>(c));
        } else {
            std::array<char, 16> buffer{};
            std::snprintf(buffer.data(), buffer.size(), "\\U+%04X", static_cast<unsigned>(c));
            out += buffer.data();
        }
    }
    return out;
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
    const unsigned long table = dw.handle();
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, static_cast<int>(list.size()));
    for (const Ucs& ucs : list) {
        dw.dxfString(0, "UCS");
        dw.handle();
        dw.dxfHex(330, static_cast<int>(table));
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
void writeStyleTable(MemoryWriter& dw, const std::vector<TextStyle>& styles) {
    dw.tableStyle(static_cast<int>(styles.size()));
    for (const TextStyle& style : styles) {
        dw.dxfString(0, "STYLE");
        dw.handle();
        dw.dxfHex(330, 3);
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
                dxf.writeMText(dw,
                               DL_MTextData(s.insertion.x, s.insertion.y, 0.0, 0.0, 0.0, 0.0,
                                            s.height, s.width, s.attachment, 1, 1, 1.0,
                                            mtextContent(s.text), s.style, s.rotation),
                               attrib);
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
    dw.dxfString(9, "$CLAYER");
    dw.dxfString(8, activeLayer_);
    dw.dxfString(9, "$TEXTSTYLE");
    dw.dxfString(7, activeStyle_);
    dw.sectionEnd();

    dw.sectionTables();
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

    writeStyleTable(dw, styles_);

    dxf.writeView(dw);
    writeUcsTable(dw, ucs_);

    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();

    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    for (const Entity& entity : entities_) {
        writeEntity(dxf, dw, entity);
    }
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.take();
}

void CadDocument::writeDxf(const QString& path) const {
    const std::string text = dxfText();
    const QFileInfo target(path);
    const vb::Phrase failure{QStringLiteral("The file %1 cannot be written"),
                             QStringLiteral("Die Datei %1 kann nicht geschrieben werden")};
    const auto fail = [&](int error) {
        // A folder that is not there is the folder's failure, not the file's.
        const int number = error == ENOENT && !target.absoluteDir().exists()
                               ? int(vb::PathNotFound)
                               : vb::numberForSystemError(error);
        throw vb::FileError(number, target.absoluteFilePath(),
                            failure.arg(target.absoluteFilePath()), vb::systemReason(error));
    };
    if (target.fileName().isEmpty()) {
        fail(ENOENT);
    }
    // The temporary file lies in the target's folder, so that the rename cannot cross a file
    // system and either the old or the whole new file is there at every moment.
    QByteArray temporary = QFile::encodeName(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        fail(errno);
    }
    int error = writeAll(fd, text);
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    // mkstemp makes the file readable by its owner only; a drawing is an ordinary document.
    if (error == 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temporary.constData(), 0666 & ~mask);
    }
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        fail(error);
    }
}

} // namespace cad
