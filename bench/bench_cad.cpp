// A drawing of 10,000 lines, 10,000 arcs and 10,000 texts in a CAD document, and the document
// written as a DXF file; the cross-section picture of bench_drawing exported.
//
//   BM_CadDocumentFill     the entities added to a new document
//   BM_CadDocumentWrite    the document written (text, temporary file, rename)
//   BM_CrossSectionExport  the picture drawn by the CAD drawing object, turned upright, written
#include "BenchApplication.h"
#include "CrossSectionPicture.h"
#include "cad/clsAGRAFIK.h"
#include "platform/cad/CadDocument.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int entities = 10000;

cad::CadDocument filled() {
    cad::CadDocument d;
    d.addLayer("BILD11");
    d.setActiveLayer("BILD11");
    d.loadLinetype("ACAD_ISO02W100");
    d.addTextStyle("QorArial").font = "txt";
    const cad::Pen pen{5, 30, "ACAD_ISO02W100"};
    for (int i = 0; i < entities; ++i) {
        const double x = i % 250;
        const double y = i / 250.0;
        d.addLine({x, y}, {x + 3.5, y + 1.25}, pen);
        d.addArc({x, y}, 2.0 + i % 7, i % 360, (i * 7) % 360, pen);
        cad::MText t;
        t.insertion = {x, y};
        t.height = 1.9;
        t.width = 12.0;
        t.attachment = 1 + i % 9;
        t.text = "Knoten " + std::to_string(i);
        d.addMText(t, pen);
    }
    return d;
}

void BM_CadDocumentFill(benchmark::State& state) {
    for (auto _ : state) {
        cad::CadDocument d = filled();
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_CadDocumentFill)->Unit(benchmark::kMillisecond);

void BM_CadDocumentWrite(benchmark::State& state) {
    const cad::CadDocument d = filled();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bench.dxf"));
    for (auto _ : state) {
        d.writeDxf(path);
    }
}
BENCHMARK(BM_CadDocumentWrite)->Unit(benchmark::kMillisecond);

void BM_CrossSectionExport(benchmark::State& state) {
    ensureApplication();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("section.dxf"));
    std::size_t count = 0;
    for (auto _ : state) {
        cad::CadDocument d;
        cad::clsAGRAFIK g(benchpicture::pictureSettings());
        g.setEIDOBJEKT(11);
        g.setEOBJEKT(&d);
        g.setELX(180.0f);
        g.setELY(120.0f);
        benchpicture::drawCrossSection(g);
        d.mirrorAboutXAxis();
        d.writeDxf(path);
        count = d.count();
    }
    state.counters["entities"] = static_cast<double>(count);
}
BENCHMARK(BM_CrossSectionExport)->Unit(benchmark::kMillisecond);

} // namespace
