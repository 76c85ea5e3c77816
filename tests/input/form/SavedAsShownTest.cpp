// What a save stores is what the grids show: the polygon grids after every row operation, saved
// and read again cell by cell; geometry the calculation cannot use refused with the polygon and
// point; and a load that stops part-way, which shows the order of its reads.
#include "FormFixture.h"
#include "data/DataSet.h"
#include "platform/vb/Conversions.h"
#include "samples/SampleDataSets.h"

#include <functional>

namespace {

using namespace formtest;
using namespace input::flx;

class SavedAsShown : public FormTest {
protected:
    db::Connection& cnn() { return *context.workingCopy; }

    // A form whose polygon tab is shown (its offering choices made).
    void show(const PolygonTab& t) { showPolygonTab(t.tab); }

    // Saves the form as data set `id` and reads it into a fresh form, which replaces it.
    void saveAndReopen(const PolygonTab& t, std::int32_t id) {
        std::int32_t saved = id;
        ASSERT_TRUE(form->OK(saved));
        shownAfterSave = rows(t.grid);
        form = std::make_unique<input::mdiEINGABE>();
        form->Form_Load();
        ASSERT_TRUE(showActive(*form));
        form->OEFFNEN(saved);
        show(t);
    }

    // Polygon, point, x and y of every row; numbers as numbers (the display format of a typed
    // cell, "5,500", and of a read one, "5,5", differ).
    QList<QStringList> rows(int k) const {
        QList<QStringList> texts;
        for (int r = 1; r < grid(k).Rows(); ++r) {
            QStringList cells = row(k, r).mid(0, 4);
            for (QString& cell : cells) {
                if (const auto number = vb::parseNumber(cell)) {
                    cell = QString::number(*number);
                }
            }
            texts << cells;
        }
        return texts;
    }
    // The points as the user sees them: x and y with the points of the same polygon (a run of
    // rows with the same polygon text) together.
    static QStringList polygons(const QList<QStringList>& rows) {
        QStringList out;
        QString run;
        QStringList points;
        for (const QStringList& r : rows) {
            if (!r[0].isEmpty() && r[0] != run && !points.isEmpty()) {
                out << points.join(QLatin1Char(' '));
                points.clear();
            }
            if (!r[0].isEmpty()) {
                run = r[0];
            }
            points << QStringLiteral("(%1;%2)").arg(r[2], r[3]);
        }
        out << points.join(QLatin1Char(' '));
        return out;
    }

