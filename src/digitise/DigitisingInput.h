#pragma once

#include <QPointer>
#include <memory>

class QWidget;

namespace pages {
class PageRegistry;
}

namespace digitise {

class frmDIGIT;

// The graphic digitising input as input page 1's hook: a double click on the cross-section
// opens the window for that page (loading it once; while it is open a double click only brings
// it forward), and the page's mouse goes to the open window.
class DigitisingInput {
public:
    // Fills the registry's digitising hooks; the windows are owned by `owner` (the main
    // window; nullptr: windows of their own).
    static std::shared_ptr<DigitisingInput> install(pages::PageRegistry& registry, QWidget* owner);

    // The open window; nullptr when none is open.
    frmDIGIT* window() const;

private:
    QPointer<frmDIGIT> window_;
    QPointer<QWidget> owner_;
};

} // namespace digitise
