#pragma once

#include "pages/PageRegistry.h"
#include "shell/PageChainLink.h"

namespace pages {
class PageHost;
}

namespace shell {

// The report pages behind the evaluate commands: the page registry of the main window, whose
// input and result chains start with input page 1 and result page 1. A chain that is loaded
// already is not loaded again; a page that is not built loads and shows nothing.
class PageChains : public PageChainLink {
public:
    explicit PageChains(pages::PageHost& host);

    void mdiESEITE1_Load() override;
    void mdiESEITE1_Show() override;
    void mdiSEITE1_Load() override;
    void mdiSEITE1_Show() override;
    void mdiSEITE1_Unload() override;

    // The libraries above the pages fill its hooks.
    pages::PageRegistry& registry() { return registry_; }

private:
    void show(pages::PageKind kind);

    pages::PageRegistry registry_;
};

} // namespace shell
