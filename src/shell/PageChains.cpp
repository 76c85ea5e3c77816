#include "shell/PageChains.h"

#include "pages/PageFrame.h"

namespace shell {

PageChains::PageChains(pages::PageHost& host) : registry_(host) {}

void PageChains::mdiESEITE1_Load() {
    registry_.load(pages::PageKind::ESEITE1);
}

void PageChains::mdiESEITE1_Show() {
    show(pages::PageKind::ESEITE1);
}

void PageChains::mdiSEITE1_Load() {
    registry_.load(pages::PageKind::SEITE1);
}

void PageChains::mdiSEITE1_Show() {
    show(pages::PageKind::SEITE1);
}

void PageChains::mdiSEITE1_Unload() {
    for (pages::PageFrame* page : registry_.loadedPages()) {
        if (page->frame().kind >= pages::PageKind::SEITE1) {
            registry_.unload(*page);
        }
    }
}

void PageChains::show(pages::PageKind kind) {
    if (pages::PageFrame* page = registry_.loaded(kind)) {
        registry_.show(*page);
    }
}

} // namespace shell
