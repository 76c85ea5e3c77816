// The checks of the single-value text boxes: a refused value keeps the focus in its box with
// the message of the check, whichever way the focus would leave; nothing else changes.
#include "FormFixture.h"
#include "input/form/FieldChecks.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/ui/PromptService.h"

#include <string>

namespace {

using namespace formtest;
using input::mdiEINGABE;

class Validate : public FormTest {
protected:
    // A form on which every checked box can take the focus: Monte Carlo (the number of
    // variations) and a corner 4 among the circle centres (the raster subdivision).
    mdiEINGABE& loadAllOffered() {
        mdiEINGABE& f = load();
        f.txtKEN->Text(QStringLiteral("Damm")); // the name box may hold the focus at first
        // Without this choice and the corner value set next, some checked boxes could not take the
        // focus, and the box-focus expectation in typeAndLeave would fail in the loop over every
        // check.
        f.tab0.cboBTYP->ListIndex(1);
        f.grid(11).msgFLX->TextMatrix(1, 3, QStringLiteral("4"));
        return f;
    }

    // Types `text` into the box on its tab and tries to leave it for the comment box (or, from
    // that box, for the name box); true when the focus went.
    bool typeAndLeave(controls::TextBox& box, int tab, const QString& text) {
        // The tab is switched first because a box on a hidden tab cannot take the focus.
        form->SSTab->Tab(tab);
        box.setFocus();
        EXPECT_TRUE(box.hasFocus()) << box.objectName().toStdString();
        box.Text(text);
        // The click always lands on a box other than the one typed in: the comment box, or the
        // name box when the comment box itself is tested. Leaving for it is what runs the check.
        clickInWindow(&box == form->txtKOM ? *form->txtKEN : *form->txtKOM);
        // A refused value keeps the focus in its box, so a box that still has it means the value
        // was refused.
        return !box.hasFocus();
    }

