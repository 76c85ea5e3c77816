/*
 * Keeps a drawing in memory: header values, named layers, line types, text styles and coordinate
 * systems, and a list of entities, each tagged with the layer that was active when it was added.
 * Table names are matched without regard to case, and adding a name that is already present keeps
 * the first entry (addUcs overwrites it instead). Each add method checks its numbers and raises a
 * vb error before anything is stored. extents and mirrorAboutXAxis walk every entity with
 * std::visit, one branch per shape kind.
 */
#include "platform/cad/CadDocument.h"

#include "platform/vb/Error.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// The line types of the program's own library: the basic types of technical drawings at a line
// width d of 1 mm (dash 12 d, gap 3 d, long dash 24 d; dots of no length).
const std::vector<Linetype>& library() {
    // Built once on first call and shared by reference; loadLinetype copies entries out of it, and
    // the constructor relies on "Continuous" being first.
    static const std::vector<Linetype> types = {
        {"Continuous", "Solid line", {}},
        {"ACAD_ISO02W100", "Dashed __ __ __", {12.0, -3.0}},
        {"ACAD_ISO07W100", "Dotted . . . .", {0.0, -3.0}},
        {"ACAD_ISO04W100", "Long-dashed dotted ____ . ____ .", {24.0, -3.0, 0.0, -3.0}},
        {"ACAD_ISO12W100",
         "Dashed double-dotted __ . . __ . .",
         {12.0, -3.0, 0.0, -3.0, 0.0, -3.0}},
    };
    return types;
}

// Compares through QString, so letters beyond ASCII are also matched case-insensitively: "Layer1"
// matches "LAYER1".
bool sameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// NaN and both infinities raise Overflow.
void requireFinite(double v) {
    if (!std::isfinite(v)) {
        vb::raise(vb::Overflow);
    }
}

void requireFinite(Point p) {
    requireFinite(p.x);
    requireFinite(p.y);
}

// Zero passes; only negative or non-finite values are refused.
void requireSize(double v) {
    requireFinite(v);
    if (v < 0.0) {
        vb::raise(vb::InvalidProcedureCall);
    }
}

// An angle in degrees brought into [0, 360).
double normalDegrees(double a) {
    // fmod keeps the sign of its argument, so -90 gives -90, which the next step turns into 270.
    double r = std::fmod(a, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    // A tiny negative input such as -1e-20 rounds to exactly 360.0 after the addition, so it is
    // folded back to 0.
    return r >= 360.0 ? 0.0 : r;
}

// A y of 0 is kept as +0.0, so a point on the axis does not become negative zero.
Point mirrored(Point p) {
    return {p.x, p.y == 0.0 ? 0.0 : -p.y};
}

} // namespace

CadDocument::CadDocument() {
    layers_.push_back({"0"});
    activeLayer_ = "0";
    // front() is "Continuous", the first entry of the library.
    linetypes_.push_back(library().front());
    styles_.push_back({"Standard", "txt", false, false, 0.0});
    activeStyle_ = "Standard";
}

// Only finiteness is checked, so a negative size is stored as given.
void CadDocument::setPDSIZE(double size) {
    requireFinite(size);
    pdsize_ = size;
}

// Zero is refused as well as negative values.
void CadDocument::setCELTSCALE(double scale) {
    requireFinite(scale);
    if (scale <= 0.0) {
        vb::raise(vb::InvalidProcedureCall);
    }
    celtscale_ = scale;
}

