// What the user typed into the real input form reaches the project exactly as typed, or is
// refused with a message while the form stays open on it: a cell still being typed, pasted
// cells, pick-list letters, the data set's name and comment, and data sets stored without a name
// or with a name that does not read back.
#include "ShellWindow.h"
#include "data/DataSet.h"
#include "data/DataSets.h"
#include "input/form/FieldChecks.h"
#include "input/form/InputStorage.h"
#include "input/form/mdiEINGABE.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Frame.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/controls/TextBox.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Units.h"
#include "samples/SampleDataSets.h"
#include "shell/InputForms.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

namespace {

using input::mdiEINGABE;
namespace flx = input::flx;

const QString notANumber = QStringLiteral("Eingegeber Wert ist kein gültiges Zahlenformat!");

class TypedInput : public ShellWindow {
protected:
    explicit TypedInput(const SuiteOptions& options = {}) : ShellWindow(options) {}

    void SetUp() override {
        ShellWindow::SetUp();
        window.setInputForms(std::make_unique<shell::InputForms>());
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // What a test leaves in the form is discarded; a program a test closed is over.
    void TearDown() override {
        if (!window.isVisible()) {
            return;
        }
        if (form() != nullptr) {
            window.stbMAIN_PanelClick(9);
        }
        ShellWindow::TearDown();
    }

    // The sample embankment "Damm" stored and opened through File/Open.
    mdiEINGABE* openDamm() {
        if (damm == 0) {
            damm = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
        }
        return open(QStringLiteral("Damm"));
    }
    mdiEINGABE* open(const QString& listed) {
        dialogs.then(choose(listed));
        window.mnuOEFFNEN_Click();
        return form();
    }
    mdiEINGABE* form() {
        return window.inputForm() != nullptr
                   ? qobject_cast<mdiEINGABE*>(window.inputForm()->window())
                   : nullptr;
    }

    controls::MSFlexGrid& grid(int k) { return *form()->grid(k).msgFLX; }
    QPoint cellPoint(int k, int row, int col) {
        const controls::GridModel& m = grid(k).model();
        return {units::twipsToPixels(m.colLeft(col).value_or(0) + m.colWidth(col) / 2),
                units::twipsToPixels(m.rowTop(row).value_or(0) + m.rowHeight(row) / 2)};
    }
    void clickCell(int k, int row, int col) {
        QTest::mouseClick(grid(k).viewport(), Qt::LeftButton, {}, cellPoint(k, row, col));
    }
    // Types into a cell without Enter: the first key on the grid opens the overlay editor.
    void typeWithoutEnter(int k, int row, int col, const QString& text) {
        clickCell(k, row, col);
        QTest::keyClicks(&grid(k), text.left(1));
        ASSERT_TRUE(form()->grid(k).txtFLX->isVisible());
        QTest::keyClicks(form()->grid(k).txtFLX, text.mid(1));
    }

    // Every row of a table for the data set, as text.
    QStringList stored(const char* table, std::int32_t id) {
        auto rs =
            cnn().query(QStringLiteral("SELECT * FROM [%1] WHERE ID=? ORDER BY rowid").arg(table),
                        {vb::Variant(id)});
        QStringList rows;
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c) {
                const vb::Variant v = rs.value(c);
                cells << (v.isNull() ? QStringLiteral("Null") : v.toString());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    vb::Variant value(const QString& sql) { return cnn().scalar(sql); }
    // Every row of every input table of the data set.
    QStringList storedInput(std::int32_t id) {
        QStringList rows;
        for (const char* table :
             {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8_1", "E8_2", "E9", "E10", "E11", "E12",
              "E13_1", "E13_2", "E15", "E16", "P1", "P2"}) {
            rows << QString::fromLatin1(table) << stored(table, id);
        }
        return rows;
    }

    // Types into a box as the user does: its text replaced, then Tab.
    static void typeInto(controls::TextBox& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Tab);
    }

    std::int32_t damm = 0;
};

// A single-value box that a save writes as a number, with the title of its messages.
struct NumberBox {
    QString control;
    int tab;
    QString title;
};

// Every text box that a save writes, but the name and the comment: the boxes with a check (with
// their own titles) and those without one.
std::vector<NumberBox> numberBoxes(mdiEINGABE& f) {
    const std::map<QString, QString> unchecked{
        {"txtMINS", "Minimum S"},
        {"txtS", "Schrittweite s"},
        {"txtRM", "Radius um den kritischen Mittelpunkt"},
        {"txtDERAD", "Änderung von r bei einem Mittelpunkt"},
        {"txtANSCH", "Anzahl der Schritte einer Iterationsgruppe"},
        {"txtANITG", "Anzahl der Iterationsgruppen"},
        {"txtDE", "Schrittweite Δx = Δy"},
    };
    std::vector<NumberBox> boxes;
    for (const char* table : {"E1", "E2", "E11", "E15", "P2"}) {
        for (const input::Field& field : input::singleValueFields(f, table)) {
            if (field.kind != input::Field::Kind::Text || field.text == f.txtKEN ||
                field.text == f.txtKOM || std::ranges::any_of(boxes, [&](const NumberBox& b) {
                    return b.control == field.text->objectName();
                })) {
                continue;
            }
            const QString name = field.text->objectName();
            int tab = 0;
            while (!f.fraREITER[std::size_t(tab)]->isAncestorOf(field.text)) {
                ++tab;
            }
            const input::FieldCheck* check = input::fieldCheck(name);
            boxes.push_back(
                {name, tab,
                 check != nullptr ? QString::fromUtf8(check->title) : unchecked.at(name)});
        }
    }
    return boxes;
}

// Offers a box on the opened form: Monte Carlo for the number of variations, the method "VLM"
// for the mobilisation of the elements, the optimisation whose parameter it is (none for the
// raster subdivision, which needs a corner 4).
void offer(mdiEINGABE& f, const controls::TextBox& box) {
    f.SSTab->Tab(0);
    f.tab0.cboBTYP->ListIndex(1);
    const QString name = box.objectName();
    if (name == "txtFMY") {
        f.tab0.cboBVERF[1]->ListIndex(1);
    }
    const int optimisation = name == "txtS"                          ? 2
                             : name == "txtRM"                       ? 3
                             : f.tab11.fraOPTPAR->isAncestorOf(&box) ? 1
                                                                     : 0;
    f.tab11.cboOPT->ListIndex(optimisation);
}

TEST_F(TypedInput,
       a_cell_still_being_typed_is_checked_by_every_way_of_saving_and_of_leaving_its_tab) {
    // "qq" typed into a y cell of the layer tab, Enter not pressed: every way out checks it
    // first, shows the check's message, saves nothing and leaves the overlay open with the
    // focus, on its tab.
    const struct {
        const char* name;
        std::function<void(mdiEINGABE&)> way;
    } ways[] = {
        {"panel 8", [&](mdiEINGABE&) { window.stbMAIN_PanelClick(8); }},
        {"Ctrl+S",
         [&](mdiEINGABE& f) {
             QTest::keyClick(f.grid(flx::layerBoundaries).txtFLX, Qt::Key_S, Qt::ControlModifier);
         }},
        {"a click on another tab",
         [&](mdiEINGABE& f) {
             controls::SSTabBar& bar = *f.SSTab->tabBar();
             QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(4).center());
         }},
        {"Ctrl+PageDown",
         [&](mdiEINGABE& f) {
             QTest::keyClick(f.grid(flx::layerBoundaries).txtFLX, Qt::Key_PageDown,
                             Qt::ControlModifier);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        mdiEINGABE* f = openDamm();
        ASSERT_NE(f, nullptr);
        const QStringList before = stored("E4", damm);
        f->SSTab->Tab(3);
        typeWithoutEnter(flx::layerBoundaries, 2, 3, QStringLiteral("qq"));
        prompts->clear();
        prompts->answer(ui::vbOK);
        w.way(*f);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, notANumber);
        ASSERT_EQ(form(), f); // still open
        EXPECT_EQ(f->SSTab->Tab(), 3);
        controls::TextBox& overlay = *f->grid(flx::layerBoundaries).txtFLX;
        EXPECT_TRUE(overlay.isVisible());
        EXPECT_EQ(overlay.Text(), "qq");
        EXPECT_EQ(QApplication::focusWidget(), &overlay);
        EXPECT_EQ(stored("E4", damm), before);
        window.stbMAIN_PanelClick(9);
    }

    // Corrected, the value is stored as typed.
    mdiEINGABE* f = openDamm();
    f->SSTab->Tab(3);
    typeWithoutEnter(flx::layerBoundaries, 2, 3, QStringLiteral("12"));
    prompts->clear();
    prompts->answer(ui::vbYes); // overwrite "Damm"
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(
        value(QStringLiteral("SELECT Y1 FROM E4 WHERE ID=%1 AND POLYNR=0 AND PKTNR=1").arg(damm))
            .toDouble(),
        12.0);
}

TEST_F(TypedInput, pasted_cells_are_checked_and_a_refused_one_keeps_its_value) {
    mdiEINGABE* f = openDamm();
    ASSERT_NE(f, nullptr);
    f->SSTab->Tab(11);
    controls::MSFlexGrid& centres = grid(flx::circleCentres);
    const QString xm = centres.TextMatrix(1, 1);
    // xM, yM of centre 0 selected; "garbage" is no number, "31" is.
    clickCell(flx::circleCentres, 1, 1);
    centres.ColSel(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("garbage\t31"));
    prompts->clear();
    prompts->answer(ui::vbOK);
    QTest::keyClick(&centres, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("Zeile 1, Spalte "))
        << prompts->last().text.toStdString();
    EXPECT_TRUE(prompts->last().text.endsWith(notANumber));
    EXPECT_EQ(centres.TextMatrix(1, 1), xm);
    EXPECT_EQ(centres.TextMatrix(1, 2), "31");

    // A pick-list letter outside its list ("NN") is refused on paste as well.
    clickCell(flx::circleCentres, 2, 7);
    const QString letter = centres.TextMatrix(2, 7);
    QGuiApplication::clipboard()->setText(QStringLiteral("NN"));
    prompts->answer(ui::vbOK);
    QTest::keyClick(&centres, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(prompts->last().text.contains("Auswahlliste"));
    EXPECT_EQ(centres.TextMatrix(2, 7), letter);

    // Saved: the old xM, the pasted yM, no Null.
    prompts->answer(ui::vbYes);
    window.stbMAIN_PanelClick(8);
    ASSERT_EQ(form(), nullptr);
    EXPECT_EQ(
        value(QStringLiteral("SELECT YM FROM E12 WHERE ID=%1 AND MPKTNR=0").arg(damm)).toDouble(),
        31.0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM E12 WHERE ID=%1 AND (XM IS NULL OR "
                                   "PKTK IS NULL)")
                        .arg(damm))
                  .toLong(),
              0);
}

TEST_F(TypedInput, a_pick_list_cell_takes_only_an_entry_of_its_list) {
    mdiEINGABE* f = openDamm();
    ASSERT_NE(f, nullptr);
    f->SSTab->Tab(11);
    controls::MSFlexGrid& centres = grid(flx::circleCentres);
    controls::ComboBox& list = *f->grid(flx::circleCentres).cboFLX;
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"NN", false}, {"NNJ", false}, {"j", false},
                 {"Ja", false}, {"J", true},    {"N", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString before = centres.TextMatrix(1, 7);
        const QPoint at = cellPoint(flx::circleCentres, 1, 7);
        QTest::mouseClick(centres.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(centres.viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(list.isVisible());
        list.Text(QString::fromLatin1(c.typed));
        prompts->clear();
        if (!c.accepted) {
            prompts->answer(ui::vbOK);
        }
        QTest::keyClick(&list, Qt::Key_Return);
        if (c.accepted) {
            EXPECT_TRUE(prompts->recorded().empty());
            EXPECT_FALSE(list.isVisible());
            EXPECT_EQ(centres.TextMatrix(1, 7), QString::fromLatin1(c.typed));
        } else {
            ASSERT_EQ(prompts->recorded().size(), 1u);
            EXPECT_EQ(prompts->last().text,
                      "Eingegebener Wert ist kein Eintrag der Auswahlliste (J; N)!");
            EXPECT_TRUE(list.isVisible());
            EXPECT_EQ(centres.TextMatrix(1, 7), before);
            list.Text(before);
            QTest::keyClick(&list, Qt::Key_Return);
        }
    }
}

TEST_F(TypedInput, a_data_set_is_not_saved_without_a_name_or_with_texts_beyond_their_limits) {
    const struct {
        const char* name;
        QString KEN;
        QString KOM;
        const char* message;
    } cases[] = {
        {"no name", QString(), QString(), "Datensatzkennzeichnung fehlt!"},
        {"blanks", QStringLiteral("   "), QString(), "Datensatzkennzeichnung fehlt!"},
        {"a name of 256 characters", QString(256, QLatin1Char('n')), QString(),
         "Die Datensatzkennzeichnung ist länger als 255 Zeichen!"},
        {"a comment of 2001 characters", QStringLiteral("Neu"), QString(2001, QLatin1Char('k')),
         "Der Kommentar ist länger als 2000 Zeichen!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.mnuNEU_Click();
        mdiEINGABE* f = form();
        ASSERT_NE(f, nullptr);
        f->txtKEN->Text(c.KEN);
        f->txtKOM->Text(c.KOM);
        prompts->clear();
        prompts->answer(ui::vbOK);
        window.stbMAIN_PanelClick(8);
        ASSERT_EQ(prompts->recorded().size(), 1u);
        EXPECT_EQ(prompts->last().text, c.message);
        EXPECT_EQ(form(), f);
        EXPECT_EQ(value("SELECT COUNT(*) FROM E1").toLong(), 0);
        window.stbMAIN_PanelClick(9);
    }
    // At the limits the data set is saved whole.
    window.mnuNEU_Click();
    form()->txtKEN->Text(QString(255, QLatin1Char('n')));
    form()->txtKOM->Text(QString(2000, QLatin1Char('k')));
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(value("SELECT length(KEN) || '/' || length(KOM) FROM E1").toString(), "255/2000");
}

TEST_F(TypedInput, a_data_set_without_a_name_is_listed_opened_renamed_and_deleted) {
    const std::int32_t id = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    cnn().execute("UPDATE E1 SET KEN=NULL");
    mdiEINGABE* f = open(QStringLiteral("(ohne Namen)"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtKEN->Text(), "");
    EXPECT_EQ(grid(flx::layerBoundaries).Rows(), 7);
    // Saved under a name, it is the same data set with its name.
    f->txtKEN->Text(QStringLiteral("Damm neu"));
    prompts->answer(ui::vbYes); // overwrite the data set that was opened
    window.stbMAIN_PanelClick(8);
    ASSERT_EQ(form(), nullptr);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("%1 Damm neu *").arg(id)});

    // Deleted from the list under its placeholder.
    cnn().execute("UPDATE E1 SET KEN=''");
    dialogs.then(choose(QStringLiteral("(ohne Namen)")));
    prompts->answer(ui::vbOK);
    window.mnuLOESCHEN_Click();
    EXPECT_EQ(prompts->last().text, "Datensatz (ohne Namen) wird gelöscht!");
    EXPECT_EQ(value("SELECT COUNT(*) FROM E1").toLong(), 0);
}

TEST_F(TypedInput, a_save_writes_over_the_data_set_it_opened_by_its_id) {
    // A namesake with a lower ID (named so after the form opened, as an import of another
    // "Damm" could): the name's look-up would find that one.
    const std::int32_t first = data::writeDataSet(cnn(), samples::layeredCutting());
    openDamm();
    ASSERT_NE(form(), nullptr);
    cnn().execute("UPDATE E1 SET KEN='Damm' WHERE ID=?", {vb::Variant(first)});
    EXPECT_EQ(form()->txtKEN->Text(), "Damm");
    EXPECT_GT(damm, first);
    const QStringList namesake = stored("E4", first);
    prompts->answer(ui::vbYes);
    window.stbMAIN_PanelClick(8);
    ASSERT_EQ(form(), nullptr);
    EXPECT_EQ(value("SELECT COUNT(*) FROM E1").toLong(), 2);
    EXPECT_EQ(stored("E4", first), namesake);
    EXPECT_EQ(value(QStringLiteral("SELECT AKT FROM E1 WHERE ID=%1").arg(damm)).toBoolean(), true);
}

TEST_F(TypedInput, a_name_or_comment_that_does_not_read_back_is_never_saved_over) {
    // Bytes that are no UTF-8 ("Damm" and 0xFF), and a comment beyond what a text box takes.
    damm = data::writeDataSet(cnn(), samples::homogeneousEmbankment());
    cnn().execute("UPDATE E1 SET KEN=CAST(x'44616d6dff' AS TEXT)");
    mdiEINGABE* f = open(QStringLiteral("Damm\uFFFD"));
    ASSERT_NE(f, nullptr);
    prompts->answer(ui::vbOK);
    window.stbMAIN_PanelClick(8);
    EXPECT_TRUE(prompts->last().text.startsWith("Die Kennzeichnung oder der Kommentar"));
    EXPECT_EQ(form(), f);
    EXPECT_EQ(value("SELECT hex(KEN) FROM E1").toString(), "44616D6DFF");
    // Typed anew, the name replaces the damaged one in the same data set.
    f->txtKEN->Text(QStringLiteral("Damm"));
    prompts->answer(ui::vbYes);
    window.stbMAIN_PanelClick(8);
    ASSERT_EQ(form(), nullptr);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("%1 Damm *").arg(damm)});

