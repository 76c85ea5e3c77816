/*
 * Keeps the pages of one main window. The constructor gives each page kind a factory, and load
 * uses it the first time a kind is asked for. load then records the page in three places: the slot
 * for its kind, the load order, and the list of every page made. It puts the page in a hidden
 * sub-window of the host's area when there is one, then runs the page's Form_Load. show, hide and
 * unload act on the page's sub-window when it has one and on the page otherwise. forget clears the
 * page's slot and its place in the order, and the destructor deletes every page that is still
 * alive.
 */
#include "pages/PageRegistry.h"

#include "data/ProjectContext.h"
#include "drawing/SqlPictureStore.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/mdiESEITE1.h"
#include "pages/mdiESEITE2.h"
#include "pages/mdiESEITE3.h"
#include "pages/mdiPSEITE1.h"
#include "pages/mdiPSEITE2.h"
#include "pages/mdiPSEITE3.h"
#include "pages/mdiSEITE1.h"
#include "pages/mdiSEITE2.h"
#include "pages/mdiSEITE3.h"
#include "pages/mdiSEITE4.h"
#include "pages/mdiSEITE5.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace pages {

PageHost::~PageHost() = default;
ExportDocument::~ExportDocument() = default;
Page::~Page() = default;

void LoadingProgress::show() {
    host_.setProgressVisible(true);
}

void LoadingProgress::set(float percent) {
    value_ = percent;
    host_.setProgressValue(value_);
}

// Example: n = 3 and total 4 add 4 / 4 = 1 for each call, so the four passes over keys 0 to 3 move
// the bar from 10 to 14.
void LoadingProgress::advance(int n, double total) {
    set(static_cast<float>(double(value_) + total / (double(n) + 1.0)));
}

// Every kind listed here gets a factory; a kind that is left out, or that is later given an empty
// factory, stays unbuilt.
PageRegistry::PageRegistry(PageHost& host, std::shared_ptr<drawing::PictureStore> store)
    : host_(host), progress_(host), store_(std::move(store)) {
    setFactory(PageKind::ESEITE1, [](PageRegistry& registry) { return new mdiESEITE1(registry); });
    setFactory(PageKind::ESEITE2, [](PageRegistry& registry) { return new mdiESEITE2(registry); });
    setFactory(PageKind::ESEITE3, [](PageRegistry& registry) { return new mdiESEITE3(registry); });
    setFactory(PageKind::SEITE1, [](PageRegistry& registry) { return new mdiSEITE1(registry); });
    setFactory(PageKind::SEITE2, [](PageRegistry& registry) { return new mdiSEITE2(registry); });
    setFactory(PageKind::SEITE3, [](PageRegistry& registry) { return new mdiSEITE3(registry); });
    setFactory(PageKind::SEITE4, [](PageRegistry& registry) { return new mdiSEITE4(registry); });
    setFactory(PageKind::SEITE5, [](PageRegistry& registry) { return new mdiSEITE5(registry); });
    setFactory(PageKind::PSEITE1, [](PageRegistry& registry) { return new mdiPSEITE1(registry); });
    setFactory(PageKind::PSEITE2, [](PageRegistry& registry) { return new mdiPSEITE2(registry); });
    setFactory(PageKind::PSEITE3, [](PageRegistry& registry) { return new mdiPSEITE3(registry); });
}

PageRegistry::~PageRegistry() {
    // The pages go with their registry, which they refer to: the loaded ones and those
    // unloaded whose windows have not gone yet.
    pages_ = {};
    order_.clear();
    // The list is moved into a local first, so the loop runs over a vector that nothing reached
    // through the registry can change while pages are deleted.
    const std::vector<QPointer<PageFrame>> made = std::move(made_);
    for (const QPointer<PageFrame>& page : made) {
        // A page whose window already closed was deleted with it, so its guarded pointer reads
        // null and it is skipped.
        if (page == nullptr) {
            continue;
        }
        // The sub-window is deleted rather than the page, because it deletes the page as its
        // child, and deleting the page alone would leave an empty window behind.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(page->parentWidget())) {
            delete sub;
        } else {
            delete page.data();
        }
    }
}

