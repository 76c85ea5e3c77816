"""Reads a drawing file with ezdxf and prints what the tests compare, as JSON:
the audit's errors and repairs, the tables, the header values and the entities of the model
space, with the texts as a reader shows them."""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def shown(mtext):
    """The characters a reader shows: Unicode codes read first (as when the file is loaded),
    then the text's own codes; surrogate pairs joined."""
    mtext.text = decode_dxf_unicode(mtext.text)
    text = mtext.plain_text()
    return text.encode("utf-16", "surrogatepass").decode("utf-16")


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
texts = [e.text for e in msp.query("MTEXT")]
shown_texts = [shown(e) for e in msp.query("MTEXT")]
print(json.dumps({
    "errors": [str(err.message) for err in auditor.errors],
    "fixes": [str(fix.message) for fix in auditor.fixes],
    "layers": [layer.dxf.name for layer in doc.layers],
    "styles": {style.dxf.name: style.dxf.font for style in doc.styles},
    "linetypes": [lt.dxf.name for lt in doc.linetypes],
    "ucs": [ucs.dxf.name for ucs in doc.ucs],
    "header": {name: doc.header.get(name) for name in
               ("$PDMODE", "$PDSIZE", "$CELTSCALE", "$LIMMIN", "$LIMMAX", "$EXTMIN", "$EXTMAX",
                "$CLAYER")},
    "counts": counts,
    "layersUsed": sorted(layers_used),
    "texts": texts,
    "shownTexts": shown_texts,
    "points": points,
}, default=list))
