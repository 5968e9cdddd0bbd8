#pragma once

#include <QString>

// What screen readers are told about the program's windows and its own kinds of control, through
// Qt's accessibility: windows as a main window or as dialogs (not as plain panels), colour labels
// as buttons, command buttons that are never "default", drop-down lists named after their purpose
// and their chosen entry, and text boxes read word by word and character by character as they are drawn.
namespace Accessibility {

// Idempotent; every window calls it before it creates its controls.
void install();

// A caption as a screen reader should speak it: without the soft hyphens (U+00AD) that mark where
// a long word may break on screen, and without the "&" that marks an access key ("&&" is one "&").
QString spoken(const QString &caption);

} // namespace Accessibility
