#pragma once

namespace ui {

// Puts the screen behind the platform layer: the Qt prompt service becomes the current prompt
// service and the hourglass sets the application's override cursor. Call once after the
// QApplication exists.
void installQtPlatformHooks();

} // namespace ui
