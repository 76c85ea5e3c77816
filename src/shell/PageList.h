#pragma once

#include <QPointer>
#include <vector>

class QMdiArea;
class QWidget;

namespace pages {
class PageFrame;
}

namespace shell {

using PageEntries = std::vector<QPointer<pages::PageFrame>>;

// The page list that the page commands share: the loaded pages of the main window's area in
// three groups, the input pages (form names containing "mdiESEITE"), the result pages
// ("mdiSEITE") and the probabilistic pages ("mdiPSEITE"), the names compared without regard to
// case; within a group in the order they were loaded. Hidden pages belong to it. A page's number
// is its position, from 1. Built afresh by every command that needs it.
PageEntries pageList(QMdiArea* area);

// The number of the page whose window is `window`; 0 when it is not in the list.
int pageNumber(const PageEntries& list, const QWidget* window);

} // namespace shell
