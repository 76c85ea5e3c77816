// A drawing object that writes down what a picture routine asks of it, in world coordinates and
// with the pen and font in force, and then draws it as the real object does. Only the routine's
// own calls are written down: what a member calls inside itself (the hatching's strokes, the
// pen of a load area) is not.
#pragma once

#include "drawing/clsGRAFIK.h"

#include <QString>
#include <vector>

namespace pagestest {

// A pen setting as written down by LINIENEINSTELLUNGEN; the defaulted equality lets tests compare
// pens directly.
struct LoggedPen {
    std::int16_t style = 0;
    float width = 0;
    draw::VbColour colour = 0;
    bool operator==(const LoggedPen&) const = default;
};

struct LoggedFont {
    std::int16_t size = 0;
    draw::VbColour colour = 0;
};

// The arguments of one POLYGON call, together with the last pen written down before it.
struct LoggedPolygon {
    std::vector<float> x, y;
    std::int16_t PSIT = 0, PSTYP = 0;
    QString text;
    std::int16_t LAGETEXT = 0, LAGEPFEIL = 0;
    std::vector<std::int16_t> BOL; // empty: none given
    // BOL is written down only when given, and an empty span also leaves BOL empty, so this flag
    // tells whether it was given at all.
    bool withFlags = false;
    LoggedPen pen;
};

struct LoggedArc {
    float XM = 0, YM = 0, R = 0, AL1 = 0, AL2 = 0;
    LoggedPen pen;
};

// The font and pen are the last ones written down when TEXT was called, or defaults if none were.
struct LoggedText {
    float X = 0, Y = 0;
    QString text;
    std::int16_t KO = 0, AL = 0, ARX = 0, ARY = 0;
    LoggedFont font;
    LoggedPen pen;
};

// DH is taken as passed in, before the base call, which receives it by reference.
struct LoggedTriangle {
    float X = 0, Y = 0, DH = 0;
};

struct LoggedLoad {
    std::array<float, 2> X{}, Y{};
    geometry::LoadValues P{};
    std::int16_t IT = 0;
};

struct LoggedElement {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, SHHH = 0;
    std::int16_t TYP = 0, SY = 0;
};

struct LoggedHatching {
    float X1 = 0, Y1 = 0, H1 = 0, BE = 0;
    std::int16_t ANS = 0;
};

// Each override counts its nesting, writes its arguments down only at the outermost level, and
// always forwards to the base class.
class LoggingGrafik : public drawing::clsGRAFIK {
public:
    using clsGRAFIK::clsGRAFIK;

    std::vector<LoggedPen> pens;
    std::vector<LoggedFont> fonts;
    std::vector<LoggedPolygon> polygons;
    std::vector<LoggedArc> arcs;
    std::vector<LoggedText> texts;
    std::vector<LoggedTriangle> triangles;
    std::vector<LoggedLoad> loads;
    std::vector<LoggedElement> elements;
    std::vector<LoggedHatching> hatchings;
    // Counts every SKALEN call, nested ones included, and clearLog leaves it as it is.
    int skalen = 0;

    // Gives the last pen written down, not the one the base object holds, so a pen set inside a
    // member's own call is not seen here.
    LoggedPen pen() const { return pens.empty() ? LoggedPen{} : pens.back(); }
    LoggedFont font() const { return fonts.empty() ? LoggedFont{} : fonts.back(); }
    // skalen is not reset here.
    void clearLog() {
        pens.clear();
        fonts.clear();
        polygons.clear();
        arcs.clear();
        texts.clear();
        triangles.clear();
        loads.clear();
        elements.clear();
        hatchings.clear();
    }

