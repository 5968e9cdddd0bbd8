#pragma once

struct PageSettings;
class QWidget;

// The title check of Generate File and of the Image Gallery Tool button: false, after the
// missing-title message over `parent`, when the title is empty. A title of blanks passes.
bool checkTitle(const PageSettings &page, QWidget *parent);
