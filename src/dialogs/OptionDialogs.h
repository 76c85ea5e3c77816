#pragma once

// The option dialogs of a run and their installation into the hooks of the pages: each dialog
// object lives for the run and builds its window anew for every opening.

#include <functional>
#include <memory>

class QWidget;

namespace pages {
class Page;
class PageRegistry;
} // namespace pages

namespace dialogs {

class frmKONTEXT;
class frmKONTEXT11;
class frmKONTEXT21;

// The page of the registry whose window is the main window's active child; nullptr when the
// active child is no page (the start page, the input form) or there is none.
pages::Page* activePage(pages::PageRegistry& registry);

class OptionDialogs {
public:
    // `help` opens the program's help (F1 in the page layout dialog).
    OptionDialogs(pages::PageRegistry& registry, std::function<void()> help);
    ~OptionDialogs();
    OptionDialogs(const OptionDialogs&) = delete;
    OptionDialogs& operator=(const OptionDialogs&) = delete;

    frmKONTEXT11& kontext11() { return *kontext11_; }
    frmKONTEXT21& kontext21() { return *kontext21_; }
    frmKONTEXT& kontext() { return *kontext_; }

private:
    std::unique_ptr<frmKONTEXT11> kontext11_;
    std::unique_ptr<frmKONTEXT21> kontext21_;
    std::unique_ptr<frmKONTEXT> kontext_;
};

// Makes the dialogs and fills the registry's hooks with them: the cross-section options, the
// force-polygon options and the page layout. The registry must not call the hooks after the
// returned object is gone.
std::unique_ptr<OptionDialogs> installOptionDialogs(pages::PageRegistry& registry,
                                                    std::function<void()> help = {});

} // namespace dialogs
