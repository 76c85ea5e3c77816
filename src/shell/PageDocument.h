#pragma once

#include <QString>
#include <memory>

class QTextDocument;

namespace pages {
class PageFrame;
}

namespace shell {

// A page's pictures as a text document: for every visible picture box of the page, in the order
// of its controls, a paragraph with the box's name ("picBILD11"), then its picture, then a
// paragraph mark. Each picture passes through the clipboard on its way, so the last one stays
// there. Without a page (or without a visible picture) the document is empty.
std::unique_ptr<QTextDocument> pageDocument(pages::PageFrame* page);

// Writes the page's document as a new word-processor file (.odt) into `folder`, named after the
// page's sheet with the first number not used yet ("Seite4-1.odt", "Seite4-2.odt", ...), so no
// earlier document is replaced. Returns its path; raises 75 naming the file when it cannot be
// written.
QString writePageDocument(pages::PageFrame* page, const QString& folder);

} // namespace shell
