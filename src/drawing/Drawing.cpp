/*
 * Supplies the drawing interface's destructor and the default SYMBOLE, which raises error 438
 * because only the CAD drawing class overrides it.
 */
#include "drawing/Drawing.h"

#include "platform/vb/Error.h"

namespace drawing {

Drawing::~Drawing() = default;

void Drawing::SYMBOLE(float, float, std::int16_t, float) {
    vb::raise(438, QStringLiteral("Object doesn't support this property or method"),
              QStringLiteral("Objekt unterstützt diese Eigenschaft oder Methode nicht"));
}

} // namespace drawing
