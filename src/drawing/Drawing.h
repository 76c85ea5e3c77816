#pragma once

#include "drawing/geometry/Loads.h"
#include "drawing/geometry/Transform.h"
#include "platform/draw/Colour.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace drawing {

// The drawing interface of a picture: what a picture routine calls on its drawing object,
// whatever the object draws on. clsGRAFIK draws on a picture box, the printer or a recording;
// the CAD drawing class writes the same figure into a drawing file. A picture routine makes the
// object for its target, binds the target on the concrete class (its type is the back end's:
// a drawing surface, a CAD document), and from then on draws through this interface alone:
//
//     std::unique_ptr<drawing::Drawing> g = ...;  // clsGRAFIK or the CAD class
//     g->setEIDOBJEKT(11);
//     g->setEXDL(xdl); g->setEYDO(ydo);
//     g->SKALEN(-1, xs, ys);
//     g->POLYGON(x, y);
//
// The members are described with clsGRAFIK, which implements every one of them.
class Drawing {
public:
    using List = std::optional<std::vector<double>>;

    virtual ~Drawing();

    // ---- Window and scale properties -------------------------------------------------------

    virtual std::int32_t EID() const = 0;
    virtual void setEID(std::int32_t id) = 0;
    virtual std::int16_t EIDOBJEKT() const = 0;
    virtual void setEIDOBJEKT(std::int16_t picture) = 0;

    virtual float EXDL() const = 0;
    virtual void setEXDL(float mm) = 0;
    virtual float EYDO() const = 0;
    virtual void setEYDO(float mm) = 0;
    virtual float ELX() const = 0;
    virtual void setELX(float mm) = 0;
    virtual float ELY() const = 0;
    virtual void setELY(float mm) = 0;

    virtual std::int16_t EAXEX() const = 0;
    virtual void setEAXEX(std::int16_t position) = 0;
    virtual std::int16_t EAXEY() const = 0;
    virtual void setEAXEY(std::int16_t position) = 0;
    virtual std::int16_t ESKTX() const = 0;
    virtual void setESKTX(std::int16_t type) = 0;
    virtual std::int16_t ESKTY() const = 0;
    virtual void setESKTY(std::int16_t type) = 0;

    virtual bool EBOXMIN() const = 0;
    virtual void setEBOXMIN(bool on) = 0;
    virtual bool EBOXMAX() const = 0;
    virtual void setEBOXMAX(bool on) = 0;
    virtual bool EBOYMIN() const = 0;
    virtual void setEBOYMIN(bool on) = 0;
    virtual bool EBOYMAX() const = 0;
    virtual void setEBOYMAX(bool on) = 0;

    virtual const List& ELXMIN() const = 0;
    virtual void setELXMIN(std::vector<double> list) = 0;
    virtual void setELXMIN(std::nullopt_t) = 0;
    virtual const List& ELYMIN() const = 0;
    virtual void setELYMIN(std::vector<double> list) = 0;
    virtual void setELYMIN(std::nullopt_t) = 0;
    virtual const List& ELXDIFF() const = 0;
    virtual void setELXDIFF(std::vector<double> list) = 0;
    virtual const List& ELYDIFF() const = 0;
    virtual void setELYDIFF(std::vector<double> list) = 0;
    virtual const List& ELXIT() const = 0;
    virtual void setELXIT(std::vector<double> list) = 0;
    virtual const List& ELYIT() const = 0;
    virtual void setELYIT(std::vector<double> list) = 0;
    virtual const List& ELXGIT() const = 0;
    virtual void setELXGIT(std::vector<double> list) = 0;
    virtual const List& ELYGIT() const = 0;
    virtual void setELYGIT(std::vector<double> list) = 0;
    virtual const List& ELXZL() const = 0;
    virtual void setELXZL(std::vector<double> list) = 0;
    virtual const List& ELYZL() const = 0;
    virtual void setELYZL(std::vector<double> list) = 0;