    const QString longComment(40000, QLatin1Char('k'));
    cnn().execute("UPDATE E1 SET KOM=?", {vb::Variant(longComment)});
    f = openDamm();
    ASSERT_NE(f, nullptr);
    prompts->answer(ui::vbOK);
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(prompts->last().text, "Der Kommentar ist länger als 2000 Zeichen!");
    EXPECT_EQ(form(), f);
    EXPECT_EQ(value("SELECT KOM FROM E1").toString(), longComment);
    EXPECT_EQ(value("SELECT COUNT(*) FROM E1").toLong(), 1);
}

TEST_F(TypedInput, a_number_box_that_holds_no_number_stops_every_way_of_saving_on_itself) {
    // "5a" typed into a box and the box left by a way that runs no check (the focus gone with a
    // message box, or a box without a check): every way of saving refuses it with the number
    // message under the box's title, on its tab with the focus in it, and writes nothing; the
    // box keeps "5a" (no default replaces it).
    const struct {
        const char* name;
        std::function<void(mdiEINGABE&)> way;
        bool asks; // closing the program asks about the input first
    } ways[] = {
        {"panel 8", [&](mdiEINGABE&) { window.stbMAIN_PanelClick(8); }, false},
        {"Ctrl+S",
         [&](mdiEINGABE& f) { QTest::keyClick(f.txtKOM, Qt::Key_S, Qt::ControlModifier); }, false},
        {"closing the program, Yes", [&](mdiEINGABE&) { window.close(); }, true},
    };
    mdiEINGABE* f = openDamm();
    ASSERT_NE(f, nullptr);
    const std::vector<NumberBox> boxes = numberBoxes(*f);
    EXPECT_EQ(boxes.size(), 45u);
    window.stbMAIN_PanelClick(9);
    for (const NumberBox& number : boxes) {
        SCOPED_TRACE(number.control.toStdString());
        f = openDamm();
        ASSERT_NE(f, nullptr);
        auto* box = f->findChild<controls::TextBox*>(number.control);
        ASSERT_NE(box, nullptr);
        offer(*f, *box);
        const QStringList before = storedInput(damm);
        f->SSTab->Tab(number.tab);
        ASSERT_TRUE(box->isEnabledTo(f));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("5a"));
        for (const auto& w : ways) {
            SCOPED_TRACE(w.name);
            box->clearFocus(); // gone without its check
            f->txtKOM->setFocus();
            prompts->clear();
            if (w.asks) {
                prompts->answer(ui::vbYes);
            }
            prompts->answer(ui::vbOK);
            w.way(*f);
            ASSERT_EQ(prompts->recorded().size(), w.asks ? 2u : 1u);
            EXPECT_EQ(prompts->last().text, notANumber);
            EXPECT_EQ(prompts->last().title, number.title);
            ASSERT_TRUE(window.isVisible());
            ASSERT_EQ(form(), f);
            EXPECT_EQ(f->currentTab(), number.tab);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->Text(), "5a");
            EXPECT_EQ(storedInput(damm), before);
        }
        window.stbMAIN_PanelClick(9);
    }
}

