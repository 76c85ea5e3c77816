#include "engine/Trap.h"

namespace engine {

ui::ErrorBoxStyle calculationErrorBox() {
    return ui::ErrorBoxStyle::german({}, ui::PrefixForm::NoBlank);
}

} // namespace engine
