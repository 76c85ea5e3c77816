#include "shell/ShellTexts.h"

namespace shell {

const std::array<MenuItemText, 33> menuItemTexts{{
    {"mnuDATEI", "", "&Datei", "&File", 0, true, true},
    {"mnuNEU", "mnuDATEI", "&Neu", "&New", 11, true, false},
    {"mnuOEFFNEN", "mnuDATEI", "&Öffnen", "&Open", 12, true, false},
    {"mnuAUSWAHL", "mnuDATEI", "&Auswahl", "&Select", 13, true, false},
    {"mnuTRENN0", "mnuDATEI", "-", "", 0, true, false},
    {"mnuEXPIMP", "mnuDATEI", "&Export-Import", "", 14, true, false},
    {"mnuEXPINF", "mnuDATEI", "Export-&Inf.system", "", 0, false, false},
    {"mnuLOESCHEN", "mnuDATEI", "&Löschen", "&Delete", 16, true, false},
    {"mnuSCHLIESSEN", "mnuDATEI", "&Schließen", "&Done", 17, true, false},
    {"mnuTRENN1", "mnuDATEI", "-", "", 0, true, false},
    {"mnuSPEICHERN", "mnuDATEI", "&Speichern", "&Save", 18, true, false},
    {"mnuBEENDEN", "mnuDATEI", "&Beenden", "&Quit", 19, true, false},
    {"mnuAUSWERTEN", "", "&Auswerten", "&Evaluate", 20, true, true},
    {"mnuEINGABEGRAFIK", "mnuAUSWERTEN", "&Eingabegrafik", "&Graphics of Input Data", 21, false,
     false},
    {"mnuBERECHNEN", "mnuAUSWERTEN", "&Berechnen", "&Calculate", 22, true, false},
    {"mnuMBERECHNEN", "mnuAUSWERTEN", "&MBerechnen", "Calculate &Multiple", 23, false, false},
    {"mnuFBERECHNEN", "mnuAUSWERTEN", "&FBerechnen", "Calculate &Next", 24, false, false},
    {"mnuNEUBERECHNEN", "mnuAUSWERTEN", "&Neuberechnen", "Calculate &First", 25, true, false},
    {"mnuEXTRAS", "", "E&xtras", "Tools", 30, true, true},
    {"mnuVVORGABEN", "mnuEXTRAS", "&Vorgaben", "Preset Data", 30, false, false},
    {"mnuVEVORGABEN", "mnuEXTRAS", "&Elektronikvorgaben", "Preset Electronic Data", 32, false,
     false},
    {"mnuTRENN2", "mnuEXTRAS", "-", "", 0, true, false},
    {"mnuWERKZEUGE", "mnuEXTRAS", "&Werkzeuge", "Grafic Tools", 33, false, true},
    {"mnuTEXT", "mnuWERKZEUGE", "&Text", "Text", 30, true, false},
    {"mnuPOLYGON", "mnuWERKZEUGE", "&Polygon", "Polygon", 30, true, false},
    {"mnuKREIS", "mnuWERKZEUGE", "&Kreisbogen", "Circle", 30, true, false},
    {"mnuKOMPRIMIEREN", "mnuEXTRAS", "&Komprimieren", "Compact Database", 34, true, false},
    {"mnuFRAGEZEICHEN", "", "&?", "", 0, true, true},
    {"mnuHILFE", "mnuFRAGEZEICHEN", "&Hilfe", "Help", 0, true, false},
    {"mnuREADME", "mnuFRAGEZEICHEN", "&ReadMe", "", 42, true, false},
    {"mnuHINWEISE", "mnuFRAGEZEICHEN", "Hin&weise", "", 43, true, false},
    {"mnuTRENN4", "mnuFRAGEZEICHEN", "-", "", 0, true, false},
    {"mnuINFO", "mnuFRAGEZEICHEN", "&Info", "", 44, true, false},
}};

const std::array<PanelText, 15> panelTexts{{
    {"Projektspfad\\", "", "", ""},
    {"Projekt", "", "", ""},
    {"/", "", "", ""},
    {"Programm", "", "", ""},
    {"/", "", "", ""},
    {"Datensatz", "", "", ""},
    {"", "", "", ""},
    {"OK", "Eingabedaten speichern", "", "Save input-data"},
    {"Abbrechen", "Eingabedaten verwerfen", "Cancel", "Discard input-data"},
    {"Anzeigen", "Ausgabeseite anzeigen", "Show", "Show another page"},
    {"Drucken", "Ausgabeseite drucken", "Print", "Print loaded pages"},
    {"Kopie", "Bildschirmkopie speichern", "Copy", "Save Screenshot"},
    {"Word", "Ausgabeseite in ein Word-Dokument übertragen", "", "Send current page to word"},
    {"AutoCAD", "Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "",
     "Send current page to AutoCAD"},
    {"Schließen", "Zurück zum Startbildschirm", "Close", "Back to the front window"},
}};

QString shortenedFolderText(const QString& folder) {
    constexpr qsizetype limit = 20;
    QString s = folder;
    if (s.size() > limit) {
        // The first cut drops one character, every further cut everything before the next
        // separator from the third character on; without a separator left the cutting stops.
        qsizetype from = 1; // zero-based start of the next cut
        while (s.size() > limit) {
            s = s.mid(from);
            const qsizetype next = s.indexOf(QLatin1Char('/'), 2);
            if (next < 0) {
                break;
            }
            from = next;
        }
        s = QStringLiteral(" ... ") + s;
    }
    return s + QLatin1Char('/');
}

int languageCode(const QString& isoLanguage) {
    return isoLanguage == QLatin1String("en") ? 1 : 3;
}

} // namespace shell