    float LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE,
                              draw::VbColour FARBE) override {
        // The Depth object stays alive across the base call, so any overridden member the base
        // calls runs at depth 2 and is not written down.
        Depth d(depth_);
        if (d.outer()) {
            pens.push_back({LINIENART, LINIENBREITE, FARBE});
        }
        return clsGRAFIK::LINIENEINSTELLUNGEN(LINIENART, LINIENBREITE, FARBE);
    }
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                              bool UNTERSTRICHEN, bool KURSIV, draw::VbColour FARBE) override {
        Depth d(depth_);
        if (d.outer()) {
            fonts.push_back({SCHRIFTGROESSE, FARBE});
        }
        clsGRAFIK::SCHRIFTEINSTELLUNGEN(SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV,
                                        FARBE);
    }
    // No outer() check here, unlike the other members, but the Depth still marks what the base
    // call does as nested.
    void SKALEN(std::int16_t NR, std::optional<std::span<const float>> X,
                std::optional<std::span<const float>> Y) override {
        Depth d(depth_);
        ++skalen;
        clsGRAFIK::SKALEN(NR, X, Y);
    }
    void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT,
                 std::int16_t PSTYP, std::int16_t PNR, const QString& TEXT, std::int16_t LAGETEXT,
                 std::int16_t LAGEPFEIL, bool FARBEN,
                 std::optional<std::span<const std::int16_t>> BOL,
                 std::optional<geometry::WorldPoint> basePoint) override {
        Depth d(depth_);
        if (d.outer()) {
            // The spans are copied, since the caller's data need not outlive the call.
            LoggedPolygon p{{X.begin(), X.end()},
                            {Y.begin(), Y.end()},
                            PSIT,
                            PSTYP,
                            TEXT,
                            LAGETEXT,
                            LAGEPFEIL,
                            {},
                            bool(BOL),
                            pen()};
            if (BOL) {
                p.BOL.assign(BOL->begin(), BOL->end());
            }
            polygons.push_back(std::move(p));
        }
        clsGRAFIK::POLYGON(X, Y, PSIT, PSTYP, PNR, TEXT, LAGETEXT, LAGEPFEIL, FARBEN, BOL,
                           basePoint);
    }
    void TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL, std::int16_t ARX,
              std::int16_t ARY) override {
        Depth d(depth_);
        if (d.outer()) {
            texts.push_back({X, Y, TEXT, KO, AL, ARX, ARY, font(), pen()});
        }
        clsGRAFIK::TEXT(X, Y, TEXT, KO, AL, ARX, ARY);
    }
    // No Depth here: the copy goes to the non-const overload, which does its own counting, so a
    // call from the routine is still written down once.
    void TEXT(float X, float Y, const QString& TEXT, std::int16_t KO, std::int16_t AL,
              std::int16_t ARX, std::int16_t ARY) override {
        QString copy = TEXT;
        this->TEXT(X, Y, copy, KO, AL, ARX, ARY);
    }
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                           std::int16_t KO) override {
        Depth d(depth_);
        if (d.outer()) {
            hatchings.push_back({X1, Y1, H1, BE, ANS});
        }
        clsGRAFIK::GELAENDESCHRAFFUR(X1, Y1, H1, ANS, BE, KO);
    }
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                      std::int16_t VOLL) override {
        Depth d(depth_);
        if (d.outer()) {
            triangles.push_back({X, Y, DH});
        }
        clsGRAFIK::KOTENDREIECK(X, Y, DH, RIWI, GW, VOLL);
    }
    float KREIS(float XM, float YM, float R, float AL1, float AL2, std::int16_t LAGEPFEIL,
                bool BOKREISP, std::int16_t KO) override {
        Depth d(depth_);
        if (d.outer()) {
            arcs.push_back({XM, YM, R, AL1, AL2, pen()});
        }
        return clsGRAFIK::KREIS(XM, YM, R, AL1, AL2, LAGEPFEIL, BOKREISP, KO);
    }
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                      const geometry::LoadValues& P, std::int16_t IT) override {
        Depth d(depth_);
        if (d.outer()) {
            loads.push_back({X, Y, P, IT});
        }
        clsGRAFIK::LASTFLAECHEN(X, Y, P, IT);
    }
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP,
                      std::int16_t SY) override {
        Depth d(depth_);
        if (d.outer()) {
            elements.push_back({X1, Y1, X2, Y2, SHHH, TYP, SY});
        }
        clsGRAFIK::SCHNITTKRAFT(X1, Y1, X2, Y2, SHHH, TYP, SY);
    }

private:
    // Counts the nesting of members, so that only the outermost call is written down.
    class Depth {
    public:
        explicit Depth(int& depth) : depth_(depth) { ++depth_; }
        ~Depth() { --depth_; }
        // True only when no other overridden member of this object is in progress.
        bool outer() const { return depth_ == 1; }

    private:
        int& depth_;
    };
    // Shared by every member's Depth; zero whenever no member is running.
    int depth_ = 0;
};

} // namespace pagestest
