#include "drawing/clsKOPFFUSS.h"

#include "drawing/PenSettings.h"
#include "drawing/geometry/HeaderLayout.h"
#include "platform/draw/DrawingSurface.h"
#include "platform/draw/Fonts.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace drawing {

clsKOPFFUSS::clsKOPFFUSS() = default;
clsKOPFFUSS::~clsKOPFFUSS() = default;

draw::DrawingSurface& clsKOPFFUSS::output() const {
    if (!output_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *output_;
}

void clsKOPFFUSS::setAUSGABEOBJEKT(draw::DrawingSurface* output, QSizeF frame) {
    output_ = output;
    frame_ = frame;
    margins_ = {15.0, 15.0, 15.0, 15.0};
    fonts(8, false);
}

void clsKOPFFUSS::setAUSGABEOBJEKT(draw::DrawingSurface* output,
                                   const draw::DrawingSurface& frame) {
    setAUSGABEOBJEKT(output, QSizeF(frame.scaleWidth(), frame.scaleHeight()));
}

void clsKOPFFUSS::setEBOKFS(const vb::Variant& v) {
    EBOKFS_ = vb::CBool(v);
}

void clsKOPFFUSS::setKENNZEICHNUNG(const vb::Variant& name) {
    names_ = QStringList{vb::CStr(name)};
}

void clsKOPFFUSS::setRANDABSTAND(float mm) {
    setRANDABSTAND(QString(), mm);
}

void clsKOPFFUSS::setRANDABSTAND(const QString& LAGE, float mm) {
    static const QString sides[] = {QStringLiteral("oben"), QStringLiteral("unten"),
                                    QStringLiteral("links"), QStringLiteral("rechts")};
    for (std::size_t i = 0; i < 4; ++i) {
        if (LAGE == sides[i]) {
            margins_[i] = mm;
            return;
        }
    }
    margins_.fill(mm);
}

void clsKOPFFUSS::fonts(std::int16_t size, bool bold) {
    // Arial, black, neither italic nor underlined.
    applyFontSettings([this]() -> draw::DrawingSurface& { return output(); },
                      ui::ErrorPrefix::German, ui::PrefixForm::NoBlank, slots_, QString(), size,
                      bold, false, false, 0);
}

namespace {

draw::Font fontOf(geometry::HeaderFont role) {
    draw::Font font;
    switch (role) {
    case geometry::HeaderFont::Heading:
        font.size = 16;
        font.setBold(true);
        break;
    case geometry::HeaderFont::Text:
        font.size = 10;
        break;
    case geometry::HeaderFont::Footer:
        font.size = 7;
        break;
    }
    return font;
}

} // namespace

void clsKOPFFUSS::KOPFFUSSZEILE() {
    ui::StepRunner run(ui::ErrorBoxStyle::german(QStringLiteral("Kopffuß-Zeile")));
    bool printer = false;
    const auto texts = run.value([&] {
        printer = output().kind() == draw::SurfaceKind::Printer;
        // The user's texts are cut to what a line of the frame can show before they are laid
        // out and measured; they are drawn literally, in their font's size.
        const double room = lineRoom(output(), {0.0, 0.0, frame_.width(), frame_.height()});
        const auto line = [room](const QString& text, geometry::HeaderFont role) {
            return text.left(lineCharacters(room, fontOf(role).size));
        };
        geometry::HeaderInput in;
        in.UEBERSCHRIFT = UEBERSCHRIFT_;
        in.PROJEKT = line(PROJEKT_, geometry::HeaderFont::Text);
        for (const QString& name : names_) {
            in.names << line(name, geometry::HeaderFont::Text);
        }
        in.KOMMENTAR = line(KOMMENTAR_, geometry::HeaderFont::Text);
        in.SEITE = SEITE_;
        in.SEITENANZAHL = SEITENANZAHL_;
        in.FORTSETZUNG = FORTSETZUNG_;
        in.EBOKFS = EBOKFS_;
        in.BEARBEITER = line(BEARBEITER_, geometry::HeaderFont::Footer);
        in.date = vb::Format(vb::Variant(DATUM_), u"Short Date");
        in.time = vb::Format(vb::Variant(UHRZEIT_), u"hh:mm");
        in.PROGRAMMIERER = PROGRAMMIERER_;
        in.COPYRIGHT = COPYRIGHT_;
        in.top = margins_[0];
        in.bottom = margins_[1];
        in.left = margins_[2];
        in.right = margins_[3];
        in.W = frame_.width();
        in.H = frame_.height();
        in.d9 = 9.0;
        const geometry::HeaderMeasure measure{
            [](const QString& text, geometry::HeaderFont role) {
                return draw::textWidth(text, fontOf(role));
            },
            [](geometry::HeaderFont role) { return draw::cellHeight(fontOf(role)); }};
        return geometry::headerLayout(in, measure);
    });
    if (!texts) {
        return;
    }
    for (const geometry::PlacedText& t : *texts) {
        if (run.left()) {
            return;
        }
        run.step([&] {
            const draw::Font font = fontOf(t.font);
            fonts(static_cast<std::int16_t>(font.size), font.bold);
            writeAlignedText(output(), slots_, MarkupStyle::header(printer),
                             t.literal ? draw::markup::literalText(t.text) : t.text, t.anchor.x,
                             t.anchor.y, t.ARX, t.ARY, ui::ErrorPrefix::German,
                             ui::PrefixForm::Standard);
        });
    }
}

} // namespace drawing
