// The data sets of E1: the one selection (which rows, in which order), finding a data set by name,
// the ID of a new one and the save of a data set under its name.
#include "data/DataSets.h"

#include "data/DataSetSave.h"
#include "platform/db/Connection.h"
#include "platform/env/Files.h"
#include "support/DataSetFlags.h"
#include "support/Printers.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The program's own empty project database.
class DataSets : public ::testing::Test {
protected:
    DataSets() {
        path = dir.filePath(QStringLiteral("ZAB.mdb"));
        env::copyFile(qEnvironmentVariable("ZAB_PROGRAM_DIR") + QStringLiteral("/ZAB.mdb"), path,
                      true);
        cnn = db::Connection::open(path);
    }

    // A row of E1; a Null name when `name` is null.
    void add(std::int32_t id, const char* name, bool current) {
        cnn->execute(QStringLiteral("INSERT INTO E1 (ID,KEN,AKT) VALUES (?,?,?)"),
                     {vb::Variant(id),
                      name != nullptr ? vb::Variant(QString::fromUtf8(name)) : vb::Variant::null(),
                      vb::Variant(current)});
    }
    // "ID name" per entry; a Null name shows as <Null>.
    static QStringList shown(const std::vector<data::DataSetEntry>& sets) {
        QStringList out;
        for (const data::DataSetEntry& set : sets) {
            out << QStringLiteral("%1 %2").arg(set.id).arg(set.nameIsNull ? QStringLiteral("<Null>")
                                                                          : set.name);
        }
        return out;
    }
    QStringList rows() { return dataSetFlags(*cnn); }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<db::Connection> cnn;
};

TEST_F(DataSets, come_by_name_then_id_and_leave_out_ids_of_0_and_below) {
    // Names compare without regard to case and umlauts; a missing name comes first, the empty
    // one next; data sets of the same name follow their IDs, whatever order they were saved in.
    add(9, "B", true);
    add(4, "b", true);
    add(2, "Ärger", true);
    add(3, "arm", true);
    add(7, "", true);
    add(5, nullptr, true);
    add(8, "b", true);
    add(6, "C", false);
    add(0, "A", true);  // the placeholder
    add(-1, "A", true); // no data set either
    using List = std::function<std::vector<data::DataSetEntry>(db::Connection&)>;
    const struct {
        const char* name;
        List list;
        QStringList expected;
    } cases[] = {
        {"current ones",
         data::currentDataSets,
         {"5 <Null>", "7 ", "2 Ärger", "3 arm", "4 b", "8 b", "9 B"}},
        {"all", data::dataSets, {"5 <Null>", "7 ", "2 Ärger", "3 arm", "4 b", "8 b", "9 B", "6 C"}},
        {"listed ones (those without a name too)",
         data::listedDataSets,
         {"5 <Null>", "7 ", "2 Ärger", "3 arm", "4 b", "8 b", "9 B", "6 C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.list(*cnn)), c.expected);
    }
    EXPECT_EQ(data::currentDataSet(*cnn), 5);

    // The placeholder alone is no current data set.
    cnn->execute(QStringLiteral("UPDATE E1 SET AKT=(ID<=0)"));
    EXPECT_TRUE(data::currentDataSets(*cnn).empty());
    EXPECT_EQ(data::currentDataSet(*cnn), 0);
}

TEST_F(DataSets, are_found_by_name_at_their_lowest_id_and_new_ones_get_the_highest_plus_one) {
    EXPECT_EQ(data::nextDataSetId(*cnn), 1); // an empty database
    add(-3, "Hang", false);
    add(0, "Vorlage", false);
    EXPECT_EQ(data::nextDataSetId(*cnn), 1); // never an ID that no list shows
    add(6, "Damm", false);
    add(4, "damm", false);
    add(2, nullptr, false);
    EXPECT_EQ(data::nextDataSetId(*cnn), 7);

    const struct {
        const char* name;
        std::optional<std::int32_t> id;
    } lookups[] = {{"DAMM", 4},
                   {"Hang", std::nullopt},
                   {"Vorlage", std::nullopt},
                   {"", std::nullopt},
                   {"Dam", std::nullopt}};
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(data::dataSetNamed(*cnn, QString::fromUtf8(l.name)), l.id);
    }
    const struct {
        std::int32_t id;
        bool known;
    } ids[] = {{4, true}, {2, true}, {0, false}, {-3, false}, {5, false}};
    for (const auto& i : ids) {
        EXPECT_EQ(data::hasDataSet(*cnn, i.id), i.known) << i.id;
    }
}

TEST_F(DataSets, a_save_is_undone_unless_committed_and_its_commit_unmarks_every_other_by_id) {
    add(4, "Damm", false);
    add(5, nullptr, true);
    add(6, "Damm", true);
    add(7, "Hang", true);
    const auto writeE1 = [&](std::int32_t id, const char* name) {
        add(id, name, true); // what the input form writes first
    };
    {
        data::DataSetSave save(*cnn, QStringLiteral("damm"));
        ASSERT_EQ(save.existing(), 4);
        EXPECT_EQ(save.id(), 4);
        save.replaceExisting();
        writeE1(save.id(), "damm");
        // The input could not be written in full: nothing of the save stays.
    }
    EXPECT_EQ(rows(), (QStringList{"4 Damm -", "5  *", "6 Damm *", "7 Hang *"}));
    {
        data::DataSetSave save(*cnn, QStringLiteral("damm"));
        save.replaceExisting();
        writeE1(save.id(), "damm");
        save.commit();
    }
    // By name, the namesake 6 and the unnamed 5 would stay current.
    EXPECT_EQ(rows(), (QStringList{"4 damm *", "5  -", "6 Damm -", "7 Hang -"}));
    {
        data::DataSetSave save(*cnn, QStringLiteral("Neu"));
        EXPECT_FALSE(save.existing());
        EXPECT_EQ(save.id(), 8);
        save.replaceExisting(); // nothing to replace
        writeE1(save.id(), "Neu");
        save.commit();
    }
    EXPECT_EQ(rows(), (QStringList{"4 damm -", "5  -", "6 Damm -", "7 Hang -", "8 Neu *"}));
}

} // namespace
