#include "core/page/PageModel.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(SlotId)

// The one owner of the page's values: what the window shows, the commands read through it, and
// what the commands write, the window is told.
class TestPageModel : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheDefaults();
    void aColourChangeIsAnnounced();
    void textsAreReadWhenAskedFor();
    void placeholderIsClearedOnlyWhenExact_data();
    void placeholderIsClearedOnlyWhenExact();
};

void TestPageModel::startsAtTheDefaults()
{
    const PageModel page;
    QCOMPARE(page.settings().baseHref, QStringLiteral("http://"));
    QCOMPARE(page.channels(SlotId::BgColor), (Channels { 255, 255, 255 }));
    QCOMPARE(page.channels(SlotId::VlinkColor), (Channels { 255, 0, 255 }));
    QCOMPARE(page.settings().color(SlotId::LinkColor).hex(), QStringLiteral("#0000FF"));
}

void TestPageModel::aColourChangeIsAnnounced()
{
    PageModel page;
    QSignalSpy changes(&page, &PageModel::colorChanged);
    page.setChannels(SlotId::LinkColor, Channels { 153, 102, 51 });
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<SlotId>(), SlotId::LinkColor);
    QCOMPARE(page.settings().color(SlotId::LinkColor).hex(), QStringLiteral("#996633"));
    QCOMPARE(page.channels(SlotId::TextColor), (Channels { 0, 0, 0 }));
}

// The texts are read from what shows them each time the page is asked, and only then: typing
// costs the page nothing, however long a text is.
void TestPageModel::textsAreReadWhenAskedFor()
{
    PageModel page;
    QString shown = QStringLiteral("one");
    int reads = 0;
    page.setFieldReader([&](PageSettings &settings) {
        ++reads;
        settings.keywords = shown;
        settings.isIndex = CheckState::Checked;
    });
    QCOMPARE(reads, 0);
    QCOMPARE(page.settings().keywords, QStringLiteral("one"));
    shown = QStringLiteral("one\r\ntwo");
    QCOMPARE(reads, 1);
    QCOMPARE(page.settings().keywords, QStringLiteral("one\r\ntwo"));
    QVERIFY(page.settings().isIndex == CheckState::Checked);
    QCOMPARE(reads, 3);
    QCOMPARE(page.settings().description, QString());
    // The colours are the page's own: the reader leaves them alone.
    page.setChannels(SlotId::TextColor, Channels { 1, 2, 3 });
    QCOMPARE(page.channels(SlotId::TextColor), (Channels { 1, 2, 3 }));
}

void TestPageModel::placeholderIsClearedOnlyWhenExact_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("exactly http://") << "http://" << true;
    QTest::newRow("upper case") << "HTTP://" << false;
    QTest::newRow("blank after") << "http:// " << false;
    QTest::newRow("an address") << "http://example.org/" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPageModel::placeholderIsClearedOnlyWhenExact()
{
    QFETCH(QString, href);
    QFETCH(bool, cleared);
    PageModel page;
    // The box the reader reads, emptied when the page says so.
    QString shown = href;
    page.setFieldReader([&](PageSettings &settings) { settings.baseHref = shown; });
    QSignalSpy clearings(&page, &PageModel::baseHrefCleared);
    connect(&page, &PageModel::baseHrefCleared, this, [&] { shown.clear(); });
    QCOMPARE(page.clearPlaceholderHref(), cleared);
    QCOMPARE(clearings.count(), cleared ? 1 : 0);
    QCOMPARE(shown, cleared ? QString() : href);
    QCOMPARE(page.settings().baseHref, cleared ? QString() : href);
}

QTEST_GUILESS_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
