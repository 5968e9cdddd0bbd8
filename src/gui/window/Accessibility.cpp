#include "Accessibility.h"

#include "FormWindow.h"
#include "gui/access/ColorLabelAccessible.h"
#include "gui/access/ComboBoxAccessible.h"
#include "gui/access/TextChangeTeller.h"
#include "gui/access/TextFieldAccessible.h"
#include "gui/widgets/ColorLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Accessibility {

namespace {

// Qt asks for each class of the object's hierarchy in turn, the most derived first.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("FormWindow")) {
        auto *form = static_cast<FormWindow *>(object);
        return new QAccessibleWidget(
            form, form->kind() == FormWindow::Kind::Main ? QAccessible::Window : QAccessible::Dialog);
    }
    if (className == QLatin1String("ColorLabel"))
        return new ColorLabelAccessible(static_cast<ColorLabel *>(object));
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox *>(object));
    // Workaround for the text box interfaces of Qt 6.4 to 6.8 (see TextFieldAccessible): on a
    // newer Qt the tests tell whether Qt's own may serve.
    if (QT_VERSION < TextFieldAccessible::neededBefore
        && (className == QLatin1String("QLineEdit") || className == QLatin1String("QPlainTextEdit")))
        return new TextFieldAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories installed later are asked first, so these come before Qt's own.
    QAccessible::installFactory(interfaceFor);
    // Our text boxes tell readers of their changes themselves (see TextChangeTeller).
    if (QT_VERSION < TextFieldAccessible::neededBefore)
        TextChangeTeller::holdQtEvents();
}

QString spoken(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QChar(0x00AD))
            continue;
        if (c == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += caption.at(++i);
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace Accessibility
