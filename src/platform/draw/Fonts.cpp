#include "platform/draw/Fonts.h"

#include "platform/draw/Encoding.h"
#include "platform/vb/Units.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace draw {

namespace {

const QString sans = QStringLiteral("Liberation Sans");
const QString serif = QStringLiteral("Liberation Serif");
const QString mono = QStringLiteral("Liberation Mono");

QString familyFor(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("times new roman") || n == QLatin1String("times") ||
        n.startsWith(QLatin1String("liberation serif"))) {
        return serif;
    }
    if (n == QLatin1String("courier new") || n == QLatin1String("courier") ||
        n.startsWith(QLatin1String("liberation mono"))) {
        return mono;
    }
    return sans;
}

bool isSymbol(const Font& font) {
    return font.name.trimmed().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

// Metrics at the layout size, one per face (family, weight, italic); the point size only scales.
struct FaceMetrics {
    QString family;
    int weight;
    bool italic;
    std::unique_ptr<QFontMetricsF> metrics;
};

const QFontMetricsF& metricsFor(const Font& font) {
    static std::vector<FaceMetrics> cache;
    const QString family = familyFor(font.name);
    for (const FaceMetrics& face : cache) {
        if (face.family == family && face.weight == font.weight && face.italic == font.italic) {
            return *face.metrics;
        }
    }
    Font plain = font;
    plain.underline = plain.strikethrough = false;
    cache.push_back(
        {family, font.weight, font.italic, std::make_unique<QFontMetricsF>(layoutFont(plain))});
    return *cache.back().metrics;
}

// Millimetres per layout pixel at the font's point size.
double mmPerLayoutPixel(const Font& font) {
    return font.size > 0 ? units::pointsToMm(font.size) / kLayoutPixels : 0.0;
}

} // namespace

void loadFonts() {
    static bool loaded = false;
    if (loaded || !qGuiApp) {
        return;
    }
    loaded = true;
    const QDir dir(QStringLiteral(ZAB_FONT_DIR));
    static const std::array<const char*, 12> files = {
        "LiberationSans-Regular.ttf",  "LiberationSans-Bold.ttf",
        "LiberationSans-Italic.ttf",   "LiberationSans-BoldItalic.ttf",
        "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
        "LiberationSerif-Italic.ttf",  "LiberationSerif-BoldItalic.ttf",
        "LiberationMono-Regular.ttf",  "LiberationMono-Bold.ttf",
        "LiberationMono-Italic.ttf",   "LiberationMono-BoldItalic.ttf",
    };
    for (const char* file : files) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (QFileInfo::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
}

QString displayText(const QString& text, const Font& font) {
    return isSymbol(font) ? fromSymbolFont(text) : text;
}

QFont layoutFont(const Font& font) {
    loadFonts();
    QFont f(familyFor(font.name));
    f.setPixelSize(kLayoutPixels);
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double textWidth(const QString& text, const Font& font) {
    if (text.isEmpty()) {
        return 0.0;
    }
    return metricsFor(font).horizontalAdvance(displayText(text, font)) * mmPerLayoutPixel(font);
}

double cellHeight(const Font& font) {
    return metricsFor(font).height() * mmPerLayoutPixel(font);
}

double ascent(const Font& font) {
    return metricsFor(font).ascent() * mmPerLayoutPixel(font);
}

double cellHeightPerEm(const Font& font) {
    return metricsFor(font).height() / kLayoutPixels;
}

QSizeF measureText(const QString& text, const Font& font) {
    return {textWidth(text, font), cellHeight(font)};
}

} // namespace draw
