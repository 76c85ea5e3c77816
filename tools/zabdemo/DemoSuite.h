#pragma once

#include <QString>

namespace demo {

// The folders of a demo installation below one suite folder.
struct DemoSuite {
    QString suite;          // <suite>
    QString programFolder;  // <suite>/ZAB, with the templates beside the program
    QString configFolder;   // <suite>/config, the XDG_CONFIG_HOME the demo runs with
    QString databaseFolder; // <suite>/DATEN: ARCHIV.mdb, VORGABE.mdb
    QString projectsFolder; // <suite>/PROJEKTE
    QString project;        // name of the demo project below projectsFolder

    static DemoSuite at(const QString& suite);
    QString projectFolder() const;
};

// Lays out everything around the program folder. Existing databases are kept, so the demo
// project's data sets survive a new build; a database of an older layout than its template is
// put aside (as <name>_ALT.mdb) and made anew. A new project database gets the four sample
// data sets (embankment, cutting, prism, Monte Carlo) and a PROFILE.mdb with the borehole of
// the cutting. The current user's ADMIN row is (re)written to point at the demo project.
void install(const DemoSuite& suite);

} // namespace demo
