#include "shell/mdiAUTOSTART.h"

#include "shell/ShellTexts.h"

namespace shell {

mdiAUTOSTART::mdiAUTOSTART(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mdiAUTOSTART"));
    setWindowTitle(windowCaption);
}

} // namespace shell