    QList<QStringList> shownAfterSave;
};

TEST_F(SavedAsShown, every_row_operation_of_the_polygon_tabs_is_saved_and_read_back_as_shown) {
    // Three polygons of three points; x rises within each polygon.
    const auto fill = [&](int k) {
        controls::MSFlexGrid& g = grid(k);
        g.Rows(10);
        for (int p = 0; p < 3; ++p) {
            for (int i = 0; i < 3; ++i) {
                const int r = 1 + 3 * p + i;
                g.TextMatrix(r, 0, QString::number(p));
                g.TextMatrix(r, 1, QString::number(i));
                g.TextMatrix(r, xCol, QString::number(10 * i + p));
                g.TextMatrix(r, yCol, QString::number(30 - 10 * p + i));
            }
        }
    };
    const struct Operation {
        const char* name;
        std::function<void(const PolygonTab&)> apply;
    } operations[] = {
        {"points 1 and 2 of polygon 0 removed",
         [&](const PolygonTab& t) {
             removeRow(t.grid, 2);
             removeRow(t.grid, 2);
         }},
        {"a point inserted into the middle of a polygon",
         [&](const PolygonTab& t) {
             insertRow(t.grid, 3);
             type(t.grid, 3, xCol, QStringLiteral("5,5"));
             type(t.grid, 3, yCol, QStringLiteral("20,5"));
         }},
        {"every point of the middle polygon removed",
         [&](const PolygonTab& t) {
             for (int i = 0; i < 4; ++i) {
                 removeRow(t.grid, 2);
             }
         }},
        {"a new polygon appended",
         [&](const PolygonTab& t) {
             appendRow(t.grid);
             const int last = grid(t.grid).Rows() - 1;
             type(t.grid, last, polygonCol, QStringLiteral("9"));
             type(t.grid, last, xCol, QStringLiteral("1"));
             type(t.grid, last, yCol, QStringLiteral("2"));
         }},
        {"a polygon split by a number typed into its middle",
         [&](const PolygonTab& t) { type(t.grid, 3, polygonCol, QStringLiteral("7")); }},
    };
    for (const PolygonTab& t : polygonTabs) {
        SCOPED_TRACE(t.name);
        loadNamed();
        show(t);
        fill(t.grid);
        clickCell(t.grid, 1, xCol);
        std::int32_t id = 1;
        for (const Operation& op : operations) {
            SCOPED_TRACE(op.name);
            op.apply(t);
            const QStringList shown = polygons(rows(t.grid));
            saveAndReopen(t, id);
            // The save keeps every point in its polygon, and what it stored reads back whole.
            EXPECT_EQ(polygons(shownAfterSave), shown);
            EXPECT_EQ(rows(t.grid), shownAfterSave);
        }
        cnn().execute("DELETE FROM E1");
    }
}

TEST_F(SavedAsShown, a_layer_boundary_whose_x_does_not_increase_is_refused_with_its_point) {
    const struct {
        const char* name;
        QList<QStringList> points; // polygon, point, x, y
        const char* refusal;
    } cases[] = {
        {"a ground line that runs back",
         {{"0", "0", "30", "30"},
          {"0", "1", "10", "20"},
          {"0", "2", "30", "30"},
          {"0", "3", "70", "30"}},
         "Schichtpolygone, Polygon 0, Punkt 1:\nDie x-Koordinate muss größer als die des "
         "vorigen Punktes sein!"},
        {"a vertical step in a boundary",
         {{"0", "0", "0", "30"},
          {"0", "1", "50", "30"},
          {"1", "0", "0", "10"},
          {"1", "1", "20", "10"},
          {"1", "2", "20", "15"}},
         "Schichtpolygone, Polygon 1, Punkt 2:\nDie x-Koordinate muss größer als die des "
         "vorigen Punktes sein!"},
        {"each polygon from left to right",
         {{"0", "0", "0", "30"},
          {"0", "1", "50", "30"},
          {"1", "0", "-10", "10"},
          {"1", "1", "60", "10"}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadNamed();
        showTab(3);
        for (int r = 0; r < c.points.size(); ++r) {
            if (r >= 2) {
                appendRow(layerBoundaries);
            }
            for (int col = 0; col < 4; ++col) {
                if (!c.points[r][col].isEmpty() && (col >= xCol || r >= 2)) {
                    type(layerBoundaries, r + 1, col, c.points[r][col]);
                }
            }
        }
        std::int32_t id = 1;
        if (c.refusal != nullptr) {
            prompts->answer(ui::vbOK);
            EXPECT_FALSE(form->OK(id));
            EXPECT_EQ(prompts->last().text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(prompts->last().style, ui::vbOKOnly | ui::vbExclamation);
            EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM E4").toLong(), 0);
        } else {
            EXPECT_TRUE(form->OK(id));
            EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM E4").toLong(), c.points.size());
            cnn().execute("DELETE FROM E1");
            cnn().execute("DELETE FROM E4");
        }
    }
}

TEST_F(SavedAsShown, the_corners_of_a_centre_grid_are_saved_in_the_order_they_were_typed) {
    // Corners 2, 3, 4, 1: what "Zeile einfügen" above the first corner gives.
    loadNamed();
    showTab(11);
    const QStringList corners{"2", "3", "4", "1"};
    for (int r = 1; r <= corners.size(); ++r) {
        if (r > 1) {
            appendRow(circleCentres);
        }
        type(circleCentres, r, 1, QString::number(r * 2));
        type(circleCentres, r, 2, QStringLiteral("30"));
        type(circleCentres, r, 3, corners[r - 1]);
        type(circleCentres, r, 4, QStringLiteral("10"));
        type(circleCentres, r, 5, QStringLiteral("20"));
    }
    std::int32_t id = 1;
    ASSERT_TRUE(form->OK(id));
    auto rs = cnn().query("SELECT Z8 FROM E12 WHERE ID=1 ORDER BY MPKTNR");
    QStringList stored;
    for (; !rs.isEOF(); rs.MoveNext()) {
        stored << rs.value(0).toString();
    }
    EXPECT_EQ(stored, corners);
}

TEST_F(SavedAsShown, a_text_in_a_number_column_without_limits_refuses_the_save_on_its_cell) {
    // The force of an element has no limits, so its cell takes any text; the save would store
    // Null for it.
    loadNamed();
    showTab(7, form->tab0.chkZ4);
    constexpr int force = 6;
    type(elements, 1, force, QStringLiteral("viel"));
    EXPECT_EQ(grid(elements).TextMatrix(1, force), "viel");
    showTab(0);
    std::int32_t id = 1;
    prompts->answer(ui::vbOK);
    EXPECT_FALSE(form->OK(id));
    EXPECT_EQ(prompts->last().text,
              "E9, Zeile 1, Spalte SHHH:\nEingegeber Wert ist kein gültiges Zahlenformat!");
    EXPECT_EQ(form->SSTab->Tab(), 7);
    EXPECT_EQ(grid(elements).Row(), 1);
    EXPECT_EQ(grid(elements).Col(), force);
    EXPECT_EQ(cnn().scalar("SELECT COUNT(*) FROM E1").toLong(), 0);

    type(elements, 1, force, QStringLiteral("12,5"));
    ASSERT_TRUE(form->OK(id));
    EXPECT_EQ(cnn().scalar("SELECT SHHH FROM E9 WHERE ID=1").toDouble(), 12.5);
}

class PartialLoad : public SavedAsShown {
protected:
    std::int32_t store(const data::DataSet& set) {
        const std::int32_t id = data::writeDataSet(cnn(), set);
        data::makeCurrent(cnn(), id);
        return id;
    }
    input::mdiEINGABE& open(std::int32_t id) {
        input::mdiEINGABE& f = load();
        form->OEFFNEN(id);
        return f;
    }
};

TEST_F(PartialLoad, the_negative_pore_pressures_are_read_after_the_layer_numbers) {
    // A failing read of NA2 ends the load: Z5 (before it) is read, Z11 (after NA3) is not.
    const std::int32_t id = store(samples::homogeneousEmbankment());
    cnn().execute("UPDATE E2 SET Z5=1, Z11=1");
    cnn().execute("ALTER TABLE E2 RENAME COLUMN NA2 TO NAX");
    prompts->answer(ui::vbOK);
    input::mdiEINGABE& f = open(id);
    EXPECT_EQ(prompts->last().title, "Datenfehler");
    EXPECT_EQ(f.tab0.chkZ5->Value(), 1);
    EXPECT_EQ(f.tab0.chkZ11->Value(), 0);
}

TEST_F(PartialLoad, the_codes_of_an_element_are_decoded_together_key_by_key) {
    // Two elements; the code h/K of element 1 is no number: the load stops there, after type
    // and h/K of element 0, its force direction, and the type of element 1.
    data::DataSet set = samples::homogeneousEmbankment();
    set.E9.resize(2);
    for (int e = 0; e < 2; ++e) {
        set.E9[std::size_t(e)].NR = static_cast<std::int16_t>(e);
        set.E9[std::size_t(e)].X4 = 0.0f;
        set.E9[std::size_t(e)].X9 = 5.0f;
        set.E9[std::size_t(e)].KZS = schema::E9::KZS::Anchor;
        set.E9[std::size_t(e)].PAS = schema::E9::PAS::Tangential;
    }
    const std::int32_t id = store(set);
    cnn().execute("UPDATE E9 SET KENSPS='x' WHERE NR=1");
    prompts->answer(ui::vbOK);
    input::mdiEINGABE& f = open(id);
    ASSERT_EQ(prompts->recorded().size(), 1u);
    EXPECT_EQ(prompts->last().title, "Datei/Öffnen");
    const controls::MSFlexGrid& elements = *f.grid(input::flx::elements).msgFLX;
    ASSERT_EQ(elements.Rows(), 3);
    EXPECT_EQ(elements.TextMatrix(1, 5), "A");
    EXPECT_EQ(elements.TextMatrix(1, 10), "T");
    EXPECT_EQ(elements.TextMatrix(2, 5), "A");
    EXPECT_EQ(elements.TextMatrix(2, 10), "");
}

} // namespace
