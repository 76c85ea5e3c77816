#include "dialogs/OptionDialog.h"

#include "drawing/PictureStore.h"
#include "platform/controls/CommandButton.h"

namespace dialogs {

OptionDialog::OptionDialog(std::function<std::shared_ptr<drawing::PictureStore>()> settings)
    : settings_(std::move(settings)) {}

OptionDialog::OptionDialog(std::shared_ptr<drawing::PictureStore> store)
    : settings_([store = std::move(store)] { return store; }) {}

OptionDialog::~OptionDialog() = default;

void OptionDialog::show(pages::Page& page) {
    if (OptionWindow* window = open(&page)) {
        window->exec();
    }
}

void OptionDialog::begin(pages::Page* page) {
    delete currentWindow();
    target_.set(page);
    store_ = settings_();
}

void OptionDialog::connectButtons(OptionWindow& window) {
    QObject::connect(window.cmdOK, &controls::CommandButton::Click, &window,
                     [this] { cmdOK_Click(); });
    QObject::connect(window.cmdABBRECHEN, &controls::CommandButton::Click, &window,
                     [this] { cmdABBRECHEN_Click(); });
}

void OptionDialog::cmdOK_Click() {
    OptionWindow* window = currentWindow();
    if (window == nullptr || !window->checkFocusedBox()) {
        return;
    }
    // The settings row OK writes and the redraw that follows are committed together.
    drawing::SettingsBatch batch(store_);
    store();
}

void OptionDialog::cmdABBRECHEN_Click() {
    if (OptionWindow* window = currentWindow()) {
        window->unload();
    }
}

void OptionDialog::finish(ui::StepRunner& run, std::initializer_list<int> pictures) {
    if (target_.redraw(run, pictures)) {
        cmdABBRECHEN_Click(); // everything is written: the window closes
    }
}

} // namespace dialogs
