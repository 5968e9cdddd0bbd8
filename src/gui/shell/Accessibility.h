#pragma once

// What screen readers are told about the program's windows and its own kinds of control, through
// Qt's accessibility: windows as a main window or as dialogs (not as plain panels), colour labels
// as buttons, command buttons that are never "default", drop-down lists named after their purpose
// and their chosen entry, and text boxes read word by word and character by character as they are drawn.
namespace Accessibility {

// Idempotent; every window calls it before it creates its controls.
void install();

} // namespace Accessibility
