// Drawing a cross-section-like picture of about 10,000 primitives on a picture box's image:
// axes with grid and labels, layer boundaries, a slip circle, slices with force arrows and
// labels, all through the drawing object (transformation, clipping, mark-up texts).
#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/Painter.h"
#include "platform/draw/RecordingSurface.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Fonts need an application object; the benchmark's own main makes none.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_drawing";
    static char* argv[] = {name, nullptr};
    if (!qGuiApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

std::shared_ptr<drawing::MemoryPictureStore> pictureSettings() {
    using C = drawing::G0Column;
    auto store = std::make_shared<drawing::MemoryPictureStore>();
    store->setCurrentDataSet(1);
    const std::pair<C, double> values[] = {{C::OX, 1}, {C::OY, 1},  {C::RL, 15}, {C::RR, 5},
                                           {C::RO, 5}, {C::RU, 12}, {C::MYMX, 1}};
    for (const auto& [column, value] : values) {
        store->set(1, 11, column, value);
    }
    return store;
}

std::vector<double> range(double from, double to, double step) {
    std::vector<double> values;
    for (double v = from; v <= to + step / 2; v += step) {
        values.push_back(v);
    }
    return values;
}

void polyline(drawing::clsGRAFIK& g, const std::vector<std::pair<float, float>>& points) {
    float x0 = 0, y0 = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float x = 0, y = 0;
        g.KOORDTRANS(points[i].first, points[i].second, x, y);
        if (i > 0) {
            g.LINIE(x0, y0, x, y);
        }
        x0 = x;
        y0 = y;
    }
}

// The picture: 180 x 120 mm, a slope 60 m wide with layers, a slip circle and 1,800 slices.
void crossSection(draw::DrawingSurface& surface,
                  const std::shared_ptr<drawing::MemoryPictureStore>& store) {
    drawing::clsGRAFIK g(store);
    g.setEOBJEKT(&surface);
    g.setELXMIN(range(-1000, 1000, 5));
    g.setELYMIN(range(-1000, 1000, 5));
    g.setELXDIFF(range(5, 500, 5));
    g.setELYDIFF(range(5, 500, 5));
    g.setELXIT(std::vector<double>(100, 10));
    g.setELYIT(std::vector<double>(100, 10));
    g.setELXGIT(std::vector<double>(100, 5));
    g.setELYGIT(std::vector<double>(100, 5));
    g.setEBOXMIN(true);
    g.setEBOXMAX(true);
    g.setEBOYMIN(true);
    g.setEBOYMAX(true);
    g.setEXYIT(1);
    g.setETEXTX(QStringLiteral("x [m]"));
    g.setETEXTY(QStringLiteral("y [m]"));
    g.SCHRIFTEINSTELLUNGEN(QString(), 7);
    g.LINIENEINSTELLUNGEN(0, 0, drawing::paletteColour(8));
    g.SKALEN(-1, std::vector<float>{0, 60}, std::vector<float>{0, 30});

    const auto ground = [](double x) {
        return x < 15 ? 25.0 : x < 40 ? 25 - (x - 15) * 0.5 : 12.5;
    };
    for (int layer = 0; layer < 8; ++layer) {
        g.LINIENEINSTELLUNGEN(static_cast<std::int16_t>(layer % 3), 0.25f,
                              drawing::paletteColour(layer + 1));
        std::vector<std::pair<float, float>> points;
        for (int i = 0; i <= 250; ++i) {
            const double x = 60.0 * i / 250;
            points.emplace_back(static_cast<float>(x),
                                static_cast<float>(ground(x) - 1.5 * layer - 0.3 * std::sin(x)));
        }
        polyline(g, points);
    }
    g.LINIENEINSTELLUNGEN(0, 0.5f, drawing::paletteColour(12));
    const int slices = 1800;
    for (int i = 0; i < slices; ++i) {
        const double a = std::numbers::pi * (1.2 + 0.6 * i / slices);
        const float x = static_cast<float>(32 + 30 * std::cos(a));
        const float y = static_cast<float>(34 + 30 * std::sin(a));
        float px = 0, top = 0, bottom = 0;
        g.KOORDTRANS(x, static_cast<float>(ground(x)), px, top);
        g.KOORDTRANS(x, y, px, bottom);
        g.LINIE(px, top, px, bottom);
        g.PFEIL(px, top, px, bottom);
    }
    g.SCHRIFTEINSTELLUNGEN(QString(), 7, false, false, false, drawing::paletteColour(1));
    for (int i = 0; i < 150; ++i) {
        g.TEXT(static_cast<float>(2 + i * 0.38), static_cast<float>(5 + (i % 10) * 2.5),
               QStringLiteral("{g,1}s{t,1}N = %1 kN/m{h,1}2").arg(i), 1);
    }
}

} // namespace

static void BM_CrossSectionOnPictureBox(benchmark::State& state) {
    ensureApplication();
    const auto store = pictureSettings();
    draw::RecordingSurface recording(draw::SurfaceKind::PictureBox, 180 * 56.7, 120 * 56.7);
    crossSection(recording, store);
    draw::ImageSurface surface(180 * 56.7, 120 * 56.7);
    for (auto _ : state) {
        surface.Cls();
        crossSection(surface, store);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["primitives"] = static_cast<double>(recording.primitives().size());
}
BENCHMARK(BM_CrossSectionOnPictureBox)->Unit(benchmark::kMillisecond);

// The painting alone: the same primitives replayed onto the image.
static void BM_PaintRecordedPrimitives(benchmark::State& state) {
    ensureApplication();
    const auto store = pictureSettings();
    draw::RecordingSurface recording(draw::SurfaceKind::PictureBox, 180 * 56.7, 120 * 56.7);
    crossSection(recording, store);
    draw::ImageSurface surface(180 * 56.7, 120 * 56.7);
    QImage image = surface.image();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        recording.replay(painter, draw::ImageSurface::kPixelsPerMm);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = static_cast<double>(recording.primitives().size());
}
BENCHMARK(BM_PaintRecordedPrimitives)->Unit(benchmark::kMillisecond);
