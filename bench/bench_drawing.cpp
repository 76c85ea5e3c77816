// Drawing a cross-section-like picture of about 10,000 primitives through the drawing object:
// axes with grid and labels, ground and layer polylines with symbols, ground hatching, level
// triangles, load areas, construction elements with their forces, examined slip circles cut at
// the frame, slices with force arrows and mark-up labels.
//
//   BM_CrossSectionGeometry      the drawing object's work alone: the picture recorded as
//                                primitives (transformation, clipping, arcs, layout)
//   BM_CrossSectionOnPictureBox  the same picture drawn on a picture box's image
//   BM_PaintRecordedPrimitives   painting the recorded primitives onto the image
#include "BenchApplication.h"
#include "CrossSectionPicture.h"
#include "drawing/MemoryPictureStore.h"
#include "drawing/Palette.h"
#include "drawing/clsGRAFIK.h"
#include "platform/draw/ImageSurface.h"
#include "platform/draw/Painter.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/vb/Units.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using benchpicture::pictureSettings;

void crossSection(draw::DrawingSurface& surface,
                  const std::shared_ptr<drawing::MemoryPictureStore>& store) {
    drawing::clsGRAFIK g(store);
    g.setEOBJEKT(&surface);
    benchpicture::drawCrossSection(g);
}

} // namespace

static void BM_CrossSectionGeometry(benchmark::State& state) {
    ensureApplication();
    const auto store = pictureSettings();
    draw::RecordingSurface recording(draw::SurfaceKind::PictureBox, units::mmToTwips(180),
                                     units::mmToTwips(120));
    for (auto _ : state) {
        recording.clear();
        crossSection(recording, store);
        benchmark::DoNotOptimize(recording.primitives().data());
    }
    state.counters["primitives"] = static_cast<double>(recording.primitives().size());
}
BENCHMARK(BM_CrossSectionGeometry)->Unit(benchmark::kMillisecond);

static void BM_CrossSectionOnPictureBox(benchmark::State& state) {
    ensureApplication();
    const auto store = pictureSettings();
    draw::RecordingSurface recording(draw::SurfaceKind::PictureBox, units::mmToTwips(180),
                                     units::mmToTwips(120));
    crossSection(recording, store);
    draw::ImageSurface surface(units::mmToTwips(180), units::mmToTwips(120));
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
    draw::RecordingSurface recording(draw::SurfaceKind::PictureBox, units::mmToTwips(180),
                                     units::mmToTwips(120));
    crossSection(recording, store);
    draw::ImageSurface surface(units::mmToTwips(180), units::mmToTwips(120));
    QImage image = surface.image();
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        recording.replay(painter, units::screenPixelsPerMm);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["primitives"] = static_cast<double>(recording.primitives().size());
}
BENCHMARK(BM_PaintRecordedPrimitives)->Unit(benchmark::kMillisecond);