TEST_F(TypedInput, closing_the_program_saves_the_input_on_yes_and_then_asks_about_the_project) {
    const std::int32_t cutting = data::writeDataSet(cnn(), samples::layeredCutting());
    mdiEINGABE* f = open(QStringLiteral("Einschnitt"));
    ASSERT_NE(f, nullptr);
    typeInto(*f->tab0.txtGAW, QStringLiteral("11"));
    // The input, the data set's overwrite question of the save, the project.
    prompts->answer(ui::vbYes).answer(ui::vbYes).answer(ui::vbYes);
    EXPECT_TRUE(window.close());
    ASSERT_EQ(prompts->recorded().size(), 3u);
    EXPECT_EQ(prompts->recorded()[0].text,
              "Sollen die Änderungen im Datensatz Einschnitt gespeichert werden?");
    EXPECT_EQ(prompts->recorded()[0].title, "Beenden");
    EXPECT_EQ(prompts->recorded()[0].style, ui::vbYesNoCancel | ui::vbQuestion);
    EXPECT_EQ(prompts->recorded()[1].text,
              "Soll der vorhandene Datensatz Einschnitt überschrieben werden?");
    EXPECT_EQ(prompts->recorded()[2].text, "Sollen die Änderungen in Projekt HANG01 gespeichert "
                                           "werden?");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(db::Connection::open(suite.projectDatabase())
                  ->scalar("SELECT GAW FROM E2 WHERE ID=?", {vb::Variant(cutting)})
                  .toDouble(),
              11.0);
}

