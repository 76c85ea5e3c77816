// What a new table-access object is bound to, and the choice of its database.
#include "DataFixture.h"
#include "data/clsDATEN.h"

#include <QDir>
#include <QFile>

namespace {

using data::clsDATEN;
using ConnectionChoice = datatest::DataTest;

// A second database with one distinguishable data set; its E1 is also a profile list.
std::shared_ptr<db::Connection> otherDatabase(const QString& path, const char* name) {
    db::createDatabase(path, QStringLiteral("CREATE TABLE E1 (ID INT32, KEN TEXT COLLATE NOCASE, "
                                            "AKT BOOLEAN); INSERT INTO E1 VALUES (4, '%1', 1);")
                                 .arg(QString::fromUtf8(name)));
    return db::Connection::open(path);
}

TEST_F(ConnectionChoice, a_new_object_addresses_e1_of_the_current_data_set_in_the_working_copy) {
    {
        clsDATEN table;
        EXPECT_EQ(table.connection(), context.workingCopy);
        EXPECT_EQ(table.ETABELLE(), QStringLiteral("E1"));
        EXPECT_EQ(table.ESPID(), QStringLiteral("ID"));
        EXPECT_EQ(table.ESPIDW(), 7);
        EXPECT_EQ(table.ESPK1(), QString());
        table.ESPK1W(QStringLiteral("W"));
        EXPECT_EQ(table.ESPK1W(), QStringLiteral("W"));
    }
    execute("UPDATE E1 SET AKT=0");
    EXPECT_EQ(clsDATEN().ESPIDW(), 0);
}

TEST_F(ConnectionChoice, a_working_copy_without_e1_shows_the_creation_error) {
    execute("DROP TABLE E1");
    prompts->answer(ui::vbOK);
    clsDATEN table;
    EXPECT_EQ(table.ESPIDW(), 0);
    EXPECT_EQ(prompts->last().title, QStringLiteral("Datenfehler"));
    EXPECT_EQ(prompts->last().style, ui::vbOKCancel | ui::vbExclamation);
    EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Error: -2147217900\n")));
}

TEST_F(ConnectionChoice, ebov_selects_the_defaults_database_except_in_development_mode) {
    context.defaults = otherDatabase(dir.filePath(QStringLiteral("VORGABE.mdb")), "Vorgabe");
    clsDATEN table;
    table.EBOV(true);
    EXPECT_EQ(table.connection(), context.defaults);
    std::vector<QString> names;
    table.LKEN(names);
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("Vorgabe")});
    table.EBOV(false);
    EXPECT_EQ(table.connection(), context.workingCopy);

    context.developmentMode = true;
    table.EBOV(true);
    EXPECT_EQ(table.connection(), context.workingCopy);
}

TEST_F(ConnectionChoice, emdb_opens_a_database_of_the_project_folder_when_it_exists) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(context.project));
    const QString projectFolder = dir.filePath(context.project);
    clsDATEN table;

    // Missing: no message, the object stays on the working copy.
    bool found = true;
    table.EMDB(QStringLiteral("PROFILE"), found);
    EXPECT_FALSE(found);
    EXPECT_EQ(table.EMDB(), QStringLiteral("PROFILE"));
    EXPECT_EQ(table.connection(), context.workingCopy);

    // Present (in another letter case): the object reads it with an empty ID column.
    otherDatabase(projectFolder + QStringLiteral("/profile.MDB"), "B1");
    table.EMDB(QStringLiteral("PROFILE"), found);
    EXPECT_TRUE(found);
    table.ESPID("");
    std::int32_t first = -1, last = -1, count = -1;
    table.INDEXL(first, last, count, {"ID"});
    EXPECT_EQ(count, 1);
    EXPECT_EQ(first, 4);
}

TEST_F(ConnectionChoice, emdb_keeps_the_previous_database_when_the_file_does_not_open) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(context.project));
    QFile file(dir.filePath(context.project + QStringLiteral("/PROFILE.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database, but long enough to be read as a header of one: ............");
    file.close();

    clsDATEN table;
    for (const int answer : {ui::vbOK, ui::vbCancel}) {
        SCOPED_TRACE(answer);
        prompts->answer(answer);
        bool found = true;
        table.EMDB(QStringLiteral("PROFILE"), found);
        EXPECT_FALSE(found);
        EXPECT_EQ(table.connection(), context.workingCopy);
        EXPECT_EQ(prompts->last().title, QStringLiteral("Datenzugriff - Datenbank PROFILE"));
        EXPECT_TRUE(prompts->last().text.startsWith(QStringLiteral("VB-Error: ")));
    }
    std::int16_t value = -1;
    EXPECT_TRUE(table.DTVI("ID", value));
    EXPECT_EQ(value, 7);
}

TEST_F(ConnectionChoice, typed_text_keys_are_compared_as_values_not_as_sql) {
    clsDATEN table;
    table.ETABELLE("G2_2");
    table.ESPK1("KEN");
    for (const char* typed : {"O'Brien", "x' OR '1'='1"}) {
        SCOPED_TRACE(typed);
        table.ESPK1W(QString::fromUtf8(typed));
        ASSERT_TRUE(table.DVTS("PX", 1.5f, {{"IDOBJEKT", 1}}));
        float value = 0;
        ASSERT_TRUE(table.DTVS("PX", value, {{"IDOBJEKT", 1}}));
        EXPECT_EQ(value, 1.5f);
        std::int16_t first = -1, last = -1, count = -1;
        table.Index(first, last, count, {"IDOBJEKT"});
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(rows("SELECT KEN FROM G2_2 ORDER BY rowid"), "'O'Brien'; 'x' OR '1'='1'");
}

} // namespace
