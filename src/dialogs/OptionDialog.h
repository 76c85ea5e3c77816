#pragma once

// What the two picture option dialogs share: the object that lives for the run, the window of
// an opening, the page served and its picture settings, OK with the check of the focused field,
// the redraw after OK and Abbrechen.

#include "dialogs/OptionWindow.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace controls {
class TextBox;
}

namespace drawing {
class PictureStore;
}

namespace pages {
class Page;
}

namespace ui {
class StepRunner;
}

namespace dialogs {

class OptionDialog {
public:
    // The picture settings: those of the store that `settings` gives when the dialog opens (the
    // pages' store, which exists once a project is open), or of `store`.
    explicit OptionDialog(std::function<std::shared_ptr<drawing::PictureStore>()> settings);
    explicit OptionDialog(std::shared_ptr<drawing::PictureStore> store);
    virtual ~OptionDialog();
    OptionDialog(const OptionDialog&) = delete;
    OptionDialog& operator=(const OptionDialog&) = delete;

    // Opens the dialog for the page, modally, and returns when it is closed.
    void show(pages::Page& page);
    // The steps of show() before the window is shown: builds the window and loads it for the
    // page; the window, not shown yet.
    virtual OptionWindow* open(pages::Page* page) = 0;
    // OK (a click, or Enter): the check of the focused field, which Enter does not leave, then
    // of every checked field whose text is no longer the one the loading gave it; the first
    // refusal stops OK with the field's message and the focus in it, and nothing is written.
    // Then store and redraw and close.
    void cmdOK_Click();
    // Abbrechen, Esc, the close box: closes, nothing is written.
    void cmdABBRECHEN_Click();

protected:
    // The start of an opening: the window of the last opening goes, the page and its picture
    // settings are taken.
    void begin(pages::Page* page);
    // OK and Abbrechen of the window of the opening.
    void connectButtons(OptionWindow& window);
    // A numeric field checked (PRUEFEN, with the limits and the title) whenever the focus leaves
    // it, and by OK; fields are added in the order of the window, the order in which OK checks.
    void checkField(OptionWindow& window, controls::TextBox* box, float lower, float upper,
                    bool wholeNumber, const QString& title);
    // The end of the loading: the texts the checked fields were loaded with. A field that
    // still holds its text is written back as it was read, so OK does not check it (a stored
    // scale of 0, which the check refuses, must not stop every OK).
    void keepLoadedTexts();
    // The end of OK: the page's pictures drawn again on the screen, then the window closes;
    // nothing of it after Cancel at a box.
    void finish(ui::StepRunner& run, std::initializer_list<int> pictures);

    // The window of the current opening; nullptr when there is none.
    virtual OptionWindow* currentWindow() const = 0;
    // OK's work: stores the options and calls finish().
    virtual void store() = 0;

    std::shared_ptr<drawing::PictureStore> store_;
    ServedWindow target_;

private:
    // The checked fields of the opening that differ from their loaded text pass their check;
    // a refusal shows the field's tab and puts the focus in it.
    bool checkChangedFields();

    struct CheckedField {
        QPointer<controls::TextBox> box;
        QString loaded;
    };
    std::vector<CheckedField> checked_;
    std::function<std::shared_ptr<drawing::PictureStore>()> settings_;
};

} // namespace dialogs