TEST_F(TypedInput, closing_the_program_keeps_it_running_on_cancel_and_drops_the_input_on_no) {
    const std::int32_t cutting = data::writeDataSet(cnn(), samples::layeredCutting());
    window.session().setModified(true);
    mdiEINGABE* f = open(QStringLiteral("Einschnitt"));
    ASSERT_NE(f, nullptr);
    // Looked at, not changed: only the project's question.
    for (int tab = 0; tab < f->SSTab->Tabs(); ++tab) {
        f->SSTab->Tab(tab);
    }
    f->SSTab->Tab(0);
    prompts->answer(ui::vbCancel);
    window.mnuBEENDEN_Click();
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_TRUE(prompts->last().text.startsWith("Sollen die Änderungen in Projekt"));
    ASSERT_TRUE(window.isVisible());

    // Changed: Cancel at the input's question (Alt+Q in the form) keeps everything as it is.
    typeInto(*f->tab0.txtGAW, QStringLiteral("11"));
    prompts->clear();
    prompts->answer(ui::vbCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text,
              "Sollen die Änderungen im Datensatz Einschnitt gespeichert werden?");
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(form(), f);
    EXPECT_EQ(f->tab0.txtGAW->Text(), "11");

    // No, then Cancel at the project's question: still running, the input still in the form.
    prompts->clear();
    prompts->answer(ui::vbNo).answer(ui::vbCancel);
    window.close();
    ASSERT_EQ(prompts->recorded().size(), 2u);
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(form(), f);
    EXPECT_EQ(f->tab0.txtGAW->Text(), "11");

    // No, then Yes: the project is saved without the input.
    prompts->clear();
    prompts->answer(ui::vbNo).answer(ui::vbYes);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prompts->recorded().size(), 2u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(db::Connection::open(suite.projectDatabase())
                  ->scalar("SELECT GAW FROM E2 WHERE ID=?", {vb::Variant(cutting)})
                  .toDouble(),
              10.0);
}

