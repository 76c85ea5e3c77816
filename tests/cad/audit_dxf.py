"""Reads a drawing file with ezdxf and prints what the tests compare, as JSON:
the audit's errors, the tables, the header values and the entities of the model space."""
import json
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
counts = {}
layers_used = set()
points = []
for e in msp:
    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
    layers_used.add(e.dxf.layer)
    if e.dxftype() == "LINE":
        points += [list(e.dxf.start)[:2], list(e.dxf.end)[:2]]
    elif e.dxftype() == "MTEXT":
        points.append(list(e.dxf.insert)[:2])
print(json.dumps({
    "errors": [str(err.message) for err in auditor.errors],
    "layers": [layer.dxf.name for layer in doc.layers],
    "styles": {style.dxf.name: style.dxf.font for style in doc.styles},
    "linetypes": [lt.dxf.name for lt in doc.linetypes],
    "ucs": [ucs.dxf.name for ucs in doc.ucs],
    "header": {name: doc.header.get(name) for name in
               ("$PDMODE", "$PDSIZE", "$CELTSCALE", "$LIMMIN", "$LIMMAX", "$CLAYER")},
    "counts": counts,
    "layersUsed": sorted(layers_used),
    "texts": [e.text for e in msp.query("MTEXT")],
    "points": points,
}, default=list))
