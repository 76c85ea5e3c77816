#pragma once

// Where the parts of a soil column go: the layer rectangles, the level labels on the left and
// the descriptions on the right spread so that none overlaps the next, the texts themselves and
// the footnotes. A pure computation in world coordinates, in 32-bit floats as the column is
// drawn; clsPROFIL draws what it lists.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace profiles {

// A soil layer of a borehole (a row of E2 in the soil-profile database).
struct Layer {
    float TUKS = 0.0f;   // depth of the lower boundary below the head, m
    QString HPTB1;       // main soil code
    QString HPTB2;       // second main soil code
    QString NEBB;        // secondary parts
    QString RUND;        // roundness code
    QString ZUST;        // state
    QString FARBE;       // RAL code of the natural colour
    QString BEMS;        // remark
    std::int16_t BS = 0; // footnote code
};

// What the column takes of the picture settings (G0 of the picture drawn into).
struct PictureValues {
    float XMIN = 0.0f;
    float XMAX = 0.0f;
    float MX = 0.0f; // world units per sheet mm across
    float MY = 0.0f; // world units per sheet mm up and down
    std::int16_t OY = 0;
    // Depth runs towards smaller world y when the picture's y axis points up (OY 1).
    std::int16_t depthSign() const { return OY == 1 ? -1 : 1; }
};

// The column's own values and the switches of PROFIL.
struct ColumnOptions {
    float x0 = 0.0f;   // world x of the column's left edge
    float EYB = 0.0f;  // world y of the head
    float EH = 0.0f;   // level of the head, m
    bool ETAV = false; // depths below the head instead of levels
    bool EOPTH = false;
    std::int16_t SG = 8;     // font size, points; the line pitch is 0.4 SG mm
    std::int16_t BUV = 0;    // footnote numbers and list
    std::int16_t BEMV = 0;   // remark lines
    std::int16_t BFV = 0;    // colour-name lines
    bool ARV = false;        // descriptions one line above the middle of their slot
    std::int16_t BOKOT = 0;  // 0: head marker and level labels
    std::int16_t BOBKEN = 0; // 0: descriptions
    QStringList ELBU;        // footnote texts
};

// A text at a world point, anchored at its top-left corner.
struct PlacedText {
    float x = 0.0f;
    float y = 0.0f;
    QString text;
};

struct LayerPlace {
    float top = 0.0f;    // world y of the upper boundary
    float bottom = 0.0f; // world y of the lower boundary
    float t = 0.0f;      // world y of the level label and the left leader's end
    float d = 0.0f;      // world y of the right leader's end, the bottom of the description slot
    QString label;       // depth or level of the lower boundary
    PlacedText description;
    std::vector<PlacedText> lines; // colour name and remark, one line pitch apart
    QString roundness;             // "kantig", "gerundet" or empty
    QString state;                 // the state code drawn, or empty
};

struct ColumnPlace {
    float W = 0.0f;     // line pitch, sheet mm
    float pitch = 0.0f; // one line pitch down the sheet, in world y
    float x0 = 0.0f;
    float x1 = 0.0f;   // the column is 5 mm wide
    QString axisLabel; // "z" or "NN"
    QString headValue; // "0.00" or the head's level
    std::vector<LayerPlace> layers;
    std::vector<PlacedText> footnotes;
    // False when a position is not a finite number: nothing of the column is drawn.
    bool finite = true;
};

ColumnPlace layoutColumn(const std::vector<Layer>& layers, const ColumnOptions& options,
                         const PictureValues& picture);

// The description: "HPTB1, HPTB2, NEBB, ZUST" of the parts given, in parentheses when BS is not
// 0, with the number BS after it when BUV is 1 (not for BS 5).
QString descriptionText(const Layer& layer, std::int16_t BUV);
// "kantig" for "ka* ", "ka", "ka' "; "gerundet" for "ge' ", "ge", "ge* "; else empty.
QString roundnessWord(const QString& RUND);
// The first of "lo", "md", "di", "sd", "br", "we", "st", "ha", "fe" found in ZUST, or empty.
QString stateCode(const QString& ZUST);

} // namespace profiles
