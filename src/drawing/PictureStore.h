#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace drawing {

// Columns of the picture settings G0 (one row per data set ID and picture number IDOBJEKT):
// the axis directions OX, OY (16-bit), the margins RL, RR, RO, RU in mm, the world window XMIN,
// XMAX, YMIN, YMAX, the scale ratio MYMX, the scales MX, MY (world units per mm, 0: computed)
// and the load scale MSP (32-bit floats).
enum class G0Column { OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX, MYMX, MX, MY, MSP };
QString columnName(G0Column column);

// A free text stored for a picture (G1, rows with KEN = 0).
struct StoredText {
    QString SA;          // font name
    std::int16_t SG = 0; // size in points
    bool SF = false;     // bold
    bool SU = false;     // underlined
    bool SK = false;     // italic
    std::int32_t FB = 0; // colour index 0 to 15
    float XP = 0.0f;     // anchor, world coordinates
    float YP = 0.0f;
    QString TXT;          // text with mark-up
    std::int16_t WI = 0;  // angle in degrees
    std::int16_t ARX = 0; // anchors
    std::int16_t ARY = 0;
};

// A free polyline stored for a picture (G2_1, rows with KEN = 0) with its points (G2_2, rows with
// KEN = "W"): the points by their number PKTNR, which should run from 0 without gaps.
struct StoredPolyline {
    QString TXT;                // label (mark-up allowed)
    std::int16_t LA = 0;        // line style
    std::int32_t FB = 0;        // colour index 0 to 15
    float LB = 0.0f;            // line width, mm
    std::int16_t PSTYP = 0;     // point symbol
    std::int16_t PSIT = 0;      // which points get the symbol
    std::int16_t PNR = 0;       // which points get their number
    std::int16_t LAGETEXT = 0;  // where the label stands
    std::int16_t LAGEPFEIL = 0; // arrowheads
    struct Point {
        std::int16_t PKTNR = 0;
        float PX = 0.0f; // world coordinates
        float PY = 0.0f;
    };
    std::vector<Point> points; // ascending by PKTNR
};

// A free circle or arc stored for a picture (G3, rows with KEN = 0).
struct StoredArc {
    float MPX = 0.0f; // centre, world coordinates
    float MPY = 0.0f;
    float R = 0.0f;   // radius, world units
    float AL1 = 0.0f; // start and end angle in degrees (an end of 0: the full circle)
    float AL2 = 0.0f;
    std::int16_t LA = 0;        // line style
    float LB = 0.0f;            // line width, mm
    std::int32_t FB = 0;        // colour index 0 to 15
    std::int16_t LAGEPFEIL = 0; // arrowheads and dots at the ends
};

// What the drawing object reads and writes of the database: the current data set, the picture
// settings G0 and the stored picture items. One implementation works on the working copy's
// connection (SqlPictureStore), another keeps everything in memory (tools and tests).
class PictureStore {
public:
    virtual ~PictureStore();

    // The ID of the current data set (the first of data::currentDataSets); 0 when there is none.
    virtual std::int32_t currentDataSet() = 0;

    // Reads the columns of the row (id, picture) into values, in order; a missing row or value
    // reads 0. On entry values hold the caller's current values, which the failure message
    // names. On failure the message "Wert <value> kann nicht aus der Spalte <column> der Tabelle
    // G0 eingelesen werden!" (title "Datenfehler", OK) is shown and false returned.
    virtual bool readG0(std::int32_t id, std::int16_t picture, std::span<const G0Column> columns,
                        std::span<double> values) = 0;

    // Whether the row (id, picture) exists with its window: a row whose XMIN, XMAX, YMIN or
    // YMAX is empty (its writing was cut off) counts as missing, so that the page writes its
    // defaults again. A query that fails answers true, so that nothing is written over a row
    // that could not be looked at.
    virtual bool hasG0(std::int32_t id, std::int16_t picture) = 0;
    // Whether the data set has a row of any picture with its window (failure: true).
    virtual bool hasAnyG0(std::int32_t id) = 0;

    // Writes one value into the row (id, picture), adding the row when there is none; a value
    // that the row holds already is not written again. On failure the message "Wert <value>
    // kann nicht in die Spalte <column> der Tabelle G0 gespeichert werden!" (title
    // "Datenfehler", OK) and false. While a batch is open a store may keep the value until the
    // batch ends, and show a failure then.
    virtual bool writeG0(std::int32_t id, std::int16_t picture, G0Column column, double value) = 0;

    // The picture's stored texts with the running numbers 1 to n, n being the number of its
    // texts; a number without a row gives an empty text. Raises on a database failure.
    virtual std::vector<StoredText> readTexts(std::int32_t id, std::int16_t picture) = 0;
    // The picture's stored polylines and arcs, numbered like the texts.
    virtual std::vector<StoredPolyline> readPolylines(std::int32_t id, std::int16_t picture) = 0;
    virtual std::vector<StoredArc> readArcs(std::int32_t id, std::int16_t picture) = 0;

    // The writes made while a batch is open are committed together when the outermost batch
    // ends (SettingsBatch): one commit for a page's loading, a drawing or a print, and none when
    // nothing changed. Stores without a database have nothing to commit.
    virtual void beginBatch() {}
    virtual void endBatch() {}

protected:
    // The two messages of the table-access layer, shown through the prompt service.
    static void reportReadFailure(G0Column column, double value);
    static void reportWriteFailure(G0Column column, double value);
};

// The settings written while it lives are committed together, once, when it ends: so a run
// that is cut off leaves every settings row as it was before or as it is after, never a row
// with some of its values. commit() ends it and raises when the commit fails; a batch that
// was not ended commits when it goes (a failure is logged): what was drawn keeps its settings.
class SettingsBatch {
public:
    explicit SettingsBatch(std::shared_ptr<PictureStore> store);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

    void commit();

private:
    std::shared_ptr<PictureStore> store_;
};

} // namespace drawing
