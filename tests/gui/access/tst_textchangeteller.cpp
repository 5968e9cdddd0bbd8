#include "WindowControls.h"
#include "gui/access/TextChangeTeller.h"
#include "gui/color/frmColorPicker.h"
#include "gui/widgets/MultiLineTextBox.h"
#include "gui/widgets/OneLineText.h"
#include "gui/window/Accessibility.h"
#include "gui/window/FormWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

// What a screen reader is told while a text box changes: one event per change that describes it
// exactly (where, what went, what came), in characters as readers count them, in the order the
// box made them, and a caret move for every move of the caret. Offscreen, Qt sends no
// accessibility events at all, so the events the boxes send are recorded where they leave.
class TestTextChangeTeller : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eventsTellTheChange_data();
    void eventsTellTheChange();
    void aFieldsRangeRuleIsOneChange();
    void nothingIsKeptUntilAReaderAsks();

private:
    QStringList m_events;
};

namespace {

enum Kind { OneLine, MultiLine };

// The text as readers count it: one entry per character (code point).
QList<QString> characters(const QString &text)
{
    QList<QString> out;
    for (const char32_t c : text.toUcs4())
        out.append(QString::fromUcs4(&c, 1));
    return out;
}

QString describe(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        return QStringLiteral("insert %1 %2").arg(inserted->changePosition()).arg(inserted->textInserted());
    }
    case QAccessible::TextRemoved: {
        auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        return QStringLiteral("delete %1 %2").arg(removed->changePosition()).arg(removed->textRemoved());
    }
    case QAccessible::TextUpdated: {
        // The AT-SPI bridge sends it as a deletion and an insertion.
        auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        return QStringLiteral("delete %1 %2|insert %1 %3")
            .arg(updated->changePosition())
            .arg(updated->textRemoved(), updated->textInserted());
    }
    case QAccessible::TextCaretMoved:
        // The bridge asks the box where its caret is.
        return QStringLiteral("caret %1")
            .arg(QAccessible::queryAccessibleInterface(event->object())->textInterface()->cursorPosition());
    case QAccessible::TextSelectionChanged: {
        auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        return QStringLiteral("selection %1 %2").arg(selection->selectionStart()).arg(selection->selectionEnd());
    }
    case QAccessible::ValueChanged:
        return QStringLiteral("value %1").arg(static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt());
    default:
        return QStringLiteral("event %1").arg(int(event->type()));
    }
}

// A box of the kind holding text, the caret at `caret` (in UTF-16 code units), focused in a shown window.
std::unique_ptr<QWidget> makeBox(int kind, const QString &text, int caret)
{
    std::unique_ptr<QWidget> box;
    if (kind == OneLine) {
        auto line = std::make_unique<QLineEdit>(text);
        line->setValidator(new OneLineText(line.get())); // as every one-line box of the program has
        line->setCursorPosition(caret);
        box = std::move(line);
    } else {
        auto multi = std::make_unique<MultiLineTextBox>(MultiLineTextBox::ScrollBars::None);
        multi->setText(text);
        QTextCursor cursor = multi->textCursor();
        cursor.setPosition(caret);
        multi->setTextCursor(cursor);
        box = std::move(multi);
    }
    box->resize(400, 60);
    box->show();
    box->activateWindow();
    box->setFocus();
    return box;
}

QString boxText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return static_cast<MultiLineTextBox *>(box)->text().replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A box tells readers once it has settled, when control is back in the event loop.
void settle()
{
    QCoreApplication::sendPostedEvents();
}

void type(QWidget *widget, const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 && c >= 0x20)
            QTest::keyClick(widget, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

} // namespace

void TestTextChangeTeller::initTestCase()
{
    Accessibility::install();
    TextChangeTeller::setRecorder([this](QAccessibleEvent *event) { m_events += describe(event).split(u'|'); });
}

void TestTextChangeTeller::cleanup()
{
    m_events.clear();
    QGuiApplication::clipboard()->clear();
    WindowControls::deleteWindows();
}

