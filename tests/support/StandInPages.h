// Stand-in report pages: a page of any kind that loads at once, for tests of the page frame
// and of the commands that work on loaded pages. The test executable links zab_pages.
#pragma once

#include "pages/PageFrame.h"
#include "pages/PageRegistry.h"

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

// Every kind gets a stand-in, the built ones too.
inline void onlyStandIns(pages::PageRegistry& registry, std::vector<pages::PageKind>& loaded,
                         std::int16_t btyp = 0);

// Every kind that is not built yet gets a stand-in, which records its loading.
inline void standIns(pages::PageRegistry& registry, std::vector<pages::PageKind>& loaded,
                     std::int16_t btyp = 0) {
    for (const pages::FrameRow& row : pages::frameTable()) {
        if (registry.built(row.kind)) {
            continue;
        }
        registry.setFactory(row.kind, [&loaded, btyp, kind = row.kind](pages::PageRegistry& r) {
            loaded.push_back(kind);
            return new StandInPage(kind, r, btyp);
        });
    }
}

inline void onlyStandIns(pages::PageRegistry& registry, std::vector<pages::PageKind>& loaded,
                         std::int16_t btyp) {
    for (const pages::FrameRow& row : pages::frameTable()) {
        registry.setFactory(row.kind, {});
    }
    standIns(registry, loaded, btyp);
}

} // namespace pagestest
