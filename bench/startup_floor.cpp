// The floor for start-up: a bare Qt program showing a fixed-size window with the same number and
// kinds of widgets as Velumark's main window (4 frames, 6 line edits, 2 multi-line boxes,
// 22 labels, 2 check boxes, 4 buttons), ending at its first paint.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(577, 331);
    int y = 0;
    auto place = [&](QWidget *widget) {
        widget->setGeometry(8 + (y / 300) * 150, y % 300, 140, 12);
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
