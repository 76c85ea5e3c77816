// The option dialogs on a project of their own: a data set written into a fresh template
// database, the German locale, scripted prompts, a page that records what it is asked for, and
// a log of every column the dialogs write.
#pragma once

#include "dialogs/OptionWindow.h"
#include "drawing/SqlPictureStore.h"
#include "fixtures/CalculatedProject.h"
#include "pages/FrameTable.h"
#include "pages/Page.h"
#include "pages/PageHooks.h"
#include "pages/PageRegistry.h"
#include "platform/db/Connection.h"
#include "platform/vb/NumberLocale.h"
#include "samples/SampleDataSets.h"
#include "support/ScriptedPrompts.h"
#include "support/StandInPages.h"
#include "support/WindowClicks.h"

#include <QDir>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace dialogtest {

inline const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};

// A picture of the window for looking at, when asked for: ZAB_DIALOG_SHOTS=folder.
inline void shoot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("ZAB_DIALOG_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

// Every page kind but those listed is a stand-in page that loads at once.
inline void standInsBut(pages::PageRegistry& registry,
                        std::initializer_list<pages::PageKind> real) {
    for (const pages::FrameRow& row : pages::frameTable()) {
        if (std::find(real.begin(), real.end(), row.kind) == real.end()) {
            registry.setFactory(row.kind, [kind = row.kind](pages::PageRegistry& r) {
                return new pagestest::StandInPage(kind, r, 0);
            });
        }
    }
}

// A page as the dialogs see it: its row of the frame table, its window, and the pictures and
// page options it was asked for.
class RecordingPage : public pages::Page {
public:
    explicit RecordingPage(pages::PageKind kind) : frame_(pages::frameRow(kind)) {}
    const pages::FrameRow& frame() const override { return frame_; }
    QWidget* window() override { return &widget; }
    std::vector<int> pictures() const override { return {}; }
    void BILD(int picture, std::int16_t OBJ, float, float, pages::ExportDocument*) override {
        drawn.push_back(picture * 10 + OBJ);
    }
    void DRUCKEN(pages::PrintJob&) override {}
    void KONTEXT(bool HBOKF, bool HBOKFS, draw::VbColour FARBEMDI,
                 draw::VbColour FARBEPIC) override {
        applied.push_back({HBOKF, HBOKFS, FARBEMDI, FARBEPIC});
    }
    void SEITEA(pages::ExportDocument&, bool) override {}
    void Form_KeyDown(int, int) override {}

    QWidget widget;
    std::vector<int> drawn; // picture * 10 + target
    std::vector<pages::PageOptions> applied;

private:
    pages::FrameRow frame_;
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() : locale_(german) {
        id = project.add(samples::homogeneousEmbankment());
        store = std::make_shared<drawing::SqlPictureStore>(project.shared());
    }

    // Runs SQL with the data set's ID as its only parameter (when it has one).
    void sql(const QString& text) {
        if (text.contains(QLatin1Char('?'))) {
            project.connection().execute(text, {vb::Variant(id)});
        } else {
            project.connection().execute(text);
        }
    }
    // A stored value of the data set (G0 of a picture when `picture` is given).
    vb::Variant stored(const char* table, const char* column, int picture = 0) {
        QString text = QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                           .arg(QString::fromLatin1(column), QString::fromLatin1(table));
        if (picture != 0) {
            text += QStringLiteral(" AND IDOBJEKT = %1").arg(picture);
        }
        return project.connection().scalar(text, {vb::Variant(id)});
    }

    // From here on every column written into E10, A1 and G0 is logged, in order ("E10.BO0";
    // "A1+" for a row added).
    void logWrites() {
        auto& cnn = project.connection();
        cnn.execute(QStringLiteral(
            "CREATE TABLE WriteLog (N INTEGER PRIMARY KEY AUTOINCREMENT, COL TEXT)"));
        for (const char* table : {"E10", "A1", "G0"}) {
            const QString t = QString::fromLatin1(table);
            db::Recordset columns = cnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(t));
            for (; !columns.isEOF(); columns.MoveNext()) {
                const QString c = columns.value(QStringLiteral("name")).toString();
                if (c == QLatin1String("ID") || c == QLatin1String("IDOBJEKT")) {
                    continue;
                }
                cnn.execute(QStringLiteral("CREATE TRIGGER log_%1_%2 AFTER UPDATE OF %2 ON %1 "
                                           "BEGIN INSERT INTO WriteLog (COL) VALUES ('%1.%2'); "
                                           "END")
                                .arg(t, c));
            }
            cnn.execute(QStringLiteral("CREATE TRIGGER log_%1_new AFTER INSERT ON %1 BEGIN "
                                       "INSERT INTO WriteLog (COL) VALUES ('%1+'); END")
                            .arg(t));
        }
    }
    QStringList writes() {
        QStringList list;
        db::Recordset log =
            project.connection().query(QStringLiteral("SELECT COL FROM WriteLog ORDER BY N"));
        for (; !log.isEOF(); log.MoveNext()) {
            list << log.value(0).toString();
        }
        return list;
    }

    ScriptedPrompts prompts;

private:
    vb::ScopedNumberLocale locale_;

protected:
    fixtures::CalculatedProject project;
    std::int32_t id = 0;
    std::shared_ptr<drawing::PictureStore> store;
};

} // namespace dialogtest
