// Input page 1 of a data set in a window of its own with the digitising input installed, and a
// data set with something in every grid: five construction elements of different kinds, three
// loads with their magnitudes, a net of four nodes and two triangles, two prisms.
#pragma once

#include "data/DataSet.h"
#include "digitise/DigitisingInput.h"
#include "digitise/frmDIGIT.h"
#include "pages/PagesFixture.h"
#include "pages/mdiESEITE1.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/SSTab.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QTest>

namespace digitisetest {

inline data::DataSet everyGrid() {
    data::DataSet set = samples::layeredCutting();
    set.E2.Z3 = 1;
    set.E2.Z4 = 1;
    using schema::E9::KZS;
    set.E9.clear();
    const KZS kinds[] = {KZS::Dowel, KZS::Reinforcement, KZS::Anchor, KZS::Dowel, KZS::Anchor};
    for (std::int16_t i = 0; i < 5; ++i) {
        schema::row::E9 e;
        e.NR = i;
        e.X4 = 10.0f + i;
        e.Y4 = 5.0f;
        e.X9 = 12.0f + i;
        e.Y9 = 3.0f;
        e.KZS = kinds[i];
        e.SHHH = 100.0f * (i + 1);
        set.E9.push_back(e);
    }
    set.E8_1.clear();
    set.E8_2.clear();
    for (std::int16_t i = 0; i < 3; ++i) {
        set.E8_1.push_back({i, 20.0f + 5 * i, 10.0f, 24.0f + 5 * i, 10.0f});
        set.E8_2.push_back(
            {i, schema::E8_2::TYPNR::PermanentVertical, 10.0f * (i + 1), 10.0f * (i + 1)});
        set.E8_2.push_back(
            {i, schema::E8_2::TYPNR::NonPermanentVertical, 1.0f * (i + 1), 2.0f * (i + 1)});
    }
    set.E6 = {{0, 0, 0, 1}, {1, 10, 0, 2}, {2, 10, 10, 3}, {3, 0, 10, 4}};
    set.E7 = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 0, 0}, {1, 1, 2}, {1, 2, 3}};
    return set;
}

// The rows of a table of the data set as text, "a|b|c" per row in key order.
inline QStringList tableRows(db::Connection& connection, const QString& sql) {
    QStringList rows;
    for (db::Recordset rs = connection.query(sql); !rs.isEOF(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vb::Variant v = rs.value(i);
            values << (v.isNull() ? QStringLiteral("-") : vb::CStr(v));
        }
        rows << values.join('|');
    }
    return rows;
}

class Digitising : public ::testing::Test {
protected:
    // A window still open goes with its page.
    ~Digitising() override { delete input->window(); }

    // Input page 1 of the data set, shown.
    pages::mdiESEITE1* loadPage(const data::DataSet& set) {
        project.add(set);
        pagestest::standInsExcept(registry, chain, {pages::PageKind::ESEITE1});
        page = static_cast<pages::mdiESEITE1*>(registry.load(pages::PageKind::ESEITE1));
        if (page != nullptr) {
            registry.show(*page);
        }
        return page;
    }
    // A double click on the cross-section opens the window.
    digitise::frmDIGIT* open() {
        QTest::mouseDClick(page->crossSection(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        return input->window();
    }
    digitise::frmDIGIT* open(const data::DataSet& set) {
        if (loadPage(set) == nullptr) {
            return nullptr;
        }
        return open();
    }
    // The mouse on the cross-section at mm of its box, as the user moves and clicks it.
    QPoint at(double xMm, double yMm) const {
        return QPoint(int(std::lround(xMm * units::screenPixelsPerMm)),
                      int(std::lround(yMm * units::screenPixelsPerMm)));
    }
    void click(double xMm, double yMm) {
        QTest::mouseClick(page->crossSection(), Qt::LeftButton, Qt::NoModifier, at(xMm, yMm));
    }
    QStringList rows(const QString& sql) { return tableRows(project.connection(), sql); }
    // The project's picture folder, made if missing.
    QString pictureFolder() {
        const QString folder = project.context().projectsFolder + "/HANG01/GRAFIK";
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    // A plain picture of one colour in the picture folder.
    void savePicture(const QString& name, QColor colour) {
        QImage picture(50, 50, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(pictureFolder() + "/" + name));
    }
    // "Zeile entfernen" on data row `row` of the grid on `tab`.
    static void removeRow(digitise::frmDIGIT& w, int tab, int row) {
        w.SSTab().Tab(tab);
        w.msgFLX(tab - 1).Row(row);
        w.cmdW(tab - 1).click();
    }

    vb::ScopedNumberLocale german{QLocale(QLocale::German, QLocale::Germany)};
    ScriptedPrompts prompts;
    fixtures::CalculatedProject project;
    pagestest::WindowHost host;
    pages::PageRegistry registry{host};
    std::shared_ptr<digitise::DigitisingInput> input =
        digitise::DigitisingInput::install(registry, nullptr);
    std::vector<pages::PageKind> chain;
    pages::mdiESEITE1* page = nullptr;
};

} // namespace digitisetest
