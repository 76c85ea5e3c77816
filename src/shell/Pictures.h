#pragma once

#include <QPixmap>
#include <QSize>

namespace shell {

// The pictures of the start page and the about box, drawn by the program itself: the suite's
// icon, the maker's logo and a picture of a slid road embankment.
QPixmap suiteIcon(QSize size);
QPixmap makerLogo(QSize size);
QPixmap slopeFailurePicture(QSize size);

} // namespace shell
