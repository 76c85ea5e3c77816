#include "platform/env/Settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace env;

namespace {

// Points $XDG_CONFIG_HOME at a fresh folder for the test.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
        : hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          previous_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~SettingsTest() override {
        if (hadConfigHome_) {
            qputenv("XDG_CONFIG_HOME", previous_);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    void writeIni(const QByteArray& text) {
        QDir(config.path()).mkpath(QStringLiteral("Karnolt"));
        QFile file(config.filePath(QStringLiteral("Karnolt/Karnolt.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir config;

private:
    bool hadConfigHome_;
    QByteArray previous_;
};

} // namespace

TEST_F(SettingsTest, RoundTripLandsInTheApplicationsIniFileUnderItsSection) {
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "");
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad", "/vorgabe"), "/vorgabe");

    SaveSetting("Karnolt", "Extras", "Datenbankpfad", "/srv/daten, alt");

    const QString file = config.filePath(QStringLiteral("Karnolt/Karnolt.ini"));
    EXPECT_EQ(settingsFile("Karnolt"), file);
    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Extras/Datenbankpfad")).toString(), "/srv/daten, alt");
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "/srv/daten, alt");
}

TEST_F(SettingsTest, EveryReadAsksTheFileAgain) {
    SaveSetting("Karnolt", "Extras", "Datenbankpfad", "/erst");
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "/erst");

    // The frame program changes the value while we run.
    writeIni("[Extras]\nDatenbankpfad=/danach/mit/laengerem/pfad\n");
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "/danach/mit/laengerem/pfad");

    // Another configuration folder is followed at once.
    QTemporaryDir other;
    qputenv("XDG_CONFIG_HOME", other.path().toLocal8Bit());
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "");
    {
        ScopedSettingsFolder folder(config.path());
        EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "/danach/mit/laengerem/pfad");
    }
}

TEST_F(SettingsTest, ReadsFilesWrittenByOtherProgramsLeniently) {
    writeIni("[extras]\nDATENBANKPFAD=/srv/a,b\n");
    // Section and key in another letter case; an unquoted comma is part of the value.
    EXPECT_EQ(GetSetting("Karnolt", "Extras", "Datenbankpfad"), "/srv/a,b");

    SaveSetting("Karnolt", "Extras", "Datenbankpfad", "/neu");
    QSettings stored(settingsFile("Karnolt"), QSettings::IniFormat);
    EXPECT_EQ(stored.allKeys(), QStringList{QStringLiteral("extras/DATENBANKPFAD")})
        << "the existing key is updated, not doubled";
    EXPECT_EQ(GetSetting("Karnolt", "EXTRAS", "datenbankpfad"), "/neu");
}
