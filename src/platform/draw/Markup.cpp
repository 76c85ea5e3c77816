#include "platform/draw/Markup.h"

#include "platform/draw/Encoding.h"
#include "platform/vb/Conversions.h"

#include <algorithm>

namespace draw::markup {

namespace {

vb::Error invalidCall() {
    return vb::errorFor(vb::InvalidProcedureCall);
}

} // namespace

Segments segment(const QString& text, qsizetype limit) {
    Segments result;
    const qsizetype n = text.size();
    qsizetype p = 0; // characters consumed (1-based position of the last one)
    // The kind of the previous run; a marker before the first run, so that a text that does not
    // begin with a tag starts with the plain run before its first tag.
    bool previousKindEmpty = false;
    qsizetype room = limit; // characters the runs may still hold
    // Takes up to `length` characters from `from` into a run, as many as there is room for;
    // false when the run had to be cut (the text is cut there).
    const auto take = [&](Run run, qsizetype from, qsizetype length) {
        const qsizetype taken = std::min(length, room);
        run.text = text.mid(from, taken);
        result.runs.push_back(std::move(run));
        room -= taken;
        p = from + taken;
        if (taken < length) {
            result.cut = p;
            return false;
        }
        return true;
    };

    while (true) {
        if (room <= 0 && p < n) {
            result.cut = p;
            return result;
        }
        const qsizetype open = text.indexOf(QLatin1Char('{'), p); // 0-based index of the "{"
        if (open < 0) {
            take({false, {}, {}, 0}, p, n - p);
            return result;
        }
        if (!previousKindEmpty && open != 0) {
            if (!take({false, {}, {}, 0}, p, open - p)) {
                return result;
            }
            previousKindEmpty = true;
            continue;
        }
        const qsizetype comma = text.indexOf(QLatin1Char(','), open + 1);
        if (comma < 0) {
            return result; // nothing from this "{" on is drawn
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0 || close < comma) {
            result.error = invalidCall();
            return result;
        }
        const QString kind = text.mid(open + 1, comma - open - 1);
        const auto number = vb::parseNumber(QStringView(text).mid(comma + 1, close - comma - 1));
        if (!number) {
            result.error = vb::errorFor(vb::TypeMismatch);
            return result;
        }
        int count = 0;
        try {
            count = vb::CInt(*number);
        } catch (const vb::RuntimeError& e) {
            result.error = e.error();
            return result;
        }
        if (count < 0) {
            result.error = invalidCall();
            return result;
        }
        if (kind == QLatin1String("c")) {
            if (count > 255) {
                result.error = invalidCall();
                return result;
            }
            result.runs.push_back({true, kind, QString(fromWindows1252(count)), count});
            --room;
            p = close + 1;
        } else {
            const qsizetype covered = std::min<qsizetype>(count, n - (close + 1));
            if (!take({true, kind, {}, count}, close + 1, covered)) {
                return result;
            }
        }
        previousKindEmpty = kind.isEmpty();
    }
}

namespace {

constexpr char16_t braceCode = 123; // "{" in Windows-1252
const QString literalBrace = QStringLiteral("{c,123}");

} // namespace

QString measuredText(const QString& text) {
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        result += QStringView(text).mid(i, open - i);
        if (QStringView(text).mid(open, close + 1 - open) == literalBrace) {
            result += QChar(braceCode);
        }
        i = close + 1;
    }
    return result;
}

QString literalText(const QString& text) {
    if (!text.contains(QLatin1Char('{'))) {
        return text;
    }
    QString result = text;
    result.replace(QLatin1Char('{'), literalBrace);
    return result;
}

bool isLiteralBrace(const Run& run) {
    return run.tag && run.kind == QLatin1String("c") && run.count == braceCode;
}

} // namespace draw::markup
