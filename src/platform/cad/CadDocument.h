#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cad {

// A point of the drawing (drawing units, z = 0).
struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

// What an entity is drawn with: colour index (1 to 255; 256 by layer), lineweight in hundredths
// of a millimetre (-3 the drawing's default, -1 by layer) and line type name (empty: by layer).
struct Pen {
    int colour = 256;
    int lineweight = -3;
    std::string linetype;
    bool operator==(const Pen&) const = default;
};

struct Line {
    Point from;
    Point to;
};

// Counter-clockwise from start to end, angles in degrees in [0, 360).
struct Arc {
    Point centre;
    double radius = 0.0;
    double startDegrees = 0.0;
    double endDegrees = 0.0;
};

struct Circle {
    Point centre;
    double radius = 0.0;
};

struct PointMark {
    Point at;
};

// A multiline text: the insertion point is where the attachment point (1 top left ... 9 bottom
// right) of the text lies; rotation in radians, counter-clockwise; width of the reference box.
struct MText {
    Point insertion;
    double height = 0.0;
    double width = 0.0;
    double rotation = 0.0;
    int attachment = 1;
    std::string text;
    std::string style;
};

// A solid fill inside one closed boundary: straight edges through the boundary points, or, with
// a circle, that circle (not associative: the lines or the circle drawn as its boundary stay
// entities of their own).
struct Hatch {
    std::vector<Point> boundary;
    std::optional<Circle> circle;
};

using Shape = std::variant<Line, Arc, Circle, PointMark, MText, Hatch>;

struct Entity {
    Shape shape;
    std::string layer;
    Pen pen;
};

struct Layer {
    std::string name;
};

// A line type; dash lengths in drawing units (positive a dash, negative a gap, 0 a dot).
struct Linetype {
    std::string name;
    std::string description;
    std::vector<double> dashes;
};

struct TextStyle {
    std::string name;
    std::string font; // empty until a font is set
    bool bold = false;
    bool italic = false;
    double height = 0.0; // 0: not fixed
};

// A named user coordinate system, kept in the drawing (not made active in the file).
struct Ucs {
    std::string name;
    Point origin;
    Point xAxis; // a point on the x axis
    Point yAxis; // a point on the y axis
};

// A drawing in the making, kept in memory and written as one DXF file (release 2000). It holds
// the header values the export sets, the layers, line types, text styles and coordinate systems
// and the entities of the model space; every entity is created on the active layer.
//
// A new document holds layer "0" (active), line type "Continuous", text style "Standard", the
// point display 0 with size 1, the line type scale 0.35 and the limits (0, 0)-(297, 297).
//
// Coordinates and sizes that are not finite are refused (run-time error 6), so that nothing of
// the kind reaches the file; a negative radius or height is error 5.
class CadDocument {
public:
    CadDocument();

    // ---- Header ------------------------------------------------------------------------

    int PDMODE() const { return pdmode_; }
    void setPDMODE(int mode) { pdmode_ = mode; }
    double PDSIZE() const { return pdsize_; }
    void setPDSIZE(double size);
    double CELTSCALE() const { return celtscale_; }
    void setCELTSCALE(double scale);
    // The limits, given by any two opposite corners; kept as lower-left and upper-right.
    void setLimits(Point a, Point b);
    Point limitsMin() const { return limMin_; }
    Point limitsMax() const { return limMax_; }

    // ---- Tables ------------------------------------------------------------------------

    const std::vector<Layer>& layers() const { return layers_; }
    // Adds a layer, or takes the one of that name (compared without regard to case).
    void addLayer(const std::string& name);
    // Raises 5 for a layer the drawing does not have.
    void setActiveLayer(const std::string& name);
    const std::string& activeLayer() const { return activeLayer_; }

    const std::vector<Linetype>& linetypes() const { return linetypes_; }
    bool hasLinetype(const std::string& name) const;
    // Loads a line type of the program's own library by its name; raises 5 for a name the
    // library does not hold. Loading one the drawing has already changes nothing.
    void loadLinetype(const std::string& name);
    // The names the library holds.
    static std::vector<std::string> libraryLinetypes();

    const std::vector<TextStyle>& textStyles() const { return styles_; }
    // Adds a text style without a font (or takes the one of that name).
    TextStyle& addTextStyle(const std::string& name);
    TextStyle* textStyle(const std::string& name);
    void setActiveTextStyle(const std::string& name);
    const std::string& activeTextStyle() const { return activeStyle_; }

    const std::vector<Ucs>& userCoordinateSystems() const { return ucs_; }
    void addUcs(const Ucs& ucs);

    // ---- Entities of the model space ----------------------------------------------------

    const std::vector<Entity>& entities() const { return entities_; }
    std::vector<Entity>& entities() { return entities_; }
    std::size_t count() const { return entities_.size(); }

    // Each returns the index of the new entity.
    std::size_t addLine(Point from, Point to, const Pen& pen = {});
    std::size_t addArc(Point centre, double radius, double startDegrees, double endDegrees,
                       const Pen& pen = {});
    std::size_t addCircle(Point centre, double radius, const Pen& pen = {});
    std::size_t addPoint(Point at, const Pen& pen = {});
    std::size_t addMText(const MText& text, const Pen& pen = {});
    std::size_t addHatch(std::vector<Point> boundary, const Pen& pen = {});
    // A solid fill of the circle about centre (a radius of 0 or less is error 5).
    std::size_t addCircleHatch(Point centre, double radius, const Pen& pen = {});

    // The smallest box (lower-left, upper-right) that holds every entity: lines, points and
    // hatch boundaries by their points, circles and arcs by the curve itself, a multiline text
    // by its reference box (width by height times its lines, placed by its attachment point and
    // turned by its rotation). Nothing for a drawing without entities.
    std::optional<std::pair<Point, Point>> extents() const;

    // Turns the drawing over about the x axis: every point (x, y) goes to (x, -y); an arc from
    // a to b becomes the arc from -b to -a; a text keeps its rotation and attachment (it reads
    // as before) and only its insertion point moves.
    void mirrorAboutXAxis();

    // Writes the drawing as a DXF file. The file is written beside the target under a
    // temporary name and renamed over the target only when all of it was written; on any
    // failure the temporary file is removed, the target stays as it was, and a vb::FileError
    // (disk full 61, permission 70, no such folder 76, ...) is raised.
    void writeDxf(const QString& path) const;
    // The DXF text of the drawing.
    std::string dxfText() const;

private:
    std::size_t add(Shape shape, const Pen& pen);

    int pdmode_ = 0;
    double pdsize_ = 1.0;
    double celtscale_ = 0.35;
    Point limMin_{0.0, 0.0};
    Point limMax_{297.0, 297.0};

    std::vector<Layer> layers_;
    std::string activeLayer_;
    std::vector<Linetype> linetypes_;
    std::vector<TextStyle> styles_;
    std::string activeStyle_;
    std::vector<Ucs> ucs_;
    std::vector<Entity> entities_;
};

} // namespace cad
