/*
 * Checks PageEncoding::declared, which puts a UTF-8 byte order mark before bytes that are not all
 * ASCII. Each row also checks PageEncoding::isAscii on the same bytes.
 */
#include "core/page/PageEncoding.h"

#include <QTest>

class TestPageEncoding : public QObject {
    Q_OBJECT

private slots:
    void declared_data();
    void declared();
};

void TestPageEncoding::declared_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("ascii");

    // Empty input stays empty and counts as ASCII.
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
    // Control bytes and DEL (0x7F) are still ASCII; only bytes from 0x80 up count as beyond it.
    QTest::newRow("ASCII, controls and DEL included")
        << QByteArray("<P>\t\r\n\x01\x7F</P>") << QByteArray("<P>\t\r\n\x01\x7F</P>") << true;
    QTest::newRow("UTF-8") << QByteArray("<P>caf\xC3\xA9") << QByteArray("\xEF\xBB\xBF<P>caf\xC3\xA9") << false;
    // One high byte at the very end is enough, even though 0x80 alone is not valid UTF-8.
    QTest::newRow("only the last byte beyond ASCII") << QByteArray("abc\x80")
                                                     << QByteArray("\xEF\xBB\xBF"
                                                                   "abc\x80")
                                                     << false;
    // Bytes that already start with the mark keep the one mark. They are still not ASCII, because
    // the mark's own bytes are above 0x7F.
    QTest::newRow("already declared") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << QByteArray("\xEF\xBB\xBF\xC3\xA9")
                                      << false;
}

void TestPageEncoding::declared()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QFETCH(bool, ascii);
    QCOMPARE(PageEncoding::declared(bytes), expected);
    QCOMPARE(PageEncoding::isAscii(bytes), ascii);
}

QTEST_GUILESS_MAIN(TestPageEncoding)
#include "tst_pageencoding.moc"
