#include "data/controls/TransferSteps.h"

#include "data/Texts.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/PromptService.h"

#include <exception>

namespace data {

bool GuardedSteps::run(const std::function<void()>& step) {
    if (cancelled_) {
        return false;
    }
    try {
        step();
        return true;
    } catch (...) {
        ++errorCount_;
        const vb::Error error = ui::errorOf(std::current_exception());
        if (ui::prompts().MsgBox(text_(error), ui::vbOKCancel | ui::vbExclamation,
                                 texts::dataError) == ui::vbCancel) {
            cancelled_ = true;
        }
        return false;
    }
}

Keys orderingFourthKey(const Keys& keys) {
    return Keys(keys[0], keys[1], keys[2], Key(keys.name(3)));
}

} // namespace data