    // Gives the box a value it accepts and leaves it.
    void release(controls::TextBox& box) {
        // The name box needs a name, since an empty or blank name is refused. Every other box gets
        // an empty text, which is taken as accepted here so that the next box in a loop can take
        // the focus.
        box.Text(&box == form->txtKEN ? QStringLiteral("Damm") : QString());
        clickInWindow(&box == form->txtKOM ? *form->txtKEN : *form->txtKOM);
    }
};

TEST_F(Validate, every_checked_box_refuses_letters_with_its_own_title) {
    loadAllOffered();
    for (const input::FieldCheck& check : input::fieldChecks()) {
        SCOPED_TRACE(check.control);
        auto& box = control(check.control);
        // One OK is queued for the message box each refusal raises.
        prompts->answer(ui::vbOK);
        // "x" is a number in no format, so every check refuses it with the same German text and
        // only the title differs from box to box.
        EXPECT_FALSE(typeAndLeave(box, check.tab, QStringLiteral("x")));
        EXPECT_EQ(prompts->last().text, "Eingegeber Wert ist kein gültiges Zahlenformat!");
        EXPECT_EQ(prompts->last().title, QString::fromUtf8(check.title));
        EXPECT_EQ(prompts->last().style, ui::vbOKOnly);
        EXPECT_EQ(box.Text(), "x");
        // Without this the refused box would keep the focus and the next check in the loop could
        // not start.
        release(box);
    }
    // Exactly one prompt per check shows that neither release nor an accepted leave raised a
    // message.
    EXPECT_EQ(prompts->recorded().size(), input::fieldChecks().size());
}

TEST_F(Validate, values_are_tested_against_inclusive_limits_and_wholeness) {
    struct Row {
        const char* control;
        int tab;
        const char* text;
        int language;
        const char* message; // nullptr: accepted
        const char* title;
    };
    const char* limitsGerman = "Zahlenwert außerhalb der vorgegeben Schranken:\r\n";
    const char* limitsEnglish = "Numeric value out of preset limits:\r\n";
    // Name and comment at and beyond their limits.
    const std::string name255(255, 'n'), name256(256, 'n');
    const std::string comment2000(2000, 'k'), comment2001(2001, 'k');
    // The limits are inclusive: for txtGAW, 9 and 11 pass and 12 is refused. Blank text passes, a
    // comma is the decimal mark ("0,1", "2,5"), and 1E+39 is refused as no valid format rather
    // than by the limits. Language 1 turns the message into English but keeps each field's German
    // title, while the name and comment checks switch to "Data error". Name lengths up to 255 and
    // comment lengths up to 2000 pass.
    const Row rows[] = {
        {"txtGAW", 0, "9", 3, nullptr, nullptr},
        {"txtGAW", 0, "11", 3, nullptr, nullptr},
        {"txtGAW", 0, "12", 3, "Minimum: 9, Maximum: 11", "Wichte des Wassers"},
        {"txtGAW", 0, "12", 1, "Minimum: 9, Maximum: 11", "Wichte des Wassers"},
        {"txtGAW", 0, "   ", 3, nullptr, nullptr},
        {"txtBS", 0, "0,1", 3, nullptr, nullptr},
        {"txtFGA", 0, "2000000000", 3, "Minimum: 0, Maximum: 1E+09", "Gravitationsfaktor"},
        {"txtFGA", 0, "abc", 1, "Type of value is not numeric!", "Gravitationsfaktor"},
        {"txtEPS", 10, "0,0001", 3, nullptr, nullptr},
        {"txtNMI", 10, " 5 ", 3, nullptr, nullptr},
        {"txtNMI", 10, "2,5", 3, "Eingegeber Wert ist keine ganze Zahl!",
         "Mindestanzahl der Streifen"},
        {"txtNMI", 10, "2,5", 1, "Type of value is not an integer!", "Mindestanzahl der Streifen"},
        {"txtNMI", 10, "1,5", 3, "Minimum: 2, Maximum: 100", "Mindestanzahl der Streifen"},
        {"txtNMAXSI", 10, "100", 3, nullptr, nullptr},
        {"txtNMAXSI", 10, "101", 3, "Minimum: 1, Maximum: 100",
         "max. Anzahl der Iterationen für Sigma"},
        {"txtFMY", 7, "-1", 3, nullptr, nullptr},
        {"txtEPSH", 8, "-1", 3, "Minimum: 0, Maximum: 1", "Erdruckbeiwert horizontal"},
        {"txtHN", 11, "1E+39", 3, "Eingegeber Wert ist kein gültiges Zahlenformat!",
         "Anzahl der Abschnitte"},
        {"txtKOM", 0, "abc", 3, nullptr, nullptr},
        {"txtMINS", 1, "abc", 3, nullptr, nullptr},
        {"txtKEN", 0, "Damm", 3, nullptr, nullptr},
        {"txtKEN", 0, "  ", 3, "Datensatzkennzeichnung fehlt!", "Datenfehler"},
        {"txtKEN", 0, "", 1, "File name is missing!", "Data error"},
        {"txtKEN", 0, name255.c_str(), 3, nullptr, nullptr},
        {"txtKEN", 0, name256.c_str(), 3, "Die Datensatzkennzeichnung ist länger als 255 Zeichen!",
         "Datenfehler"},
        {"txtKEN", 0, name256.c_str(), 1, "The file name is longer than 255 characters!",
         "Data error"},
        {"txtKOM", 0, comment2000.c_str(), 3, nullptr, nullptr},
        {"txtKOM", 0, comment2001.c_str(), 3, "Der Kommentar ist länger als 2000 Zeichen!",
         "Datenfehler"},
    };
    loadAllOffered();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.control << " '" << row.text << "' language " << row.language);
        context.language = static_cast<std::int16_t>(row.language);
        auto& box = control(row.control);
        // An OK is queued only where a refusal is expected; an accepted row must raise no prompt
        // at all, which the count taken next is compared against.
        if (row.message != nullptr) {
            prompts->answer(ui::vbOK);
        }
        const std::size_t before = prompts->recorded().size();
        const bool left = typeAndLeave(box, row.tab, QString::fromUtf8(row.text));
        EXPECT_EQ(box.Text(), QString::fromUtf8(row.text)); // never trimmed or rewritten
        if (row.message == nullptr) {
            EXPECT_TRUE(left);
            EXPECT_EQ(prompts->recorded().size(), before);
            continue;
        }
        EXPECT_FALSE(left);
        QString expected = QString::fromUtf8(row.message);
        // A limit message is the language's prefix plus the range, so txtGAW "12" in language 3
        // expects "Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 9, Maximum: 11".
        if (expected.startsWith(QLatin1String("Minimum"))) {
            expected.prepend(QString::fromUtf8(row.language == 1 ? limitsEnglish : limitsGerman));
        }
        EXPECT_EQ(prompts->last().text, expected);
        EXPECT_EQ(prompts->last().title, QString::fromUtf8(row.title));
        release(box);
    }
}

TEST_F(Validate, a_refused_value_keeps_its_tab_and_saves_nothing) {
    mdiEINGABE& f = load();
    f.txtKEN->Text(QStringLiteral("Damm"));
    controls::TextBox& box = *f.tab0.txtGAW;
    box.setFocus();
    box.Text(QStringLiteral("12"));
    // Two OKs, because "12" lies outside 9 to 11 and is refused twice: once when the tab is
    // clicked and once on Ctrl+S.
    prompts->answer(ui::vbOK).answer(ui::vbOK);
    const QPoint tab3 = f.SSTab->tabBar()->tabRect(3).center();
    clickInWindow(*f.SSTab->tabBar(), tab3);
    EXPECT_EQ(f.currentTab(), 0);
    QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);
    // mainWindow.calls stays empty, so the shortcut reached nothing while the value was refused.
    EXPECT_TRUE(mainWindow.calls.isEmpty());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(prompts->recorded().size(), 2u);

    // Corrected, the value lets both go.
    box.Text(QStringLiteral("10,5"));
    QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(mainWindow.calls, QStringList{QStringLiteral("panel 8")});
    clickInWindow(*f.SSTab->tabBar(), tab3);
    EXPECT_EQ(f.currentTab(), 3);
}

} // namespace