// Each way a box changes, in both kinds of box, over ASCII, right-to-left, emoji, combining marks
// and flags. Besides the literal events, replaying them over the text a reader had must give the
// text the box holds, and the last caret told must be the box's caret.
void TestTextChangeTeller::eventsTellTheChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret"); // in UTF-16 code units
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("events");

    const QString emoji = QStringLiteral("a\U0001F600b");
    const QString script = QStringLiteral("a\U0001D49C");
    const QString rtl = QStringLiteral("\u05D0\u05D1 \u05D2");
    const QString combining = QStringLiteral("e\u0301x");
    const QString flags = QStringLiteral("\U0001F1E9\U0001F1EA");
    for (int kind : { OneLine, MultiLine }) {
        const char *k = kind == OneLine ? "one line" : "multi-line";
        QTest::addRow("%s, type at the end", k) << kind << "ab" << 2 << "type"
                                                << "c" << QStringList { "insert 2 c", "caret 3" };
        QTest::addRow("%s, type after an emoji", k) << kind << emoji << 3 << "type"
                                                    << "z" << QStringList { "insert 2 z", "caret 3" };
        QTest::addRow("%s, type an emoji", k) << kind << "ab" << 1 << "type" << QStringLiteral("\U0001F600")
                                              << QStringList { QStringLiteral("insert 1 \U0001F600"), "caret 2" };
        QTest::addRow("%s, type after right to left", k) << kind << rtl << 4 << "type"
                                                         << "z" << QStringList { "insert 4 z", "caret 5" };
        QTest::addRow("%s, type after a combining mark", k) << kind << combining << 2 << "type"
                                                            << "z" << QStringList { "insert 2 z", "caret 3" };
        QTest::addRow("%s, type after a flag", k) << kind << flags << 4 << "type"
                                                  << "z" << QStringList { "insert 2 z", "caret 3" };
        QTest::addRow("%s, Backspace over U+1D49C", k)
            << kind << script << 3 << "backspace"
            << "" << QStringList { QStringLiteral("delete 1 \U0001D49C"), "caret 1" };
        QTest::addRow("%s, Shift+Left selects", k) << kind << emoji << 4 << "shift-left"
                                                   << "" << QStringList { "selection 2 3", "caret 2" };
        QTest::addRow("%s, Shift+Home selects", k) << kind << emoji << 3 << "shift-home"
                                                   << "" << QStringList { "selection 0 2", "caret 0" };
        QTest::addRow("%s, Right over an emoji", k) << kind << emoji << 1 << "right"
                                                    << "" << QStringList { "caret 2" };
        QTest::addRow("%s, undo and redo", k)
            << kind << emoji << 4 << "undo"
            << "z" << QStringList { "insert 3 z", "caret 4", "delete 3 z", "caret 3", "insert 3 z", "caret 4" };
        QTest::addRow("%s, reader's insert keeps the caret", k)
            << kind << "abc" << 0 << "insert" << QStringLiteral("\U0001F600")
            << QStringList { QStringLiteral("insert 1 \U0001F600") };
        QTest::addRow("%s, reader's insert of half a pair", k)
            << kind << "ab" << 0 << "insert" << QString(QChar(0xD83D)) + QLatin1Char('x')
            << QStringList { "insert 1 x" };
        QTest::addRow("%s, reader's delete after an emoji", k) << kind << emoji << 0 << "delete"
                                                               << "" << QStringList { "delete 2 b" };
    }
    // What each kind of box takes from a paste, a reader's insert or its set: told as it stands.
    QTest::newRow("one line, paste with a line break and a control")
        << int(OneLine) << "xy" << 1 << "paste" << QStringLiteral("a\nb\u0001c")
        << QStringList { "insert 1 a bc", "caret 5" };
    QTest::newRow("multi-line, paste with a separator and a control")
        << int(MultiLine) << "xy" << 1 << "paste" << QStringLiteral("a\u2028b\u0001c")
        << QStringList { "insert 1 a\nbc", "caret 5" };
    QTest::newRow("one line, reader sets a text with a line break") << int(
        OneLine) << "big" << 3 << "set" << QStringLiteral("a\nb") << QStringList { "delete 0 big", "insert 0 a b" };
    QTest::newRow("multi-line, reader sets a text with U+FDD0 and a control")
        << int(MultiLine) << "big" << 0 << "set" << QStringLiteral("k1\uFDD0k2\u0001")
        << QStringList { "delete 0 big", QStringLiteral("insert 0 k1\uFFFDk2"), "caret 5" };
    QTest::newRow("one line, reader inserts a line break")
        << int(OneLine) << "ab" << 0 << "insert" << QStringLiteral("\r\n") << QStringList { "insert 1  " };
    QTest::newRow("multi-line, reader inserts CR LF and U+FDD1")
        << int(MultiLine) << "ab" << 0 << "insert" << QStringLiteral("\r\n\uFDD1")
        << QStringList { QStringLiteral("insert 1 \n\uFFFD") };
}