// What every control of a window shows: the texts of its boxes and lists, the entry chosen, the
// cells of its grids, and which of them are shown.
QStringList shownInput(const QWidget& form) {
    QStringList shown;
    const auto visibility = [](const QWidget* w) {
        return w->isVisibleTo(w->window()) ? QStringLiteral("") : QStringLiteral(" (hidden)");
    };
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        shown << box->objectName() + QLatin1Char('=') + box->text() + visibility(box);
    }
    for (const QComboBox* list : form.findChildren<QComboBox*>()) {
        shown << list->objectName() + QLatin1Char('=') + QString::number(list->currentIndex()) +
                     QLatin1Char(' ') + list->currentText() + visibility(list);
    }
    for (const controls::MSFlexGrid* grid : form.findChildren<controls::MSFlexGrid*>()) {
        for (int r = 0; r < grid->Rows(); ++r) {
            for (int c = 0; c < grid->Cols(); ++c) {
                shown << grid->TextMatrix(r, c);
            }
        }
    }
    return shown;
}

// What `after` shows otherwise than `before`, one line per control or cell.
QStringList changesBetween(const QStringList& before, const QStringList& after) {
    if (before.size() != after.size()) {
        return {QStringLiteral("%1 values, then %2").arg(before.size()).arg(after.size())};
    }
    QStringList changes;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            changes << before[i] + QStringLiteral(" -> ") + after[i];
        }
    }
    return changes;
}

