#include "drawsheet/SheetParts.h"

#include "drawing/Palette.h"

namespace drawsheet {

void store(drawing::MemoryPictureStore& s, std::int16_t picture, const Settings& g) {
    using C = drawing::G0Column;
    const std::pair<C, double> values[] = {{C::OX, g.OX},     {C::OY, g.OY},     {C::RL, g.RL},
                                           {C::RR, g.RR},     {C::RO, g.RO},     {C::RU, g.RU},
                                           {C::XMIN, g.XMIN}, {C::XMAX, g.XMAX}, {C::YMIN, g.YMIN},
                                           {C::YMAX, g.YMAX}, {C::MYMX, g.MYMX}, {C::MX, g.MX},
                                           {C::MY, g.MY}};
    for (const auto& [column, value] : values) {
        s.set(dataSet, picture, column, value);
    }
}

std::vector<double> range(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + step / 2; v += step) {
        values.push_back(v);
    }
    return values;
}

std::unique_ptr<drawing::clsGRAFIK> picture(const std::shared_ptr<drawing::MemoryPictureStore>& s,
                                            draw::DrawingSurface& surface, std::int16_t number,
                                            float x, float y, float w, float h) {
    auto g = std::make_unique<drawing::clsGRAFIK>(s);
    g->setEIDOBJEKT(number);
    g->setEOBJEKT(&surface);
    g->setEXDL(x);
    g->setEYDO(y);
    g->setELX(w);
    g->setELY(h);
    return g;
}

void storedWindow(drawing::clsGRAFIK& g) {
    g.setEAXEX(0);
    g.setEAXEY(0);
    g.setELXMIN(std::nullopt);
    g.setELYMIN(std::nullopt);
    g.SKALEN();
}

void outline(drawing::clsGRAFIK& g) {
    const float x = g.EXDL(), y = g.EYDO(), w = g.ELX(), h = g.ELY();
    g.LINIENEINSTELLUNGEN(0, 0, drawing::paletteColour(8));
    g.LINIE(x, y, x + w, y, std::nullopt, 1);
    g.LINIE(x + w, y, x + w, y + h, std::nullopt, 1);
    g.LINIE(x + w, y + h, x, y + h, std::nullopt, 1);
    g.LINIE(x, y + h, x, y, std::nullopt, 1);
    g.LINIENEINSTELLUNGEN();
}

} // namespace drawsheet
