// A form with a grid, its overlay text box and combo box and its header picture, shown offscreen,
// and a grid editor on them.
#pragma once

#include "grid/clsFLX.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MSFlexGrid.h"
#include "platform/controls/TextBox.h"
#include "platform/draw/PictureBox.h"
#include "platform/vb/NumberLocale.h"
#include "platform/vb/Units.h"
#include "support/Printers.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace gridtest {

inline const vb::NumberLocale german{QLatin1Char(','), QStringLiteral("de")};
inline const vb::NumberLocale english{QLatin1Char('.'), QStringLiteral("en")};

// One grid on a form; the editor is attached by attach() (EFLX, ETXT, EPIC, ECBO).
class EditorOnForm : public ::testing::Test {
protected:
    explicit EditorOnForm(int cols = 5) {
        form.resize(900, 400);
        grid = new controls::MSFlexGrid(QStringLiteral("msgFLX"), &form);
        grid->Move(300, 300, 9000, 3000); // twips: 600 x 200 pixels
        grid->Cols(cols);
        textBox = new controls::TextBox(QStringLiteral("txtFLX"), &form);
        comboBox = new controls::ComboBox(QStringLiteral("cboFLX"), &form);
        picture = new draw::PictureBox(&form, 1500, 300);
        form.show();
        QApplication::processEvents();
    }

    void attach() {
        flx.EFLX(*grid);
        flx.ETXT(*textBox);
        flx.EPIC(*picture);
        flx.ECBO(*comboBox);
    }

    // The texts of one column from the first data row down.
    QStringList column(int col) const {
        QStringList texts;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            texts << grid->TextMatrix(r, col);
        }
        return texts;
    }
    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < grid->Cols(); ++c) {
            texts << grid->TextMatrix(r, c);
        }
        return texts;
    }
    void fillColumn(int col, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) {
            grid->TextMatrix(grid->FixedRows() + i, col, texts[i]);
        }
    }
    // Selects from (row, col) to (rowSel, colSel).
    void select(int row, int col, int rowSel, int colSel) {
        grid->Row(row);
        grid->Col(col);
        grid->RowSel(rowSel);
        grid->ColSel(colSel);
    }

    // Every prompt the editor shows; a test queues the answers it expects.
    ScriptedPrompts prompts;
    QWidget form;
    controls::MSFlexGrid* grid = nullptr;
    controls::TextBox* textBox = nullptr;
    controls::ComboBox* comboBox = nullptr;
    draw::PictureBox* picture = nullptr;
    ::grid::clsFLX flx;
};

} // namespace gridtest
