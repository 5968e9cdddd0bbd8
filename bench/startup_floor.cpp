// The floor for start-up: a bare Qt program showing a fixed-size window with the same number and
// kinds of widgets as Velumark's main window (4 frames, 6 line edits, 2 multi-line boxes,
// 22 labels, 2 check boxes, 4 buttons), ending at its first paint. With the desktop's font (Qt's
// platform theme gives it to every program) the window and its widgets grow as a font's line
// height grows over the compact 8-point one, as Velumark's do, so that a large font is compared
// with a floor that draws as many pixels.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const double grow = std::max(1.0,
        QFontMetricsF(QApplication::font()).height()
            / QFontMetricsF(QFont(QStringLiteral("Liberation Sans"), 8)).height());
    auto scaled = [grow](int pixels) { return int(pixels * grow); };
    QWidget window;
    window.setFixedSize(scaled(577), scaled(331));
    int y = 0;
    auto place = [&](QWidget *widget) {
        widget->setGeometry(scaled(8 + (y / 300) * 150), scaled(y % 300), scaled(140), scaled(12));
        y += 13;
    };
    for (int i = 0; i < 4; ++i)
        place(new QGroupBox(QStringLiteral("Frame"), &window));
    for (int i = 0; i < 6; ++i)
        place(new QLineEdit(&window));
    for (int i = 0; i < 2; ++i)
        place(new QPlainTextEdit(&window));
    for (int i = 0; i < 22; ++i)
        place(new QLabel(QStringLiteral("Label"), &window));
    for (int i = 0; i < 2; ++i)
        place(new QCheckBox(QStringLiteral("Check"), &window));
    for (int i = 0; i < 4; ++i)
        place(new QPushButton(QStringLiteral("&Button"), &window));
    FirstPaintExit exit(&window);
    window.show();
    return QApplication::exec();
}
