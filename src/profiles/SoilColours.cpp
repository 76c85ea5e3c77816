/*
 * Turns soil codes and colour codes into fill colours and colour names. soilGroup sorts a main
 * soil code into a group, groupColour gives each group a screen colour and a CAD colour index, and
 * ralColour looks up a RAL code in a fixed table. FARBAUSWAHL picks by the FARBEN mode: 1 takes
 * the natural colour from FARBE, 2 takes the group colour of HPTB, and anything else is white; the
 * CAD drawing uses only mode 2. FARBBEZ gives the text of a colour line.
 */
#include "profiles/SoilColours.h"

#include <array>
#include <optional>

namespace profiles {

namespace {

// One RAL table row: the four-digit code, its RGB components and its colour name.
struct RalColour {
    const char* code;
    int red, green, blue;
    const char* name;
};

// The natural colours of soils in the RAL register.
constexpr std::array<RalColour, 21> ralColours{{
    {"1002", 214, 176, 117, "sandgelb"},  {"1004", 234, 160, 32, "goldgelb"},
    {"1011", 173, 122, 79, "braunbeige"}, {"1014", 218, 211, 169, "elfenbein"},
    {"3009", 94, 33, 33, "oxidrot"},      {"3011", 120, 20, 23, "braunrot"},
    {"3016", 166, 36, 38, "korallenrot"}, {"6013", 117, 115, 79, "schilfgrün"},
    {"7003", 86, 91, 72, "moosgrau"},     {"7006", 107, 97, 87, "beigegrau"},
    {"7013", 71, 66, 56, "braungrau"},    {"7030", 145, 143, 135, "steingrau"},
    {"7031", 85, 89, 104, "blaugrau"},    {"7032", 181, 177, 157, "kieselgrau"},
    {"8000", 124, 97, 51, "grünbraun"},   {"8001", 153, 99, 46, "ockerbraun"},
    {"8003", 115, 59, 36, "lehmbraun"},   {"8004", 133, 56, 43, "kupferbraun"},
    {"8011", 71, 38, 28, "nussbraun"},    {"8023", 151, 75, 39, "orangebraun"},
    {"8028", 64, 46, 33, "terrabraun"},
}};

// The row of an accepted spelling: "RAL" and the digits, "RAL", a blank and the digits, or the
// digits alone; exact, so "ral1002" and " 1002" match nothing.
std::optional<RalColour> ralColour(const QString& text) {
    // Exact comparison in table order: "8003", "RAL8003" and "RAL 8003" all give lehmbraun.
    for (const RalColour& c : ralColours) {
        const QString digits = QString::fromLatin1(c.code);
        if (text == digits || text == QStringLiteral("RAL") + digits ||
            text == QStringLiteral("RAL ") + digits) {
            return c;
        }
    }
    return std::nullopt;
}

// The text without leading and trailing blanks (other white space stays).
QString withoutBlanks(const QString& text) {
    // Only the blank U+0020 is stripped, so tabs or line breaks at either end remain.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ') {
        ++from;
    }
    while (to > from && text[to - 1] == u' ') {
        --to;
    }
    return text.mid(from, to - from);
}

constexpr draw::VbColour white = draw::RGB(255, 255, 255);

struct GroupColour {
    draw::VbColour screen;
    std::int32_t cad;
};

// Topsoil and Other fall through the switch to white on screen and -1 for CAD.
GroupColour groupColour(SoilGroup group) {
    switch (group) {
    case SoilGroup::Gravel:
        return {draw::RGB(255, 255, 0), 6};
    case SoilGroup::Sand:
        return {draw::RGB(255, 100, 0), 30};
    case SoilGroup::Silt:
        return {draw::RGB(90, 100, 10), 57};
    case SoilGroup::Peat:
        return {draw::RGB(77, 34, 26), 36};
    case SoilGroup::Clay:
        return {draw::RGB(153, 102, 204), 224};
    case SoilGroup::Coal:
        return {draw::RGB(0, 0, 1), 250};
    case SoilGroup::Loess:
        return {draw::RGB(204, 153, 51), 42};
    case SoilGroup::Topsoil:
    case SoilGroup::Other:
        break;
    }
    return {white, -1};
}

} // namespace

// Comparison is exact, so "A: *" matches only that literal text, asterisk included.
SoilGroup soilGroup(const QString& code) {
    struct Entry {
        const char* code;
        SoilGroup group;
    };
    static const Entry entries[] = {
        {"Y", SoilGroup::Gravel},       {"X", SoilGroup::Gravel},
        {"gG", SoilGroup::Gravel},      {"mG", SoilGroup::Gravel},
        {"fG", SoilGroup::Gravel},      {"gmG", SoilGroup::Gravel},
        {"mfG", SoilGroup::Gravel},     {"G", SoilGroup::Gravel},
        {"gS", SoilGroup::Sand},        {"mS", SoilGroup::Sand},
        {"fS", SoilGroup::Sand},        {"gmS", SoilGroup::Sand},
        {"mfS", SoilGroup::Sand},       {"S", SoilGroup::Sand},
        {"U", SoilGroup::Silt},         {"b'U", SoilGroup::Silt},
        {"bU", SoilGroup::Silt},        {"b\u00afU", SoilGroup::Silt},
        {"H", SoilGroup::Peat},         {"T", SoilGroup::Clay},
        {"b'T", SoilGroup::Clay},       {"bT", SoilGroup::Clay},
        {"b\u00afT", SoilGroup::Clay},  {"Mu", SoilGroup::Topsoil},
        {"A: *", SoilGroup::Topsoil},   {"Fels", SoilGroup::Topsoil},
        {"Ko", SoilGroup::Coal},        {"L\u00f6", SoilGroup::Loess},
        {"L\u00f6L", SoilGroup::Loess},
    };
    for (const Entry& e : entries) {
        if (code == QString::fromUtf8(e.code)) {
            return e.group;
        }
    }
    return SoilGroup::Other;
}

// On CAD only mode 2 fills; on screen every mode other than 0 fills.
bool hasFill(std::int16_t FARBEN, bool cad) {
    return cad ? FARBEN == 2 : FARBEN != 0;
}

std::int32_t FARBAUSWAHL(std::int16_t FARBEN, const QString& FARBE, const QString& HPTB, bool cad) {
    if (cad) {
        // The CAD drawing knows no natural colours.
        return FARBEN == 2 ? groupColour(soilGroup(HPTB)).cad : 0;
    }
    if (FARBEN == 1) {
        // FARBE is trimmed of blanks before the lookup, so " 1002 " finds sandgelb here. FARBBEZ
        // does not trim, so it returns " 1002 " unchanged.
        const QString code = withoutBlanks(FARBE);
        if (code == QStringLiteral("keine Angabe")) {
            return white;
        }
        if (const auto c = ralColour(code)) {
            return draw::RGB(c->red, c->green, c->blue);
        }
        // An unknown code gives RGB(0, 0, 1), the same screen colour as Coal.
        return draw::RGB(0, 0, 1);
    }
    if (FARBEN == 2) {
        return groupColour(soilGroup(HPTB)).screen;
    }
    return white;
}

QString FARBBEZ(const QString& FARBE) {
    if (const auto c = ralColour(FARBE)) {
        // "1002" or "RAL 1002" gives "sandgelb (RAL1002)"; any text not in the table is returned
        // as it is.
        return QStringLiteral("%1 (RAL%2)")
            .arg(QString::fromUtf8(c->name), QString::fromLatin1(c->code));
    }
    return FARBE;
}

} // namespace profiles
