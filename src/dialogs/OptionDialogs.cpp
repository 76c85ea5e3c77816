/*
 * Builds the run's three option dialogs and wires them into the page registry. Both picture
 * dialogs get a function that asks the registry for its store at each opening. The page layout
 * dialog gets functions for the active page, for quitting through the host and for help, and it
 * takes the window of the page area as its owner. installOptionDialogs fills the hooks with a
 * plain pointer to the returned object, so that object must outlive every call of the hooks.
 */
#include "dialogs/OptionDialogs.h"

#include "dialogs/frmKONTEXT.h"
#include "dialogs/frmKONTEXT11.h"
#include "dialogs/frmKONTEXT21.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"

#include <QMdiArea>

namespace dialogs {

pages::Page* activePage(pages::PageRegistry& registry) {
    QWidget* active = registry.host().activeChild();
    if (active == nullptr) {
        return nullptr;
    }
    // Linear search over the loaded pages, comparing each page's window with the active MDI child.
    for (pages::PageFrame* page : registry.loadedPages()) {
        if (page->window() == active) {
            return page;
        }
    }
    return nullptr;
}

OptionDialogs::OptionDialogs(pages::PageRegistry& registry, std::function<void()> help) {
    // The registry's store binds to the working copy when it is first asked for, which must be
    // after the project has been opened: the dialogs ask for it when they open.
    auto settings = [&registry] { return registry.store(); };
    kontext11_ = std::make_unique<frmKONTEXT11>(settings);
    kontext21_ = std::make_unique<frmKONTEXT21>(settings);
    frmKONTEXT::MainWindow main;
    main.activePage = [&registry] { return activePage(registry); };
    main.quit = [&registry] { registry.host().mnuBEENDEN_Click(); };
    main.help = std::move(help);
    QMdiArea* area = registry.host().pageArea();
    // Without a page area, the layout dialog gets no owner.
    main.owner = area != nullptr ? area->window() : nullptr;
    kontext_ = std::make_unique<frmKONTEXT>(std::move(main));
}

OptionDialogs::~OptionDialogs() = default;

std::unique_ptr<OptionDialogs> installOptionDialogs(pages::PageRegistry& registry,
                                                    std::function<void()> help) {
    auto dialogs = std::make_unique<OptionDialogs>(registry, std::move(help));
    pages::PageHooks& hooks = registry.hooks();
    // Each hook captures only the plain pointer; the unique_ptr returned below is what keeps the
    // dialogs alive.
    hooks.frmKONTEXT11 = [d = dialogs.get()](pages::Page& page) { d->kontext11().show(page); };
    hooks.frmKONTEXT21 = [d = dialogs.get()](pages::Page& page) { d->kontext21().show(page); };
    hooks.frmKONTEXT = [d = dialogs.get()](const pages::PageOptions& preset) {
        d->kontext().show(preset);
    };
    return dialogs;
}

} // namespace dialogs
