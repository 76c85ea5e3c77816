// zab_fault_child OPERATION ROOT: runs one operation of the program on the files below ROOT
// (see FaultLayout.h) and kills itself with SIGKILL once the operation has begun: before the
// n-th write of a database file, n from the environment variable ZAB_FAULT_AT, or T
// microseconds after the operation began, T from ZAB_FAULT_AFTER_US (never when missing or 0),
// or the moment the file named by ZAB_FAULT_WHEN_EXISTS comes into being.
// Prints "armed" when the operation begins and, when it was not killed, "writes=N micros=T":
// the writes it counted and the time it took.
//
// A write is every change of a database file that goes through the engine's file layer: a
// write, a truncation, a sync, a removal.
#include "FaultLayout.h"
#include "data/DataSetTransfer.h"
#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/ProjectDatabase.h"
#include "engine/clsBERECHNEN.h"
#include "pages/PageFrame.h"
#include "pages/PageHost.h"
#include "pages/PageRegistry.h"
#include "pages/PrintJob.h"
#include "platform/db/Connection.h"
#include "platform/env/Environment.h"
#include "platform/ui/PromptService.h"
#include "shell/ShellSession.h"
#include "support/ShimVfs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

// Answers the interrupted-run question and the compaction offer as told, every other box with
// its first button; every box goes to stderr.
class Answers : public ui::ConsolePromptService {
public:
    explicit Answers(int yesNo) : yesNo_(yesNo) {}

protected:
    int showMessage(const QString& prompt, int style, const QString& title) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(prompt));
        return ui::buttonsOf(style) == ui::vbYesNo ? yesNo_ : ui::firstAnswer(style);
    }

private:
    int yesNo_;
};

} // namespace

int main(int argc, char* argv[]) {
    // The pages need widgets; every other operation runs without them.
    const bool pagesPrinted = argc > 1 && std::strcmp(argv[1], "print") == 0;
    if (pagesPrinted) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::unique_ptr<QCoreApplication> app = pagesPrinted
                                                ? std::make_unique<QApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: zab_fault_child OPERATION ROOT\n");
        return 2;
    }
    const QString operation = arguments[1];
    const faults::Layout layout{arguments[2]};

    // Every database file of the process goes through the counting layer.
    shimvfs::install(true);
    const long killAt = qEnvironmentVariableIntValue(faults::killAtVariable);
    const long killAfter = qEnvironmentVariableIntValue(faults::killAfterVariable);
    const QByteArray killWhen = qgetenv(faults::killWhenVariable);
    long writes = 0;
    bool armed = false;
    const shimvfs::ScopedHook count([&](shimvfs::Op, const QString&) {
        if (armed && ++writes == killAt) {
            ::kill(::getpid(), SIGKILL);
        }
    });
    QElapsedTimer timer;
    const auto arm = [&] {
        std::printf("armed\n");
        std::fflush(stdout);
        timer.start();
        armed = true;
        if (killAfter > 0) {
            std::thread([killAfter] {
                std::this_thread::sleep_for(std::chrono::microseconds(killAfter));
                ::kill(::getpid(), SIGKILL);
            }).detach();
        }
        if (!killWhen.isEmpty()) {
            // Looked for without a pause, so that the kill comes before the operation's next
            // step.
            std::thread([killWhen] {
                while (::access(killWhen.constData(), F_OK) != 0) {
                }
                ::kill(::getpid(), SIGKILL);
            }).detach();
        }
    };

    env::ScopedProgramFolder program(layout.programFolder());
    env::ScopedUserName user(faults::userName);
    env::ScopedUserLocale locale({QStringLiteral("de"), QStringLiteral(",")});
    Answers answers(operation == faults::nameOf(faults::Operation::StartNo) ? ui::vbNo : ui::vbYes);
    ui::ScopedPromptService prompts(answers);

    using faults::Operation;
    if (operation.startsWith(QLatin1String("start-"))) {
        arm();
        shell::ShellSession session;
        session.start();
    } else if (operation == faults::nameOf(Operation::Save) ||
               operation == faults::nameOf(Operation::Compact)) {
        shell::ShellSession session;
        session.start(); // the working copy of the interrupted run is kept (Yes)
        arm();
        if (operation == faults::nameOf(Operation::Save)) {
            session.save();
        } else {
            session.compact();
        }
    } else if (operation == faults::nameOf(Operation::Export)) {
        const auto source = db::Connection::open(layout.exportSource());
        const auto target =
            data::openProjectDatabase(layout.project(), data::LayoutRule::EveryTable);
        const auto id = data::dataSetNamed(*source, faults::exportedDataSet);
        arm();
        data::KOPIEREN(*source, {id.value_or(0)}, *target);
    } else if (operation == faults::nameOf(Operation::Calculate)) {
        data::SimpleProjectContext context;
        context.workingCopy = db::Connection::open(layout.workingCopy());
        context.workingCopyPath = layout.workingCopy();
        data::ScopedProjectContext scope(context);
        arm();
        engine::clsBERECHNEN run(nullptr, 1);
        run.BERECHNUNG();
    } else if (operation == faults::nameOf(Operation::Print)) {
        // Input graphics and the print command on every page it loaded.
        data::SimpleProjectContext context;
        context.workingCopy = db::Connection::open(layout.workingCopy());
        context.workingCopyPath = layout.workingCopy();
        data::ScopedProjectContext scope(context);
        arm();
        pages::HeadlessHost host;
        pages::PageRegistry registry(host);
        registry.load(pages::PageKind::ESEITE1);
        pages::PrintJob job;
        for (pages::PageFrame* page : registry.loadedPages()) {
            page->DRUCKEN(job);
        }
        job.finish();
    } else {
        std::fprintf(stderr, "zab_fault_child: unknown operation %s\n", qPrintable(operation));
        return 2;
    }
    std::printf("writes=%ld micros=%lld\n", writes, timer.nsecsElapsed() / 1000);
    return 0;
}
