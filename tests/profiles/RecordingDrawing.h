// A drawing object that records what the profile drawer calls on it, with a plain mapping of
// world coordinates onto the sheet: x / MX to the right, y / MY down the sheet (up when OY is
// 1), the origin on both.
#pragma once

#include "drawing/MemoryPictureStore.h"
#include "drawing/clsGRAFIK.h"
#include "platform/vb/NumberLocale.h"

#include <QString>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace profilestest {

// The settings of picture 11 of a data set: the window 0 to 100 across, the scales and OY.
inline void storeSettings(drawing::MemoryPictureStore& store, std::int32_t id, double MX, double MY,
                          double OY) {
    using C = drawing::G0Column;
    // A window from 0 to 100 across for picture 11.
    store.set(id, 11, C::XMIN, 0);
    store.set(id, 11, C::XMAX, 100);
    store.set(id, 11, C::MX, MX);
    store.set(id, 11, C::MY, MY);
    store.set(id, 11, C::OY, OY);
}

// A decimal point, whatever the machine's locale.
inline vb::NumberLocale pointLocale() {
    // Only the decimal sign is set; the other fields keep their defaults.
    vb::NumberLocale l;
    l.decimal = QLatin1Char('.');
    return l;
}

// One record per drawing call, in the order the calls were made.
struct Call {
    QString member;       // "LINIE", "KREIS", "TEXT", "POLYGON", "PEN", "FONT", "SYMBOLE",
                          // "KOTENDREIECK"
    std::vector<float> v; // the numbers in the order of the member's arguments
    QString text;         // TEXT's text
    // Only LINIE sets it, and only when the line is filled.
    std::optional<draw::VbColour> fill; // LINIE's FB
};

class RecordingDrawing : public drawing::clsGRAFIK {
public:
    RecordingDrawing(std::shared_ptr<drawing::PictureStore> store, float MX, float MY,
                     std::int16_t OY, bool cad = false)
        : clsGRAFIK(std::move(store)), MX_(MX), MY_(MY), OY_(OY), cad_(cad) {
        // Picture 11 is the picture whose settings storeSettings writes.
        setEIDOBJEKT(11);
    }

    // Grows with every recorded call; tests clear it between steps.
    std::vector<Call> calls;

    // Returns copies of the matching calls, in recorded order.
    std::vector<Call> of(const QString& member) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.member == member) {
                out.push_back(c);
            }
        }
        return out;
    }

    // With MX 0.2, MY 0.1 and OY -1, world (10, 50) maps to (50, 500) mm. With OY 1, y is negated,
    // giving -500. It reports success every time.
    bool KOORDTRANS(float X, float Y, float& XP, float& YP) override {
        XP = X / MX_;
        YP = (OY_ == 1 ? -Y : Y) / MY_;
        return true;
    }
    // The inverse of KOORDTRANS. The last two arguments are ignored.
    bool KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t,
                       std::int16_t) override {
        X = XP * MX_;
        Y = (OY_ == 1 ? -YP : YP) * MY_;
        return true;
    }
    // Both overloads record the same fields, so a test cannot tell which one the drawer called.
    void TEXT(float X, float Y, QString& T, std::int16_t KO, std::int16_t AL, std::int16_t ARX,
              std::int16_t ARY) override {
        calls.push_back({"TEXT", {X, Y, float(KO), float(AL), float(ARX), float(ARY)}, T, {}});
    }
    void TEXT(float X, float Y, const QString& T, std::int16_t KO, std::int16_t AL,
              std::int16_t ARX, std::int16_t ARY) override {
        calls.push_back({"TEXT", {X, Y, float(KO), float(AL), float(ARX), float(ARY)}, T, {}});
    }
    // Records style, width and colour and returns 1 for every pen.
    float LINIENEINSTELLUNGEN(std::int16_t style, float width, draw::VbColour colour) override {
        calls.push_back({"PEN", {float(style), width, float(colour)}, {}, {}});
        return 1.0f;
    }
    void LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<draw::VbColour> FB,
               std::int16_t BOSK) override {
        calls.push_back({"LINIE", {XP1, YP1, XP2, YP2, float(BOSK)}, {}, FB});
    }
    void SCHRIFTEINSTELLUNGEN(const QString& name, std::int16_t size, bool bold, bool, bool,
                              draw::VbColour) override {
        calls.push_back({"FONT", {float(size), float(bold)}, name, {}});
    }
    // Flattens the points as X and Y pairs, with NAN where Y is shorter than X, and appends
    // LAGEPFEIL as the last number.
    void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t, std::int16_t,
                 std::int16_t, const QString&, std::int16_t, std::int16_t LAGEPFEIL, bool,
                 std::optional<std::span<const std::int16_t>>,
                 std::optional<geometry::WorldPoint>) override {
        Call c{"POLYGON", {}, {}, {}};
        for (std::size_t i = 0; i < X.size(); ++i) {
            c.v.push_back(X[i]);
            c.v.push_back(i < Y.size() ? Y[i] : NAN);
        }
        c.v.push_back(float(LAGEPFEIL));
        calls.push_back(c);
    }
    // Returns the end angle it was given.
    float KREIS(float XM, float YM, float R, float AL1, float AL2, std::int16_t, bool,
                std::int16_t KO) override {
        calls.push_back({"KREIS", {XM, YM, R, AL1, AL2, float(KO)}, {}, {}});
        return AL2;
    }
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                      std::int16_t VOLL) override {
        calls.push_back({"KOTENDREIECK", {X, Y, DH, RIWI, float(GW), float(VOLL)}, {}, {}});
    }
    // On the screen object the base SYMBOLE draws the symbol through the overridden members, whose
    // calls are recorded before this one. In CAD mode only the record is kept.
    void SYMBOLE(float XP, float YP, std::int16_t PSTYP, float GROESSE) override {
        if (!cad_) {
            clsGRAFIK::SYMBOLE(XP, YP, PSTYP, GROESSE);
        }
        calls.push_back({"SYMBOLE", {XP, YP, float(PSTYP), GROESSE}, {}, {}});
    }

private:
    // The stored scales used by KOORDTRANS, not the drawer's own MX.
    float MX_, MY_;
    std::int16_t OY_;
    // Chooses whether SYMBOLE draws through the base or only records.
    bool cad_;
};

} // namespace profilestest
