#pragma once

#include "pages/FrameTable.h"
#include "pages/PageHooks.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace drawing {
class PictureStore;
}

namespace pages {

class PageFrame;
class PageHost;

// The start page's progress bar as page loading moves it: a value is kept as set (a fraction of
// a percent included), so that a loop can move the bar on from where it stands.
class LoadingProgress {
public:
    explicit LoadingProgress(PageHost& host) : host_(host) {}

    void show();
    void set(float percent);
    // One pass of a loop over the keys 0 to n: the bar moves by total / (n + 1), so that the
    // whole loop moves it by total (4 unless told otherwise).
    void advance(int n, double total = 4.0);
    float value() const { return value_; }

private:
    PageHost& host_;
    float value_ = 0.0f;
};

// The pages of one main window: which kinds are built, which are loaded (in the order they were
// loaded), loading a page with the rest of its chain, showing and hiding pages, and what the
// pages share: the host, the hooks, the progress bar and the picture settings.
//
// A page kind without a factory is not built: loading it loads nothing, and the chain ends
// before it. The registry holds the pages by guarded pointers: a page that went away (its
// window closed) is not loaded any more.
class PageRegistry {
public:
    // Makes a new page of a kind; the registry loads it and puts it into the host's area.
    using Factory = std::function<PageFrame*(PageRegistry& registry)>;

    // The pages draw with the picture settings of `store`; without one, with those of the
    // working copy (projectContext().cnnX()) from the first page on. Every page of this library
    // that is built gets its factory.
    explicit PageRegistry(PageHost& host, std::shared_ptr<drawing::PictureStore> store = {});
    ~PageRegistry();
    PageRegistry(const PageRegistry&) = delete;
    PageRegistry& operator=(const PageRegistry&) = delete;

    PageHost& host() { return host_; }
    PageHooks& hooks() { return hooks_; }
    LoadingProgress& progress() { return progress_; }
    std::shared_ptr<drawing::PictureStore> store();

    // The factory of a kind; an empty one makes the kind unbuilt.
    void setFactory(PageKind kind, Factory factory);
    bool built(PageKind kind) const;

    // The page of a kind while it is loaded; nullptr otherwise.
    PageFrame* loaded(PageKind kind) const;
    // The page of a kind, loaded first when it is not: its loading runs at once and loads the
    // rest of its chain. nullptr for a kind that is not built (or a page that went away while
    // it loaded).
    PageFrame* load(PageKind kind);
    // Shows the page maximised as the active page; hides it.
    void show(PageFrame& page);
    void hide(PageFrame& page);
    // The loaded pages in the order they were loaded.
    std::vector<PageFrame*> loadedPages() const;
    // Unloads a page; every page.
    void unload(PageFrame& page);
    void unloadAll();

    // A page going away (its window closes) is no longer loaded.
    void forget(const PageFrame& page);

private:
    PageHost& host_;
    PageHooks hooks_;
    LoadingProgress progress_;
    std::shared_ptr<drawing::PictureStore> store_;
    std::array<Factory, pageKindCount> factories_;
    std::array<QPointer<PageFrame>, pageKindCount> pages_;
    std::vector<QPointer<PageFrame>> order_;
    // Every page made, unloaded ones on their way out included: they all refer to the registry,
    // so none may outlive it.
    std::vector<QPointer<PageFrame>> made_;
};

} // namespace pages