void TestTextChangeTeller::eventsTellTheChange()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, events);

    const std::unique_ptr<QWidget> box = makeBox(kind, text, caret);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box.get()); // a reader arrives
    QVERIFY(iface && iface->textInterface());
    settle();
    m_events.clear();

    if (action == QLatin1String("type")) {
        type(box.get(), argument);
    } else if (action == QLatin1String("backspace")) {
        QTest::keyClick(box.get(), Qt::Key_Backspace);
    } else if (action == QLatin1String("shift-left")) {
        QTest::keyClick(box.get(), Qt::Key_Left, Qt::ShiftModifier);
    } else if (action == QLatin1String("shift-home")) {
        QTest::keySequence(box.get(), QKeySequence::SelectStartOfLine);
    } else if (action == QLatin1String("right")) {
        QTest::keyClick(box.get(), Qt::Key_Right);
    } else if (action == QLatin1String("undo")) {
        type(box.get(), argument);
        settle();
        QTest::keySequence(box.get(), QKeySequence::Undo);
        settle();
        QTest::keySequence(box.get(), QKeySequence::Redo);
    } else if (action == QLatin1String("insert")) {
        iface->editableTextInterface()->insertText(1, argument);
    } else if (action == QLatin1String("delete")) {
        iface->editableTextInterface()->deleteText(2, 3);
    } else if (action == QLatin1String("set")) {
        iface->setText(QAccessible::Value, argument);
    } else if (action == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(argument);
        QTest::keySequence(box.get(), QKeySequence::Paste);
    }
    settle();
    QVERIFY2(m_events == events, qPrintable(m_events.join(QLatin1String(" / "))));

    // Replayed over the text a reader had, the events give what the box holds.
    QList<QString> told = characters(text);
    int lastCaret = -1;
    for (const QString &event : std::as_const(m_events)) {
        const QStringList parts = event.split(u' ');
        const QString what = event.section(u' ', 2);
        if (parts[0] == QLatin1String("insert")) {
            QList<QString> added = characters(what);
            for (qsizetype i = 0; i < added.size(); ++i)
                told.insert(parts[1].toInt() + i, added[i]);
        } else if (parts[0] == QLatin1String("delete")) {
            QCOMPARE(told.mid(parts[1].toInt(), characters(what).size()).join(QString()), what);
            told.remove(parts[1].toInt(), characters(what).size());
        } else if (parts[0] == QLatin1String("caret")) {
            lastCaret = parts[1].toInt();
        }
    }
    QCOMPARE(told.join(QString()), boxText(box.get()));
    if (lastCaret >= 0)
        QCOMPARE(lastCaret, iface->textInterface()->cursorPosition());
}

// Typing 9 after 77 in a colour field makes 255 by the field's range rule: one change from "77" to
// "255", its new value, and the caret's move, never the "779" the field did not keep.
void TestTextChangeTeller::aFieldsRangeRuleIsOneChange()
{
    auto *dialog = new frmColorPicker;
    dialog->show();
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("txtRed"));
    QVERIFY(field);
    field->setText(QStringLiteral("77"));
    field->setFocus();
    field->end(false);
    settle();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface->valueInterface());
    m_events.clear();
    QTest::keyClick(field, '9');
    settle();
    QCOMPARE(field->text(), QStringLiteral("255"));
    QCOMPARE(m_events, (QStringList { "delete 0 77", "insert 0 255", "value 255", "caret 3" }));
    // Why the number was changed is the field's description.
    QVERIFY2(iface->text(QAccessible::Description).contains(QLatin1String("255")),
        qPrintable(iface->text(QAccessible::Description)));
}

// A box no reader has asked for keeps no copy of its text and tells nothing.
void TestTextChangeTeller::nothingIsKeptUntilAReaderAsks()
{
    TextChangeTeller::setRecorder({}); // no reader runs
    MultiLineTextBox box(MultiLineTextBox::ScrollBars::None);
    box.setText(QStringLiteral("abc"));
    box.show();
    box.setFocus();
    type(&box, QStringLiteral("d"));
    settle();
    QVERIFY(!TextChangeTeller::find(&box) || !TextChangeTeller::find(&box)->keepsText());
    initTestCase(); // a reader comes and asks
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->textInterface()->characterCount(), 4);
    QVERIFY(TextChangeTeller::find(&box) && TextChangeTeller::find(&box)->keepsText());
    type(&box, QStringLiteral("e"));
    settle();
    QCOMPARE(m_events, (QStringList { "insert 1 e", "caret 2" }));
}

QTEST_MAIN(TestTextChangeTeller)
#include "tst_textchangeteller.moc"
