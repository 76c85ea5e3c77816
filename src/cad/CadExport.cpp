#include "cad/CadExport.h"

#include "cad/clsAGRAFIK.h"
#include "cad/frmACAD.h"
#include "data/ProjectContext.h"
#include "pages/Page.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Error.h"
#include "platform/vb/FileError.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace cad {

std::unique_ptr<drawing::Drawing> cadDrawing(pages::ExportDocument& document, bool BOGR,
                                             std::shared_ptr<drawing::PictureStore> settings) {
    auto* target = dynamic_cast<ExportDocument*>(&document);
    if (target == nullptr) {
        return nullptr;
    }
    auto g = std::make_unique<clsAGRAFIK>(std::move(settings));
    // The picture number names the layer, so it comes before the document.
    g->setEIDOBJEKT(11);
    g->setEBOGRENZEN(BOGR);
    g->setEOBJEKT(&target->drawing);
    return g;
}

QString suggestedFileName(const QString& dataSetName) {
    QString name = dataSetName.trimmed();
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || c == u'"' || c == u'\'' ||
            c.category() == QChar::Other_Control) {
            c = u'_';
        }
    }
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) {
        name = QStringLiteral("Zeichnung");
    }
    return name + QStringLiteral(".dxf");
}

ExportContext programContext() {
    ExportContext context;
    context.projectFolder = [] {
        const data::ProjectContext& project = data::projectContext();
        return QDir(project.PROJEKTSPFAD()).filePath(project.PROJEKT());
    };
    context.language = [] { return data::projectContext().SPRACHE(); };
    context.openFile = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return context;
}

void writePageDrawing(pages::Page& page, bool BOGR, const QString& path,
                      const std::function<void()>& drawn) {
    ExportDocument document;
    // The coordinate system the page draws in (y downwards), kept in the drawing, not active.
    document.drawing.addUcs({"Karnolt", {0.0, 0.0}, {1.0, 0.0}, {0.0, -1.0}});
    // The page shows its own box when its drawing fails; what was drawn is written.
    page.SEITEA(document, BOGR);
    if (drawn) {
        drawn();
    }
    ui::pumpEvents();
    CadDocument& drawing = document.drawing;
    // Upright: y grows upwards in the file, the sheet lies below the x axis.
    drawing.mirrorAboutXAxis();
    drawing.setLimits({0.0, 0.0}, {297.0, -297.0});
    drawing.writeDxf(path);
}

QString exportDrawing(pages::Page& page, bool BOGR, const QString& dataSetName,
                      const ExportContext& context) {
    const bool english = context.language && context.language() == 1;
    ui::StepRunner run(
        ui::ErrorBoxStyle::german(QStringLiteral("AutoCAD-Export"), ui::PrefixForm::Numbered));
    // A step that failed ends the export after its one box, whatever the answer there: nothing
    // that follows could make up for it.
    const auto succeeds = [&run](auto&& step) {
        const int before = run.errorCount();
        return run.step(step) && run.errorCount() == before;
    };

    // The folder GRAFIK of the project, made when missing.
    QString folder;
    if (!succeeds([&] {
            const QString project = context.projectFolder ? context.projectFolder() : QString();
            folder = QDir(project).filePath(QStringLiteral("GRAFIK"));
            if (!QDir().mkpath(folder)) {
                throw vb::FileError(
                    vb::PathNotFound, folder,
                    {QStringLiteral("The folder %1 cannot be made").arg(folder),
                     QStringLiteral("Der Ordner %1 kann nicht angelegt werden").arg(folder)},
                    vb::reasonForNumber(vb::PathNotFound));
            }
        })) {
        return {};
    }

    ui::FileRequest request;
    request.title = QStringLiteral("AutoCAD Export");
    request.folder = folder;
    request.filter =
        english ? QStringLiteral("Drawings (*.dxf)") : QStringLiteral("Zeichnungen (*.dxf)");
    request.defaultName = suggestedFileName(dataSetName);
    const std::optional<QString> chosen = ui::prompts().ShowSave(request);
    if (!chosen || chosen->isEmpty()) {
        return {};
    }
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".dxf");
    }
    if (QFileInfo(path).isRelative()) {
        path = QDir(folder).filePath(path);
    }
    // A name with quotes is refused: it would not survive the way back into the program that
    // opens the drawing.
    if (!succeeds([&] {
            if (QFileInfo(path).fileName().contains(u'"')) {
                vb::raise(vb::BadFileName);
            }
        })) {
        return {};
    }

    // The hourglass from here on: not over the save dialog.
    ui::BusyCursor busy;
    // The dialog's text while the drawing is written and opened.
    const auto opening = [english] {
        if (frmACAD* dialog = frmACAD::instance()) {
            dialog->EXPORTINFO(english ? QStringLiteral("Open AutoCAD.....")
                                       : QStringLiteral("AutoCAD wird geöffnet....."));
        }
    };
    if (!succeeds([&] { writePageDrawing(page, BOGR, path, opening); })) {
        return {};
    }
    const bool opened = context.openFile && context.openFile(path);
    if (!opened) {
        ui::prompts().MsgBox(
            english ? QStringLiteral("The drawing has been saved as %1.").arg(path)
                    : QStringLiteral("Die Zeichnung wurde als %1 gespeichert.").arg(path),
            ui::vbOKOnly | ui::vbInformation, QStringLiteral("AutoCAD-Export"));
    }
    ui::pumpEvents();
    return path;
}

} // namespace cad
