#include "shell/PageList.h"

#include "pages/PageFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

PageEntries pageList(QMdiArea* area) {
    PageEntries list;
    if (area == nullptr) {
        return list;
    }
    // The area lists its windows in the order they were made, which is the order the pages
    // were loaded in.
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    for (const char* group : {"mdiESEITE", "mdiSEITE", "mdiPSEITE"}) {
        for (QMdiSubWindow* window : windows) {
            auto* page = dynamic_cast<pages::PageFrame*>(window->widget());
            if (page != nullptr &&
                page->objectName().contains(QLatin1String(group), Qt::CaseInsensitive)) {
                list.emplace_back(page);
            }
        }
    }
    return list;
}

int pageNumber(const PageEntries& list, const QWidget* window) {
    if (window == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == window) {
            return int(i) + 1;
        }
    }
    return 0;
}

} // namespace shell
