#include "shell/InputForms.h"

#include "input/form/mdiEINGABE.h"
#include "platform/controls/TextBox.h"

#include <QObject>
#include <memory>

namespace shell {

namespace {

// The link of a form: a child of the form's window, so that it goes with the window.
class InputFormWindow : public QObject, public InputFormLink {
public:
    explicit InputFormWindow(input::mdiEINGABE& form) : QObject(&form), form_(form) {}
    QWidget* window() override { return &form_; }
    QString txtKEN() const override { return form_.txtKEN->Text(); }
    bool OK(std::int32_t& AKTID) override { return form_.OK(AKTID); }
    void OEFFNEN(std::int32_t& AKTID) override { form_.OEFFNEN(AKTID); }
    bool checkBeforeSave() override { return form_.checkBeforeSave(); }
    std::optional<std::int32_t> openedDataSet() const override { return form_.openedDataSet(); }
    bool hasUnsavedChanges() override { return form_.hasUnsavedChanges(); }

private:
    input::mdiEINGABE& form_;
};

} // namespace

InputFormLink* InputForms::create() {
    auto form = std::make_unique<input::mdiEINGABE>();
    form->Form_Load();
    // From here on the window (with its link) belongs to whoever shows it.
    auto* link = new InputFormWindow(*form.release());
    return link;
}

} // namespace shell
