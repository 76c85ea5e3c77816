/*
 * Connects the digitising window to the page registry's hooks. The DigitisingInput that install
 * creates is captured by every hook, so it lives as long as they do. show keeps at most one
 * frmDIGIT, tied to one page. The mouse hooks forward only while that window exists, and because
 * window_ is a QPointer, a window destroyed elsewhere reads as nullptr.
 */
#include "digitise/DigitisingInput.h"

#include "digitise/frmDIGIT.h"
#include "pages/PageRegistry.h"
#include "pages/mdiESEITE1.h"

namespace digitise {

std::shared_ptr<DigitisingInput> DigitisingInput::install(pages::PageRegistry& registry,
                                                          QWidget* owner) {
    auto input = std::make_shared<DigitisingInput>();
    input->owner_ = owner;
    pages::DigitisingHooks& hooks = registry.hooks().frmDIGIT;
    hooks.show = [input](pages::mdiESEITE1& page) {
        if (input->window_ != nullptr && input->window_->page() != &page) {
            // The window of a page that was closed meanwhile: done with, the new page gets its own.
            delete input->window_;
        }
        if (input->window_ == nullptr) {
            input->window_ = new frmDIGIT(page, input->owner_);
            // Loading happens only on creation; showing an existing window again does not reload
            // it.
            input->window_->Form_Load();
        }
        input->window_->show();
        input->window_->raise();
        input->window_->activateWindow();
    };
    hooks.MAUSKOORD = [input](float X, float Y) {
        if (input->window_ != nullptr) {
            input->window_->MAUSKOORD(X, Y);
        }
    };
    hooks.KLICK = [input](float X, float Y, std::int16_t SKTX, std::int16_t SKTY) {
        if (input->window_ != nullptr) {
            input->window_->KLICK(X, Y, SKTX, SKTY);
        }
    };
    return input;
}

frmDIGIT* DigitisingInput::window() const {
    return window_;
}

} // namespace digitise
