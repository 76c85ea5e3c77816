#include "zabhelp/HelpPictures.h"

#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/env/Files.h"
#include "platform/env/Settings.h"
#include "platform/ui/ScriptedPromptService.h"
#include "platform/vb/Error.h"
#include "shell/FolderList.h"
#include "shell/frmEXPIMP.h"
#include "shell/frmINFO.h"
#include "shell/frmMAIN.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>

namespace zabhelp {

namespace {

struct SampleDataSet {
    const char* name;
    const char* comment;
};

// The data sets of the two sample projects, as a slope engineer would name them.
const SampleDataSet currentProject[] = {
    {"Damm", "Homogener Damm, Böschung 1:2"},
    {"Einschnitt", "Einschnitt 1:1,5 in Schluff, Sand und Ton, mit Grundwasser"},
    {"Monte Carlo", "Damm mit streuender Kohäsion und Reibung"},
    {"Prisma", "Prismatische Gleitfläche in weicher Schicht"},
};
const SampleDataSet otherProject[] = {
    {"Hang Nord", "Hanganschnitt, Endzustand mit Drainage"},
    {"Hang Süd", "Hanganschnitt, Bauzustand"},
};

void writeDataSets(const QString& database, const SampleDataSet* first, const SampleDataSet* end) {
    const auto connection = db::Connection::open(database);
    int id = 0;
    for (const SampleDataSet* set = first; set != end; ++set) {
        ++id;
        connection->execute(QStringLiteral("INSERT INTO E1 (ID,KEN,KOM,AKT) VALUES (?,?,?,?)"),
                            {vb::Variant(id), vb::Variant(QString::fromUtf8(set->name)),
                             vb::Variant(QString::fromUtf8(set->comment)), vb::Variant(id == 1)});
    }
}

} // namespace

QString drawPictures(const QString& templates, const QString& folder) {
    QTemporaryDir temporary(QDir::temp().filePath(QStringLiteral("Talvero-XXXXXX")));
    const QString root = temporary.path();
    const QString program = env::joinPath(root, QStringLiteral("ZAB"));
    const QString databases = env::joinPath(root, QStringLiteral("DATEN"));
    const QString projects = env::joinPath(root, QStringLiteral("PROJEKTE"));
    const QString current = env::joinPath(projects, QStringLiteral("BEISPIEL"));
    const QString other = env::joinPath(projects, QStringLiteral("NORDHANG"));
    const auto fromTemplate = [&](const QString& name, const QString& toFolder) {
        env::createFolders(toFolder);
        env::copyFile(env::joinPath(templates, name), env::joinPath(toFolder, name));
    };

    env::ScopedSettingsFolder settings(env::joinPath(root, QStringLiteral("config")));
    env::ScopedUserName user(QStringLiteral("meier"));
    env::ScopedUserLocale locale({QStringLiteral("de"), QStringLiteral(",")});
    env::ScopedProgramFolder programFolder(program);
    QStringList failures;
    ui::ScriptedPromptService prompts([&](const QString& prompt) { failures << prompt; });
    ui::ScopedPromptService promptScope(prompts);
    try {
        fromTemplate(QStringLiteral("ZAB.mdb"), program);
        fromTemplate(QStringLiteral("ARCHIV.mdb"), databases);
        fromTemplate(QStringLiteral("VORGABE.mdb"), databases);
        fromTemplate(QStringLiteral("ZAB.mdb"), current);
        fromTemplate(QStringLiteral("ZAB.mdb"), other);
        env::SaveSetting(QStringLiteral("Karnolt"), QStringLiteral("Extras"),
                         QStringLiteral("Datenbankpfad"), databases);
        db::Connection::open(env::joinPath(databases, QStringLiteral("ARCHIV.mdb")))
            ->execute(QStringLiteral("INSERT INTO ADMIN (BENUTZER,PROG,PROJEKTSPFAD,PROJEKT,"
                                     "BEARBEITER) VALUES ('MEIER','Karnolt',?,'BEISPIEL','Meier')"),
                      {vb::Variant(projects)});
        writeDataSets(env::joinPath(current, QStringLiteral("ZAB.mdb")), std::begin(currentProject),
                      std::end(currentProject));
        writeDataSets(env::joinPath(other, QStringLiteral("ZAB.mdb")), std::begin(otherProject),
                      std::end(otherProject));
    } catch (const vb::RuntimeError& error) {
        return QStringLiteral("the sample installation: ") + error.error().english;
    }

    const auto save = [&](QWidget& widget, const QString& name) {
        widget.show();
        QApplication::processEvents();
        if (!widget.grab().save(QDir(folder).filePath(name))) {
            failures << QStringLiteral("cannot write ") + name;
        }
    };
    std::function<void(QDialog&)> onModal;
    shell::frmMAIN window({}, {.showModal = [&](QDialog& dialog) { onModal(dialog); }});
    // The start page is laid out once, for the size the window has when it starts.
    window.resize(900, 600);
    if (!window.MDIForm_Load()) {
        return QStringLiteral("the sample installation did not start: ") + failures.join(' ');
    }
    save(window, QStringLiteral("hauptfenster.png"));
    onModal = [&](QDialog& dialog) {
        save(dialog, QStringLiteral("auswahl.png"));
        dialog.reject();
    };
    window.mnuAUSWAHL_Click();
    onModal = [&](QDialog& dialog) {
        static_cast<shell::frmEXPIMP&>(dialog).dirEXP()->setPath(other);
        save(dialog, QStringLiteral("expimp.png"));
        dialog.reject();
    };
    window.mnuEXPIMP_Click();
    {
        shell::frmINFO info(window.session().SPRACHE(), window.startPage(), &window);
        save(info, QStringLiteral("info.png"));
    }
    window.session().setModified(false);
    window.mnuBEENDEN_Click();
    return failures.join('\n');
}

} // namespace zabhelp
