// Stand-in report pages: a page of any kind that loads at once, for tests of the page frame
// and of the commands that work on loaded pages. The test executable links zab_pages.
#pragma once

#include "pages/PageFrame.h"
#include "pages/PageRegistry.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace pagestest {

// A page of any kind that loads at once; its analysis type is set by the test.
class StandInPage : public pages::PageFrame {
public:
    StandInPage(pages::PageKind kind, pages::PageRegistry& registry, std::int16_t btyp)
        : PageFrame(kind, registry) {
        BTYP_ = btyp;
    }

protected:
    bool load() override { return true; }
};

// Every kind but those listed gets a stand-in, built or not, which records its loading: the
// pages under test load with stand-ins around them, whichever pages are built (none listed:
// stand-ins only).
inline void standInsExcept(pages::PageRegistry& registry, std::vector<pages::PageKind>& loaded,
                           std::initializer_list<pages::PageKind> real, std::int16_t btyp = 0) {
    for (const pages::FrameRow& row : pages::frameTable()) {
        if (std::find(real.begin(), real.end(), row.kind) != real.end()) {
            continue;
        }
        registry.setFactory(row.kind, [&loaded, btyp, kind = row.kind](pages::PageRegistry& r) {
            loaded.push_back(kind);
            return new StandInPage(kind, r, btyp);
        });
    }
}

} // namespace pagestest