// Without a store from the constructor, the first call makes one on the project context's cnnX
// connection, and every later call returns that same store.
std::shared_ptr<drawing::PictureStore> PageRegistry::store() {
    if (!store_) {
        store_ = std::make_shared<drawing::SqlPictureStore>(data::projectContext().cnnX());
    }
    return store_;
}

void PageRegistry::setFactory(PageKind kind, Factory factory) {
    // The kind is the index, so it must lie below pageKindCount.
    factories_[static_cast<std::size_t>(kind)] = std::move(factory);
}

bool PageRegistry::built(PageKind kind) const {
    return static_cast<bool>(factories_[static_cast<std::size_t>(kind)]);
}

PageFrame* PageRegistry::loaded(PageKind kind) const {
    return pages_[static_cast<std::size_t>(kind)];
}

PageFrame* PageRegistry::load(PageKind kind) {
    if (PageFrame* page = loaded(kind)) {
        return page;
    }
    const Factory& factory = factories_[static_cast<std::size_t>(kind)];
    if (!factory) {
        return nullptr;
    }
    PageFrame* page = factory(*this);
    pages_[static_cast<std::size_t>(kind)] = page;
    order_.emplace_back(page);
    // Pages that went away are pruned before the new one is added, so unloading and reloading does
    // not make made_ grow without end.
    std::erase_if(made_, [](const QPointer<PageFrame>& made) { return made == nullptr; });
    made_.emplace_back(page);
    if (QMdiArea* area = host_.pageArea()) {
        QMdiSubWindow* sub = area->addSubWindow(page);
        // Closing the window deletes it together with its page, and the guarded pointers then read
        // null.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The window stays hidden until show is called.
        sub->hide();
        // The page is the connection's context, so the connection goes with the page.
        // Form_Activate runs only when this page's own window becomes active.
        QObject::connect(area, &QMdiArea::subWindowActivated, page,
                         [page, sub](QMdiSubWindow* active) {
                             if (active == sub) {
                                 page->Form_Activate();
                             }
                         });
    }
    // Form_Load runs after the page is recorded, so a load that asks for this kind again, for
    // example while loading its chain, finds the page and does not build a second one.
    page->Form_Load();
    // Reading the slot again, instead of returning page, gives nullptr when the page was forgotten
    // or went away during Form_Load.
    return loaded(kind);
}

void PageRegistry::show(PageFrame& page) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(page.parentWidget())) {
        sub->showMaximized();
        if (QMdiArea* area = host_.pageArea()) {
            // Making the window active emits subWindowActivated, which runs the page's
            // Form_Activate through the connection made in load.
            area->setActiveSubWindow(sub);
        }
        page.setFocus();
    } else {
        // Without a window the page becomes the active one all the same.
        page.Form_Activate();
    }
}

void PageRegistry::hide(PageFrame& page) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(page.parentWidget())) {
        sub->hide();
    }
}

std::vector<PageFrame*> PageRegistry::loadedPages() const {
    std::vector<PageFrame*> pages;
    for (const QPointer<PageFrame>& page : order_) {
        // A page that is no longer in its kind's slot (it was forgotten or replaced) is skipped,
        // and so is one that was deleted.
        if (page != nullptr && loaded(page->frame().kind) == page) {
            pages.push_back(page);
        }
    }
    return pages;
}

void PageRegistry::unload(PageFrame& page) {
    // The page is forgotten first, so it stops counting as loaded at once, even though its
    // deletion by the window's close or by deleteLater comes afterwards.
    forget(page);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(page.parentWidget())) {
        sub->close();
    } else {
        page.deleteLater();
    }
}

void PageRegistry::unloadAll() {
    // loadedPages returns a copy, so unload can change order_ without disturbing this loop.
    for (PageFrame* page : loadedPages()) {
        unload(*page);
    }
}

void PageRegistry::forget(const PageFrame& page) {
    auto& slot = pages_[static_cast<std::size_t>(page.frame().kind)];
    // The slot is cleared only when it holds this very page, so forgetting an older page of a kind
    // leaves a newer page of that kind loaded.
    if (slot == &page) {
        slot = nullptr;
    }
    // Entries for pages already gone are dropped in the same pass.
    std::erase_if(order_, [&](const QPointer<PageFrame>& p) { return p == &page || !p; });
}

} // namespace pages
