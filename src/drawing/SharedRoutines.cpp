#include "drawing/SharedRoutines.h"

#include "drawing/geometry/Lines.h"
#include "platform/ui/PromptService.h"

namespace drawing {

float LININT(float X1, float X2, float X, float Y1, float Y2) {
    if (const auto y = geometry::LININT(X1, X2, X, Y1, Y2)) {
        return *y;
    }
    ui::prompts().MsgBox(QStringLiteral("Division durch Null!"), ui::vbOKOnly,
                         QStringLiteral("LININT"));
    return 0.0f;
}

} // namespace drawing