void CadDocument::setLimits(Point a, Point b) {
    requireFinite(a);
    requireFinite(b);
    // Corners are sorted per axis: (10, 5) and (2, 8) give the minimum (2, 5) and the maximum (10,
    // 8).
    limMin_ = {std::min(a.x, b.x), std::min(a.y, b.y)};
    limMax_ = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

void CadDocument::addLayer(const std::string& name) {
    if (name.empty()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    for (const Layer& layer : layers_) {
        if (sameName(layer.name, name)) {
            // A duplicate is ignored silently and the first spelling is kept.
            return;
        }
    }
    layers_.push_back({name});
}

void CadDocument::setActiveLayer(const std::string& name) {
    for (const Layer& layer : layers_) {
        if (sameName(layer.name, name)) {
            // Stores the spelling held in the table, not the argument: "layer1" selects and stores
            // "Layer1".
            activeLayer_ = layer.name;
            return;
        }
    }
    vb::raise(vb::InvalidProcedureCall);
}

bool CadDocument::hasLinetype(const std::string& name) const {
    return std::any_of(linetypes_.begin(), linetypes_.end(),
                       [&](const Linetype& t) { return sameName(t.name, name); });
}

void CadDocument::loadLinetype(const std::string& name) {
    // A line type already in the drawing returns before the library is searched.
    if (hasLinetype(name)) {
        return;
    }
    for (const Linetype& type : library()) {
        if (sameName(type.name, name)) {
            linetypes_.push_back(type);
            return;
        }
    }
    vb::raise(vb::InvalidProcedureCall);
}

std::vector<std::string> CadDocument::libraryLinetypes() {
    std::vector<std::string> names;
    for (const Linetype& type : library()) {
        names.push_back(type.name);
    }
    return names;
}

// A name that exists returns that style unchanged. The reference lives in styles_, so a later
// push_back may invalidate it.
TextStyle& CadDocument::addTextStyle(const std::string& name) {
    if (name.empty()) {
        vb::raise(vb::InvalidProcedureCall);
    }
    if (TextStyle* style = textStyle(name)) {
        return *style;
    }
    styles_.push_back({name, {}, false, false, 0.0});
    return styles_.back();
}

// Returns null for an unknown name; the pointer has the same lifetime limit as the reference from
// addTextStyle.
TextStyle* CadDocument::textStyle(const std::string& name) {
    for (TextStyle& style : styles_) {
        if (sameName(style.name, name)) {
            return &style;
        }
    }
    return nullptr;
}

void CadDocument::setActiveTextStyle(const std::string& name) {
    const TextStyle* style = textStyle(name);
    if (style == nullptr) {
        vb::raise(vb::InvalidProcedureCall);
    }
    activeStyle_ = style->name;
}

void CadDocument::addUcs(const Ucs& ucs) {
    requireFinite(ucs.origin);
    requireFinite(ucs.xAxis);
    requireFinite(ucs.yAxis);
    // An existing name is replaced as a whole in place, keeping its position in the table.
    for (Ucs& existing : ucs_) {
        if (sameName(existing.name, ucs.name)) {
            existing = ucs;
            return;
        }
    }
    ucs_.push_back(ucs);
}

std::size_t CadDocument::add(Shape shape, const Pen& pen) {
    entities_.push_back({std::move(shape), activeLayer_, pen});
    // The index is the entity's position, which stays valid while entities are only appended.
    return entities_.size() - 1;
}

std::size_t CadDocument::addLine(Point from, Point to, const Pen& pen) {
    requireFinite(from);
    requireFinite(to);
    return add(Line{from, to}, pen);
}

std::size_t CadDocument::addArc(Point centre, double radius, double startDegrees, double endDegrees,
                                const Pen& pen) {
    requireFinite(centre);
    requireSize(radius);
    requireFinite(startDegrees);
    requireFinite(endDegrees);
    // Both angles are normalised on the way in: start -90 and end 450 are stored as 270 and 90. A
    // radius of 0 is accepted.
    return add(Arc{centre, radius, normalDegrees(startDegrees), normalDegrees(endDegrees)}, pen);
}

std::size_t CadDocument::addCircle(Point centre, double radius, const Pen& pen) {
    requireFinite(centre);
    requireSize(radius);
    return add(Circle{centre, radius}, pen);
}

std::size_t CadDocument::addPoint(Point at, const Pen& pen) {
    requireFinite(at);
    return add(PointMark{at}, pen);
}

std::size_t CadDocument::addMText(const MText& text, const Pen& pen) {
    requireFinite(text.insertion);
    requireSize(text.height);
    requireSize(text.width);
    requireFinite(text.rotation);
    // Only the nine attachment points 1 to 9 exist.
    if (text.attachment < 1 || text.attachment > 9) {
        vb::raise(vb::InvalidProcedureCall);
    }
    MText t = text;
    // An empty style takes the active style at the time of adding, and later changes to the active
    // style do not affect this text.
    if (t.style.empty()) {
        t.style = activeStyle_;
    }
    return add(std::move(t), pen);
}

std::size_t CadDocument::addHatch(std::vector<Point> boundary, const Pen& pen) {
    // A closed fill needs at least three corners; fewer raises 5.
    if (boundary.size() < 3) {
        vb::raise(vb::InvalidProcedureCall);
    }
    for (const Point& p : boundary) {
        requireFinite(p);
    }
    return add(Hatch{std::move(boundary), std::nullopt}, pen);
}

std::size_t CadDocument::addCircleHatch(Point centre, double radius, const Pen& pen) {
    requireFinite(centre);
    requireSize(radius);
    // Unlike addCircle, a zero radius is refused here, so a fill never has an empty area.
    if (radius == 0.0) {
        vb::raise(vb::InvalidProcedureCall);
    }
    return add(Hatch{{}, Circle{centre, radius}}, pen);
}

std::optional<std::pair<Point, Point>> CadDocument::extents() const {
    std::optional<std::pair<Point, Point>> box;
    // The first point opens the box; each later point widens it per axis.
    const auto take = [&](Point p) {
        if (!box) {
            box.emplace(p, p);
            return;
        }
        box->first = {std::min(box->first.x, p.x), std::min(box->first.y, p.y)};
        box->second = {std::max(box->second.x, p.x), std::max(box->second.y, p.y)};
    };
    // A full circle adds its bounding square: centre (5, 5) with radius 2 gives (3, 3) to (7, 7).
    const auto takeCircle = [&](Point c, double r) {
        take({c.x - r, c.y - r});
        take({c.x + r, c.y + r});
    };
    for (const Entity& entity : entities_) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Line>) {
                    take(s.from);
                    take(s.to);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    const auto at = [&](double degrees) {
                        const double a = degrees * std::numbers::pi / 180.0;
                        return Point{s.centre.x + s.radius * std::cos(a),
                                     s.centre.y + s.radius * std::sin(a)};
                    };
                    take(at(s.startDegrees));
                    take(at(s.endDegrees));
                    // The quarter points the arc passes, counter-clockwise from its start.
                    const double sweep = normalDegrees(s.endDegrees - s.startDegrees);
                    for (double quarter : {0.0, 90.0, 180.0, 270.0}) {
                        const double from = normalDegrees(quarter - s.startDegrees);
                        if (sweep == 0.0 || from <= sweep) {
                            take(at(quarter));
                        }
                    }
                } else if constexpr (std::is_same_v<T, Circle>) {
                    takeCircle(s.centre, s.radius);
                } else if constexpr (std::is_same_v<T, PointMark>) {
                    take(s.at);
                } else if constexpr (std::is_same_v<T, MText>) {
                    // Attachment 5 gives column 1 and row 1, so left is -w/2 and bottom is -h/2,
                    // centring the box on the insertion. Attachment 1 puts the box right of and
                    // below the insertion, and 9 puts it left of and above.
                    const int column = (s.attachment - 1) % 3; // left, centre, right
                    const int row = (s.attachment - 1) / 3;    // top, middle, bottom
                    // Each newline adds one line of height: "a\nb" is twice the height.
                    const double lines =
                        1.0 + static_cast<double>(std::count(s.text.begin(), s.text.end(), '\n'));
                    const double w = s.width;
                    const double h = s.height * lines;
                    const double left = -0.5 * column * w;
                    const double bottom = -h + 0.5 * row * h;
                    // The corners are rotated about the insertion point by the rotation in
                    // radians.
                    const double c = std::cos(s.rotation);
                    const double n = std::sin(s.rotation);
                    for (const Point corner :
                         {Point{left, bottom}, Point{left + w, bottom}, Point{left, bottom + h},
                          Point{left + w, bottom + h}}) {
                        take({s.insertion.x + corner.x * c - corner.y * n,
                              s.insertion.y + corner.x * n + corner.y * c});
                    }
                } else if constexpr (std::is_same_v<T, Hatch>) {
                    for (const Point& p : s.boundary) {
                        take(p);
                    }
                    if (s.circle) {
                        takeCircle(s.circle->centre, s.circle->radius);
                    }
                }
            },
            entity.shape);
    }
    return box;
}

void CadDocument::mirrorAboutXAxis() {
    for (Entity& entity : entities_) {
        std::visit(
            [](auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Line>) {
                    s.from = mirrored(s.from);
                    s.to = mirrored(s.to);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    s.centre = mirrored(s.centre);
                    // Start and end swap so that the arc still runs counter-clockwise: 0 to 90
                    // becomes 270 to 0.
                    const double start = normalDegrees(-s.endDegrees);
                    const double end = normalDegrees(-s.startDegrees);
                    s.startDegrees = start;
                    s.endDegrees = end;
                } else if constexpr (std::is_same_v<T, Circle>) {
                    s.centre = mirrored(s.centre);
                } else if constexpr (std::is_same_v<T, PointMark>) {
                    s.at = mirrored(s.at);
                } else if constexpr (std::is_same_v<T, MText>) {
                    s.insertion = mirrored(s.insertion);
                } else if constexpr (std::is_same_v<T, Hatch>) {
                    for (Point& p : s.boundary) {
                        p = mirrored(p);
                    }
                    if (s.circle) {
                        // Only the centre moves; the radius is unchanged.
                        s.circle->centre = mirrored(s.circle->centre);
                    }
                }
            },
            entity.shape);
    }
}

} // namespace cad