    virtual const QString& ETEXTX() const = 0;
    virtual void setETEXTX(const QString& text) = 0;
    virtual const QString& ETEXTY() const = 0;
    virtual void setETEXTY(const QString& text) = 0;
    virtual const QString& ESKZX() const = 0;
    virtual void setESKZX(const QString& format) = 0;
    virtual const QString& ESKZY() const = 0;
    virtual void setESKZY(const QString& format) = 0;

    virtual float EXYIT() const = 0;
    virtual void setEXYIT(float coupling) = 0;
    virtual float EXMOD() const = 0;
    virtual void setEXMOD(float shift) = 0;
    virtual float EYMOD() const = 0;
    virtual void setEYMOD(float shift) = 0;
    virtual std::int16_t EPTYP() const = 0;
    virtual void setEPTYP(std::int16_t mode) = 0;

    // ---- Members ---------------------------------------------------------------------------

    virtual bool KOORDTRANS(float X, float Y, float& XP, float& YP) = 0;
    virtual bool KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX = 0,
                               std::int16_t SKTY = 0) = 0;
    virtual void SKALEN(std::int16_t NR = 0, std::optional<std::span<const float>> X = std::nullopt,
                        std::optional<std::span<const float>> Y = std::nullopt) = 0;
    virtual void TEXT(float X, float Y, QString& TEXT, std::int16_t KO = 0, std::int16_t AL = 0,
                      std::int16_t ARX = 0, std::int16_t ARY = 0) = 0;
    virtual void TEXT(float X, float Y, const QString& TEXT, std::int16_t KO = 0,
                      std::int16_t AL = 0, std::int16_t ARX = 0, std::int16_t ARY = 0) = 0;
    virtual float LINIENEINSTELLUNGEN(std::int16_t LINIENART = 0, float LINIENBREITE = 0.0f,
                                      draw::VbColour FARBE = 0) = 0;
    virtual void LINIE(float XP1, float YP1, float XP2, float YP2,
                       std::optional<draw::VbColour> FB = std::nullopt, std::int16_t BOSK = 0) = 0;
    virtual void PFEIL(float XP1, float YP1, float XP2, float YP2) = 0;
    virtual void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {},
                                      std::int16_t SCHRIFTGROESSE = 0, bool FETT = false,
                                      bool UNTERSTRICHEN = false, bool KURSIV = false,
                                      draw::VbColour FARBE = 0) = 0;
    virtual void POLYGON(std::span<const float> X, std::span<const float> Y, std::int16_t PSIT = 0,
                         std::int16_t PSTYP = 0, std::int16_t PNR = 0, const QString& TEXT = {},
                         std::int16_t LAGETEXT = 0, std::int16_t LAGEPFEIL = 0, bool FARBEN = false,
                         std::optional<std::span<const std::int16_t>> BOL = std::nullopt,
                         std::optional<geometry::WorldPoint> basePoint = std::nullopt) = 0;
    virtual void GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE,
                                   std::int16_t KO = 0) = 0;
    virtual void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW,
                              std::int16_t VOLL) = 0;
    virtual float KREIS(float XM, float YM, float R, float AL1 = 0.0f, float AL2 = 0.0f,
                        std::int16_t LAGEPFEIL = 0, bool BOKREISP = false, std::int16_t KO = 1) = 0;
    virtual void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                              const geometry::LoadValues& P, std::int16_t IT) = 0;
    virtual void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP,
                              std::int16_t SY) = 0;

    // A point symbol of the CAD drawing at (XP, YP) mm: figures 0 to 6, -1 a filled disc of
    // radius GROESSE, -2 a filled triangle GROESSE wide and high. Only the CAD drawing object has
    // it; on any other the call raises error 438 (no such member), which the caller's error box
    // reports.
    virtual void SYMBOLE(float XP, float YP, std::int16_t PSTYP, float GROESSE = 0.0f);

protected:
    Drawing() = default;
    Drawing(const Drawing&) = default;
    Drawing& operator=(const Drawing&) = default;
};

} // namespace drawing
