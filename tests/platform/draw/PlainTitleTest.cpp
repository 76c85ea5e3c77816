// Titles as plain text: menu accelerators removed, the mark-up of column headings rendered.
#include "platform/draw/PlainTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainTitle, shows_captions_and_headings_without_accelerators_or_mark_up) {
    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"&Open", "Open"},
        {"Hin&weise", "Hinweise"},
        {"Save && close", "Save & close"},
        {"E&xtras", "Extras"},
        {"Spalte r{t,3}max", "Spalte rₘₐₓ"},
        {"Spalte {g,1}g{t,1}o", "Spalte γₒ"},
        // A subscript without Unicode forms for all its characters stays plain.
        {"{g,1}g{t,2}cr", "γcr"},
        {"{g,1}g{t,5}pv,st", "γpv,st"},
        {"f{gt,1}g", "fᵧ"},
        {"f{gt,1}m", "fμ"}, // no subscript mu
        {"x{h,1}2", "x²"},
        {"{q,1}B", "B\u0305"},
        {"20{c,176}", "20°"},
        {"{g,1}a{t,1}o [{c,176}]", "αₒ [°]"},
        {"Nr.", "Nr."},
        {"", ""},
        // Mark-up that cannot be cut loses its tags, the rest stays.
        {"a{t,-1}b", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString title = draw::plainTitle(QString::fromUtf8(c.text));
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_FALSE(title.contains(u'{') || title.contains(u'}'));
    }
}

} // namespace
