#pragma once

class QApplication;

// One look on every platform: the Fusion style, with a focus mark that every control shows, and
// a compact default font at which every caption fits its label's fixed size.
namespace AppLook {

void apply(QApplication &app);

} // namespace AppLook