TEST_F(TypedInput, alt_q_quits_and_types_nothing_into_the_focused_control) {
    // Alt+Q in every kind of control of the form, answered Cancel at the input's question, or
    // No there and Cancel at the project's: the program runs on, and every control shows what
    // it showed before the key, the focus where it was.
    window.session().setModified(true);
    const struct {
        const char* control;
        std::function<QWidget*(mdiEINGABE&)> focus;
    } controls[] = {
        {"the name box",
         [](mdiEINGABE& f) {
             f.txtKEN->setFocus();
             f.txtKEN->end(false);
             return static_cast<QWidget*>(f.txtKEN);
         }},
        {"the comment",
         [](mdiEINGABE& f) {
             f.txtKOM->setFocus();
             f.txtKOM->end(false);
             return static_cast<QWidget*>(f.txtKOM);
         }},
        {"a number box",
         [](mdiEINGABE& f) {
             f.tab0.txtGAW->setFocus();
             f.tab0.txtGAW->end(false);
             return static_cast<QWidget*>(f.tab0.txtGAW);
         }},
        {"a list",
         [](mdiEINGABE& f) {
             f.tab0.cboBTYP->setFocus();
             return static_cast<QWidget*>(f.tab0.cboBTYP);
         }},
        {"a grid",
         [this](mdiEINGABE& f) {
             f.SSTab->Tab(3);
             clickCell(flx::layerBoundaries, 2, 3);
             return static_cast<QWidget*>(&grid(flx::layerBoundaries));
         }},
        {"a cell being typed",
         [this](mdiEINGABE& f) {
             f.SSTab->Tab(3);
             typeWithoutEnter(flx::layerBoundaries, 2, 3, QStringLiteral("12"));
             return static_cast<QWidget*>(f.grid(flx::layerBoundaries).txtFLX);
         }},
        {"a pick list being chosen from",
         [this](mdiEINGABE& f) {
             f.SSTab->Tab(11);
             const QPoint at = cellPoint(flx::circleCentres, 1, 7);
             QTest::mouseClick(grid(flx::circleCentres).viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid(flx::circleCentres).viewport(), Qt::LeftButton, {}, at);
             return static_cast<QWidget*>(f.grid(flx::circleCentres).cboFLX);
         }},
    };
    const struct {
        const char* name;
        std::vector<int> answers; // the input's question, then the project's
    } answers[] = {{"Cancel", {ui::vbCancel}}, {"No, Cancel", {ui::vbNo, ui::vbCancel}}};
    for (const auto& c : controls) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(c.control) + ", " + a.name);
            mdiEINGABE* f = openDamm();
            ASSERT_NE(f, nullptr);
            typeInto(*f->tab0.txtGAW, QStringLiteral("10.5"));
            QWidget* focused = c.focus(*f);
            ASSERT_EQ(QApplication::focusWidget(), focused);
            const QStringList before = shownInput(*f);
            prompts->clear();
            for (const int answer : a.answers) {
                prompts->answer(answer);
            }
            QTest::keyClick(focused, Qt::Key_Q, Qt::AltModifier);
            ASSERT_EQ(prompts->recorded().size(), a.answers.size());
            EXPECT_EQ(prompts->recorded()[0].text,
                      "Sollen die Änderungen im Datensatz Damm gespeichert werden?");
            ASSERT_TRUE(window.isVisible());
            ASSERT_EQ(form(), f);
            EXPECT_EQ(changesBetween(before, shownInput(*f)), QStringList{});
            EXPECT_EQ(QApplication::focusWidget(), focused);
            window.stbMAIN_PanelClick(9);
        }
    }

    // Saved afterwards: the name and the comment as they were, no second data set.
    const QString nameAndComment = QStringLiteral("SELECT KEN || '|' || KOM FROM E1 WHERE ID=%1");
    const QString named = value(nameAndComment.arg(damm)).toString();
    mdiEINGABE* f = openDamm();
    typeInto(*f->tab0.txtGAW, QStringLiteral("10.5"));
    for (controls::TextBox* box : {f->txtKOM, f->txtKEN}) {
        box->setFocus();
        box->end(false);
        prompts->clear();
        prompts->answer(ui::vbCancel);
        QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
    }
    prompts->clear();
    prompts->answer(ui::vbYes); // overwrite "Damm"
    window.stbMAIN_PanelClick(8);
    EXPECT_EQ(form(), nullptr);
    EXPECT_EQ(value(nameAndComment.arg(damm)).toString(), named);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM E1 WHERE KEN LIKE 'Damm%'")).toLong(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT GAW FROM E2 WHERE ID=%1").arg(damm)).toDouble(), 10.5);
}

class TypedInputInEnglish : public TypedInput {
protected:
    TypedInputInEnglish() : TypedInput({.language = QStringLiteral("en")}) {}
};

TEST_F(TypedInputInEnglish, the_question_about_the_input_speaks_the_language_of_the_program) {
    mdiEINGABE* f = openDamm();
    ASSERT_NE(f, nullptr);
    typeInto(*f->tab0.txtGAW, QStringLiteral("10.5"));
    prompts->answer(ui::vbCancel);
    window.close();
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().text, "Do you want to save changes to file Damm?");
    EXPECT_EQ(prompts->last().title, "Quit");
    // Without a name, the data set is named as the lists name it.
    f->txtKEN->Text(QString());
    prompts->answer(ui::vbCancel);
    window.close();
    EXPECT_EQ(prompts->last().text, "Do you want to save changes to file (no name)?");
}

} // namespace
