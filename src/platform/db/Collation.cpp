#include "platform/db/Collation.h"

#include <QChar>
#include <QString>
#include <sqlite3.h>

namespace db {

namespace {

// Invalid bytes decode above every Unicode code point, each to a value of its own.
constexpr char32_t invalidBase = 0x110000;

// Decodes the UTF-8 sequence at `i` and advances past it.
char32_t decode(std::string_view text, std::size_t& i) noexcept {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 0;
        code = lead & 0x0Fu;
    } else if (lead >= 0xC2) {
        length = 2;
        code = lead & 0x1Fu;
    }
    if (length == 0 || i + std::size_t(length) > text.size()) {
        ++i;
        return invalidBase + lead;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
        if ((next & 0xC0u) != 0x80u) {
            ++i;
            return invalidBase + lead;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++i;
        return invalidBase + lead;
    }
    i += std::size_t(length);
    return code;
}

char32_t fold(char32_t code) noexcept {
    return code < invalidBase ? QChar::toCaseFolded(code) : code;
}

// The letter a folded character sorts with: its canonical decomposition's first character
// ("ü" sorts with "u", "é" with "e"), "ß" with "s".
char32_t base(char32_t folded) noexcept {
    if (folded < 0x80 || folded >= invalidBase) {
        return folded;
    }
    if (folded == 0x00DF) {
        return U's';
    }
    if (QChar::decompositionTag(folded) == QChar::Canonical) {
        const QString decomposed = QChar::decomposition(folded);
        if (!decomposed.isEmpty()) {
            return QChar::toCaseFolded(decomposed.front().unicode());
        }
    }
    return folded;
}

int asciiLower(unsigned char c) noexcept {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

int collate(void*, int leftLength, const void* left, int rightLength, const void* right) {
    return compareNoCase(
        std::string_view(static_cast<const char*>(left), std::size_t(leftLength)),
        std::string_view(static_cast<const char*>(right), std::size_t(rightLength)));
}

} // namespace

namespace {

// Compares character by character after case folding; with `primary`, accented letters count as
// their base letter.
int compareFolded(std::string_view left, std::string_view right, bool primary) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        const auto a = static_cast<unsigned char>(left[i]);
        const auto b = static_cast<unsigned char>(right[j]);
        if (a < 0x80 && b < 0x80) {
            const int la = asciiLower(a);
            const int lb = asciiLower(b);
            if (la != lb) {
                return la < lb ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        char32_t ca = fold(decode(left, i));
        char32_t cb = fold(decode(right, j));
        if (primary) {
            ca = base(ca);
            cb = base(cb);
        }
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (i < left.size()) {
        return 1;
    }
    return j < right.size() ? -1 : 0;
}

} // namespace

int compareNoCase(std::string_view left, std::string_view right) noexcept {
    // Alphabetical order first ("Müller" between "Muller" and "Mur"), then the accents decide, so
    // that only texts that differ in case alone compare equal.
    const int primary = compareFolded(left, right, true);
    return primary != 0 ? primary : compareFolded(left, right, false);
}

int installNoCaseCollation(sqlite3* db) noexcept {
    return sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
}

} // namespace db
