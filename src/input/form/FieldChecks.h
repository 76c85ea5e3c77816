#pragma once

#include <QString>
#include <optional>
#include <span>

namespace input {

// The check of one single-value text box of the input form: its title (the title of the
// message boxes), its limits (Singles, both inclusive) and whether it takes whole numbers only.
// The form checks a box when the user leaves it; the values reach the input tables only when
// the data set is saved.
struct FieldCheck {
    const char* control; // the box, by its name on the form ("txtGAW")
    int tab;             // the tab it lies on
    const char* column;  // what a save writes it into ("E2.GAW")
    const char* title;
    float minimum;
    float maximum;
    bool wholeNumber;
};

// The 38 boxes with a numeric check, tab by tab.
std::span<const FieldCheck> fieldChecks();
// The check of a box by its name; nullptr for a box without one.
const FieldCheck* fieldCheck(const QString& control);

// A single-value box that holds a number: the 38 checked boxes and the seven without a check
// (the start of the scale of S and the optimisation parameters), tab by tab, with the title of
// their messages.
struct NumberBox {
    const char* control;
    int tab;
    const char* title;
};
std::span<const NumberBox> numberBoxes();

// A message box: its text and style (buttons and icon).
struct FieldMessage {
    QString text;
    int style = 0;
};

// PRUEFEN: trims `text` in place and checks what remains. An empty text passes; otherwise it
// must be a date or time (`date`) or a number in the user's locale that fits a Single, within
// the limits, and whole where asked (limits before wholeness). Returns the message that refuses
// it, in English for language code 1 and in German otherwise, or nothing when it passes.
std::optional<FieldMessage> checkField(QString& text, float minimum, float maximum,
                                       bool wholeNumber, bool date, int language);
std::optional<FieldMessage> checkField(QString& text, const FieldCheck& check, int language);
// What a save asks of every number box, whether the user left it or not: its text is empty,
// blank or a number that fits a Single. The message that refuses any other text.
std::optional<FieldMessage> checkNumberText(const QString& text, int language);

// The data-set name must not be blank: the message (title included) that refuses a name, or
// nothing when it passes.
struct NameMessage {
    QString text;
    QString title;
    int style = 0;
};
std::optional<NameMessage> checkDataSetName(const QString& name, int language);

// The longest name and comment of a data set, in characters. The columns declare no size; a
// name stands in one line of every list and page header, a comment in one line of the page
// headers, and a text box takes no more than 32,767 characters.
inline constexpr int dataSetNameLimit = 255;
inline constexpr int dataSetCommentLimit = 2000;
// A comment longer than its limit is refused (the name's length is checkDataSetName's).
std::optional<NameMessage> checkDataSetComment(const QString& comment, int language);
// A name or comment that was stored with bytes that are no UTF-8 cannot be shown as stored:
// saving the boxes as they are would replace it, so the save is refused until it is retyped.
NameMessage unreadableDataSetTexts(int language);

} // namespace input
