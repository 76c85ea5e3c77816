// A file written beside its target: held while it is written, so that another writer of the
// same target leaves it alone; placed whole; gone when it was not placed.
#include "platform/db/FileBeside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeBesideTest(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readBesideTest(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileBeside, held_while_written_placed_whole_and_gone_when_not_placed) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("o.dxf"));
    writeBesideTest(target, "old");
    {
        db::FileBeside file(target);
        EXPECT_EQ(QFileInfo(file.path()).dir(), QDir(dir.path()));
        EXPECT_TRUE(db::FileBeside::isTemporaryOf(QFileInfo(file.path()).fileName(),
                                                  QStringLiteral("o.dxf")));
        writeBesideTest(file.path(), "new");
        {
            // A second writer of the same target meanwhile: the first one's file stays.
            const db::FileBeside second(target);
            EXPECT_NE(second.path(), file.path());
        }
        EXPECT_EQ(readBesideTest(file.path()), "new");
        EXPECT_EQ(readBesideTest(target), "old");
        file.place();
    }
    EXPECT_EQ(readBesideTest(target), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"o.dxf"});

    // A writer that fails before it is placed removes its file; the target stays.
    {
        const db::FileBeside file(target);
        writeBesideTest(file.path(), "cut");
    }
    EXPECT_EQ(readBesideTest(target), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"o.dxf"});
}

} // namespace
