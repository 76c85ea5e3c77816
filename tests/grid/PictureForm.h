// The form of the picture programs: a grid with its overlay controls and its header picture in
// the colour of the fixed cells, and a grid editor attached to them.
#pragma once

#include "grid/EditorEvents.h"
#include "grid/clsFLX.h"
#include "platform/controls/OleColor.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace gridtest {

struct PictureForm {
    // The grid's place in twips.
    PictureForm(const QString& title, int width, int height, int gridWidth, int gridHeight) {
        form.setWindowTitle(title);
        form.resize(width, height);
        grid = new controls::MSFlexGrid(QStringLiteral("msgFLX"), &form);
        grid->Move(150, 150, gridWidth, gridHeight);
        textBox = new controls::TextBox(QStringLiteral("txtFLX"), &form);
        comboBox = new controls::ComboBox(QStringLiteral("cboFLX"), &form);
        picture = new draw::PictureBox(&form);
        picture->surface().setBackColor(
            controls::toQColor(controls::vbButtonFace, form.palette()).rgb());
        flx.EFLX(*grid);
        flx.ETXT(*textBox);
        flx.EPIC(*picture);
        flx.ECBO(*comboBox);
    }

    // Shows the form with its headings and, once it is painted, saves a picture of it to
    // `path`; returns the program's exit code.
    int showAndSave(QApplication& app, const QString& path) {
        grid::forwardEditorEvents(flx);
        form.show();
        flx.BESCHRIFTEN();
        QTimer::singleShot(300, &form, [&] { app.exit(form.grab().save(path) ? 0 : 1); });
        return app.exec();
    }

    QWidget form;
    controls::MSFlexGrid* grid = nullptr;
    controls::TextBox* textBox = nullptr;
    controls::ComboBox* comboBox = nullptr;
    draw::PictureBox* picture = nullptr;
    grid::clsFLX flx;
};

} // namespace gridtest
