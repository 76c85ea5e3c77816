#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace db {
class Connection;
}

namespace data {

// What the main window settles at start-up and every other part of the program reads for the
// whole run: the shared connections, the current project and the user's language settings.
// The main window implements it; the libraries below the shell reach it through
// projectContext(), so that they never depend on the shell.
class ProjectContext {
public:
    virtual ~ProjectContext() = default;

    // The working copy of the project database. The object stays the same for the whole run
    // (a compaction reopens it in place), so holders may keep it.
    virtual std::shared_ptr<db::Connection> cnnX() const = 0;
    // The defaults database VORGABE.mdb; null when it is not open (development mode).
    virtual std::shared_ptr<db::Connection> cnnX_V() const = 0;

    // The current project (its folder name) and the folder that holds the project folders.
    virtual QString PROJEKT() const = 0;
    virtual QString PROJEKTSPFAD() const = 0;
    // The engineer in charge.
    virtual QString BEARBEITER() const = 0;
    // Language code: 1 English, 3 German.
    virtual std::int16_t SPRACHE() const = 0;
    // The decimal separator of the user's locale.
    virtual QString DEZIMALPUNKT() const = 0;
    // The path of the working copy.
    virtual QString XMDBPFAD() const = 0;
    // True when the program runs from a source tree: there is no defaults database, and the
    // working copy stands in for it.
    virtual bool isDevelopmentMode() const = 0;
};

// A project context of plain values, for tests, tools and the headless calculation runner.
class SimpleProjectContext : public ProjectContext {
public:
    std::shared_ptr<db::Connection> workingCopy;
    std::shared_ptr<db::Connection> defaults;
    QString project;
    QString projectsFolder;
    QString editor;
    std::int16_t language = 3;
    QString decimalSeparator = QStringLiteral(",");
    QString workingCopyPath;
    bool developmentMode = false;

    std::shared_ptr<db::Connection> cnnX() const override { return workingCopy; }
    std::shared_ptr<db::Connection> cnnX_V() const override { return defaults; }
    QString PROJEKT() const override { return project; }
    QString PROJEKTSPFAD() const override { return projectsFolder; }
    QString BEARBEITER() const override { return editor; }
    std::int16_t SPRACHE() const override { return language; }
    QString DEZIMALPUNKT() const override { return decimalSeparator; }
    QString XMDBPFAD() const override { return workingCopyPath; }
    bool isDevelopmentMode() const override { return developmentMode; }
};

// The context in force: the installed one, or an empty context (no connections, empty texts)
// when none is installed.
ProjectContext& projectContext();
// Installs a context for the rest of the run (nullptr: back to the empty one); returns the
// previous one. The caller keeps the context alive while it is installed.
ProjectContext* setProjectContext(ProjectContext* context);

// Installs a context for the lifetime of the guard and then restores the previous one.
class ScopedProjectContext {
public:
    explicit ScopedProjectContext(ProjectContext& context);
    ~ScopedProjectContext();
    ScopedProjectContext(const ScopedProjectContext&) = delete;
    ScopedProjectContext& operator=(const ScopedProjectContext&) = delete;

private:
    ProjectContext* previous_;
};

} // namespace data
