"""Renders the model space of a drawing file as an SVG sheet (297 x 297 mm, y upwards as in the
file), for looking at an export beside the printed page: lines, arcs, circles, points, solid
hatches and multiline texts (at their insertion point, in their height and rotation).

    /usr/bin/python3 dxf2svg.py IN.dxf OUT.svg [X Y W H]   (the part of the sheet shown, mm)
"""
import math
import sys

import ezdxf

ACI = {1: "#ff0000", 2: "#ffff00", 3: "#00ff00", 4: "#00ffff", 5: "#0000ff", 6: "#ff00ff",
       7: "#000000", 8: "#808080", 9: "#c0c0c0", 11: "#ff7f7f", 104: "#007f00", 132: "#007f7f",
       140: "#7fbfff", 13: "#ff7fff", 14: "#7f0000", 255: "#ffffff"}


def colour(e):
    return ACI.get(e.dxf.color, "#555555")


def pt(x, y):
    return f"{x:.3f},{-y:.3f}"


def main(src, out, view=(0, 0, 297, 210)):
    doc = ezdxf.readfile(src)
    parts = []
    for e in doc.modelspace():
        c = colour(e)
        t = e.dxftype()
        if t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            parts.append(f'<line x1="{s.x:.3f}" y1="{-s.y:.3f}" x2="{f.x:.3f}" y2="{-f.y:.3f}" '
                         f'stroke="{c}" stroke-width="0.15"/>')
        elif t == "CIRCLE":
            m = e.dxf.center
            parts.append(f'<circle cx="{m.x:.3f}" cy="{-m.y:.3f}" r="{e.dxf.radius:.3f}" '
                         f'fill="none" stroke="{c}" stroke-width="0.15"/>')
        elif t == "ARC":
            m, r = e.dxf.center, e.dxf.radius
            a0, a1 = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
            span = (a1 - a0) % (2 * math.pi)
            p0 = (m.x + r * math.cos(a0), m.y + r * math.sin(a0))
            p1 = (m.x + r * math.cos(a1), m.y + r * math.sin(a1))
            large = 1 if span > math.pi else 0
            # counter-clockwise with y up is clockwise on the SVG's y-down page: sweep 0
            parts.append(f'<path d="M {pt(*p0)} A {r:.3f} {r:.3f} 0 {large} 0 {pt(*p1)}" '
                         f'fill="none" stroke="{c}" stroke-width="0.15"/>')
        elif t == "POINT":
            p = e.dxf.location
            parts.append(f'<circle cx="{p.x:.3f}" cy="{-p.y:.3f}" r="0.2" fill="{c}"/>')
        elif t == "HATCH":
            for path in e.paths:
                pts = []
                for edge in getattr(path, "edges", []):
                    if edge.type == ezdxf.entities.boundary_paths.EdgeType.LINE:
                        pts.append(pt(edge.start.x, edge.start.y))
                    elif edge.type == ezdxf.entities.boundary_paths.EdgeType.ARC:
                        m, r = edge.center, edge.radius
                        parts.append(f'<circle cx="{m.x:.3f}" cy="{-m.y:.3f}" r="{r:.3f}" '
                                     f'fill="{c}" fill-opacity="0.6"/>')
                if pts:
                    parts.append(f'<polygon points="{" ".join(pts)}" fill="{c}" '
                                 f'fill-opacity="0.6"/>')
        elif t == "MTEXT":
            p = e.dxf.insert
            h = e.dxf.char_height
            rot = -e.dxf.get("rotation", 0.0)  # degrees, counter-clockwise
            a = e.dxf.attachment_point
            anchor = {0: "start", 1: "middle", 2: "end"}[(a - 1) % 3]
            dy = {0: h, 1: h / 2, 2: 0}[(a - 1) // 3]
            text = e.plain_text().split("\n")[0].replace("&", "&amp;").replace("<", "&lt;")
            parts.append(f'<g transform="translate({p.x:.3f},{-p.y:.3f}) rotate({rot:.2f})">'
                         f'<text x="0" y="{dy:.3f}" font-size="{h:.3f}" font-family="sans-serif" '
                         f'text-anchor="{anchor}" fill="{c}">{text}</text></g>')
    with open(out, "w") as f:
        x, y, w, h = view
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{4 * w}" height="{4 * h}" '
                f'viewBox="{x} {y} {w} {h}"><rect x="{x}" y="{y}" width="{w}" height="{h}" '
                'fill="white"/>' + "\n".join(parts) + "</svg>\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], tuple(float(v) for v in sys.argv[3:7]) or (0, 0, 297, 210))
