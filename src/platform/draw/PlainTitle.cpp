#include "platform/draw/PlainTitle.h"

#include "platform/draw/Encoding.h"
#include "platform/draw/Markup.h"

#include <iterator>
#include <optional>

namespace draw {

namespace {

// The character of `to` at the place of c in `from`.
template <std::size_t N>
std::optional<QChar> smallCharacter(QChar c, const QString& from, const char16_t (&to)[N]) {
    const qsizetype at = from.indexOf(c);
    return at < 0 ? std::nullopt : std::optional<QChar>(QChar(to[at]));
}

std::optional<QChar> subscriptOf(QChar c) {
    static const QString from = QStringLiteral("0123456789+-=()aeoxhklmnpstirujv") +
                                QString(QChar(0x2212)) + QStringLiteral("βγρφχ");
    static const char16_t to[] = {0x2080, 0x2081, 0x2082, 0x2083, 0x2084, 0x2085, 0x2086, 0x2087,
                                  0x2088, 0x2089, 0x208A, 0x208B, 0x208C, 0x208D, 0x208E, 0x2090,
                                  0x2091, 0x2092, 0x2093, 0x2095, 0x2096, 0x2097, 0x2098, 0x2099,
                                  0x209A, 0x209B, 0x209C, 0x1D62, 0x1D63, 0x1D64, 0x2C7C, 0x1D65,
                                  0x208B, 0x1D66, 0x1D67, 0x1D68, 0x1D69, 0x1D6A};
    static_assert(std::size(to) == 38);
    return smallCharacter(c, from, to);
}

std::optional<QChar> superscriptOf(QChar c) {
    static const QString from = QStringLiteral("0123456789+-=()abcdefghijklmnoprstuvwxyz") +
                                QString(QChar(0x2212)) + QStringLiteral("βγδθφχ");
    static const char16_t to[] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074, 0x2075, 0x2076, 0x2077,
                                  0x2078, 0x2079, 0x207A, 0x207B, 0x207C, 0x207D, 0x207E, 0x1D43,
                                  0x1D47, 0x1D9C, 0x1D48, 0x1D49, 0x1DA0, 0x1D4D, 0x02B0, 0x2071,
                                  0x02B2, 0x1D4F, 0x02E1, 0x1D50, 0x207F, 0x1D52, 0x1D56, 0x02B3,
                                  0x02E2, 0x1D57, 0x1D58, 0x1D5B, 0x02B7, 0x02E3, 0x02B8, 0x1DBB,
                                  0x207B, 0x1D5D, 0x1D5E, 0x1D5F, 0x1DBF, 0x1D60, 0x1D61};
    static_assert(std::size(to) == 47);
    return smallCharacter(c, from, to);
}

// The run in small characters when there is one for each of them (blanks stay blanks);
// otherwise the run as it is.
QString shifted(const QString& text, std::optional<QChar> (*small)(QChar)) {
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            out += c;
        } else if (const std::optional<QChar> s = small(c)) {
            out += *s;
        } else {
            return text;
        }
    }
    return out;
}

QString withoutAccelerators(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

QString plainTitle(const QString& text) {
    const QString caption = withoutAccelerators(text);
    const markup::Segments segments = markup::segment(caption);
    if (segments.error) {
        return markup::measuredText(caption);
    }
    QString out;
    for (const markup::Run& run : segments.runs) {
        const QString& kind = run.kind;
        if (!run.tag || kind == QLatin1String("c") || kind == QLatin1String("s")) {
            out += run.text;
        } else if (kind == QLatin1String("g")) {
            out += fromSymbolFont(run.text);
        } else if (kind == QLatin1String("t")) {
            out += shifted(run.text, subscriptOf);
        } else if (kind == QLatin1String("h")) {
            out += shifted(run.text, superscriptOf);
        } else if (kind == QLatin1String("gt")) {
            out += shifted(fromSymbolFont(run.text), subscriptOf);
        } else if (kind == QLatin1String("gh")) {
            out += shifted(fromSymbolFont(run.text), superscriptOf);
        } else if (kind == QLatin1String("q")) {
            for (const QChar c : run.text) {
                out += c;
                out += QChar(0x0305);
            }
        } else {
            out += run.text;
        }
    }
    return out;
}

} // namespace draw
