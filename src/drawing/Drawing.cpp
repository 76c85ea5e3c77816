#include "drawing/Drawing.h"

namespace drawing {

Drawing::~Drawing() = default;

} // namespace drawing
