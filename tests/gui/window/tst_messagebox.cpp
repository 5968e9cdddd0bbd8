#include "core/files/FileName.h"
#include "gui/window/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

// Failure messages: one title and one shape for every path and reason, and a box that shows
// all of a long path within the screen.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void failureNamesPathAndReason();
    void strayBytesShowAsReplacement();
    void longTextWrapsWithinTheScreen_data();
    void longTextWrapsWithinTheScreen();
    void textSitsBesideItsIcon_data();
    void textSitsBesideItsIcon();
};

void TestMessageBox::cleanup()
{
    MessageBox::setHandler({});
}

void TestMessageBox::failureNamesPathAndReason()
{
    QList<MessageBox::Message> messages;
    MessageBox::setHandler([&messages](const MessageBox::Message &message) { messages << message; });
    MessageBox::failure(nullptr, QStringLiteral("The folder cannot be opened"), QStringLiteral("/srv/web/pics"),
        QStringLiteral("Permission denied"));
    MessageBox::missingTitle(nullptr);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].title, QStringLiteral("Error Message"));
    // The path between the marks that make it read left to right in a text of either direction.
    QCOMPARE(messages[0].text,
        QStringLiteral("The folder cannot be opened:\n\u2066%1\u2069\n\nPermission denied")
            .arg(QDir::toNativeSeparators(QStringLiteral("/srv/web/pics"))));
    QCOMPARE(messages[1].icon, QMessageBox::Warning);
    QCOMPARE(messages[1].title, QStringLiteral("Error Message"));
    QCOMPARE(messages[1].text, QStringLiteral("Please add a title."));
}

// A folder named in Latin-1 ("caf\xE9") is held with its byte kept; the message shows U+FFFD for it.
void TestMessageBox::strayBytesShowAsReplacement()
{
    QList<MessageBox::Message> messages;
    MessageBox::setHandler([&messages](const MessageBox::Message &message) { messages << message; });
    MessageBox::failure(nullptr, QStringLiteral("The folder cannot be opened"),
        FileName::fromSystem(QByteArray("/srv/caf\xE9/pics")), QStringLiteral("Permission denied"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text,
        QStringLiteral("The folder cannot be opened:\n\u2066%1\u2069\n\nPermission denied")
            .arg(QDir::toNativeSeparators(QStringLiteral("/srv/caf\uFFFD/pics"))));
}

void TestMessageBox::longTextWrapsWithinTheScreen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ordinaryWidth");
    QTest::newRow("name of 255 bytes") << QStringLiteral("/home/user/web/") + QString(255, QLatin1Char('n')) << true;
    QTest::newRow("path of 4000 bytes") << QString(QStringLiteral("/folder-with-a-longish-name")).repeated(148)
            + QStringLiteral("/page.htm")
                                        << false;
    QTest::newRow("one long word of letters and marks")
        << QString(QStringLiteral("e\u0301\U0001F600")).repeated(120) + QStringLiteral(".htm") << true;
}

// Without a place to break, a path would make the box as wide as Qt lets it grow and still be
// cut off at its edge.
void TestMessageBox::longTextWrapsWithinTheScreen()
{
    QFETCH(QString, path);
    QFETCH(bool, ordinaryWidth);
    const QString text = QStringLiteral("The file could not be written:\n%1\n\nFile name too long").arg(path);
    const std::unique_ptr<QMessageBox> box
        = MessageBox::create(nullptr, QMessageBox::Warning, QStringLiteral("Error Message"), text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    const QRect screen = box->screen()->availableGeometry();
    QVERIFY(box->frameGeometry().width() <= screen.width());
    if (ordinaryWidth)
        QVERIFY2(box->frameGeometry().width() <= screen.width() / 2 + 100, qPrintable(QString::number(box->width())));
    QVERIFY2(box->frameGeometry().height() <= screen.height(), qPrintable(QString::number(box->height())));

    const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QString shown = label->text();
    shown.remove(QChar(0x200B));
    if (box->detailedText().isEmpty()) {
        QCOMPARE(shown, text);
    } else {
        // Too long for the screen even in a wide box: shortened in the middle, whole in the details.
        QCOMPARE(box->detailedText(), text);
        QVERIFY(shown.startsWith(QStringLiteral("The file could not be written:\n/folder-with")));
        QVERIFY(shown.contains(QStringLiteral("\u2026")));
        QVERIFY(shown.endsWith(QStringLiteral("/page.htm\n\nFile name too long")));
    }
    // Every line fits the label's width, and all the lines fit its height.
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap, label->text());
    QVERIFY2(needed.width() <= label->contentsRect().width(),
        qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(label->contentsRect().width())));
    QVERIFY(needed.height() <= label->contentsRect().height());

    // What is copied is the text as given, the path exactly as on disk.
    QTest::keySequence(box.get(), QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Error Message\n\n") + text + QLatin1Char('\n'));
}

void TestMessageBox::textSitsBesideItsIcon_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("text");

    const QString english = QStringLiteral("Please add a title.");
    const QString arabic
        = QStringLiteral("\u064A\u0631\u062C\u0649 \u0625\u0636\u0627\u0641\u0629 \u0639\u0646\u0648\u0627\u0646.");
    QTest::newRow("left to right") << false << english;
    QTest::newRow("right to left, English text") << true << english;
    QTest::newRow("right to left, Arabic text") << true << arabic;
}

// A short message makes a small box, mirrored whole in a right-to-left language: the icon on the
// leading side, the text right beside it, the button on the trailing side.
void TestMessageBox::textSitsBesideItsIcon()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, text);

    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const std::unique_ptr<QMessageBox> box
        = MessageBox::create(nullptr, QMessageBox::Warning, QStringLiteral("Error Message"), text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QLabel *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(icon && label);
    QVERIFY2(box->width() < 400, qPrintable(QString::number(box->width())));

    // Where the text is drawn: the columns of the label that differ from its background.
    const QImage drawn = box->grab(label->geometry()).toImage();
    const QRgb background = drawn.pixel(0, 0);
    int first = drawn.width();
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != background) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    QVERIFY(last >= 0);
    const QRect iconRect = icon->geometry();
    const int textLeft = label->x() + first * label->width() / drawn.width();
    const int textRight = label->x() + (last + 1) * label->width() / drawn.width();
    const int gap = rightToLeft ? iconRect.left() - textRight : textLeft - iconRect.right();
    QVERIFY2(gap >= 0 && gap <= 40, qPrintable(QStringLiteral("%1 px between icon and text").arg(gap)));
    const QPushButton *ok = qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
    QVERIFY(ok);
    QCOMPARE(ok->geometry().center().x() < box->width() / 2, rightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
