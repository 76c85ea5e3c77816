#pragma once

// Fresh copies of the template databases in a temporary folder, opened through the database
// layer as the program opens them.

#include "platform/db/Connection.h"
#include "samples/Templates.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace schematest {

class TemplateTest : public ::testing::Test {
protected:
    // The copy of template `name` ("ZAB", "ARCHIV", "VORGABE", "PROFILE"), made and opened at
    // the first use.
    db::Connection& database(const QString& name) {
        auto& connection = connections_[name];
        if (!connection) {
            const QString path = dir.filePath(name + QStringLiteral(".mdb"));
            samples::copyTemplate(name + QStringLiteral(".mdb"), path);
            connection = db::Connection::open(path);
        }
        return *connection;
    }

    QTemporaryDir dir;

private:
    std::map<QString, std::shared_ptr<db::Connection>> connections_;
};

} // namespace schematest
