// One document for every sheet of a print command, each sheet in its own orientation; a sheet
// that is dropped leaves nothing.
#include "pages/PrintJob.h"

#include "platform/draw/DrawingSurface.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The print options of a PDF file.
draw::PrinterOptions pdfOptions(const QString& pdf) {
    draw::PrinterOptions options;
    options.outputFile = pdf;
    return options;
}

// The sizes of the pages of a PDF in points, as pdfinfo reports them ("842 x 595").
QStringList pageSizes(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "99", pdf});
    process.waitForFinished(30000);
    QStringList sizes;
    const QRegularExpression line(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))"));
    auto matches = line.globalMatch(QString::fromLocal8Bit(process.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        sizes << QStringLiteral("%1 x %2")
                     .arg(qRound(match.captured(1).toDouble()))
                     .arg(qRound(match.captured(2).toDouble()));
    }
    return sizes;
}

TEST(PrintJob, writes_every_sheet_ended_in_order_each_in_its_orientation) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    {
        pages::PrintJob job(pdfOptions(pdf));
        for (bool landscape : {true, false, false, true}) {
            draw::DrawingSurface& sheet = job.beginSheet(landscape);
            EXPECT_EQ(sheet.name(), "Printer");
            EXPECT_NEAR(sheet.scaleWidth(), landscape ? 297 : 210, 1e-9);
            sheet.line(10, 10, 100, 100);
            job.endSheet();
        }
        job.beginSheet(true).line(0, 0, 50, 50);
        job.killSheet(); // dropped: not in the document
        job.finish();
        EXPECT_EQ(job.sheets().size(), 4u);
    }
    EXPECT_EQ(pageSizes(pdf), (QStringList{"842 x 595", "595 x 842", "595 x 842", "842 x 595"}));
}

TEST(PrintJob, a_job_without_a_sheet_writes_nothing) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
    {
        pages::PrintJob job(pdfOptions(pdf));
        job.beginSheet(true).line(0, 0, 50, 50);
        job.killSheet();
        job.finish();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
