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
    void placeholderIsClearedWithoutAReader();
};

void TestPageModel::startsAtTheDefaults()
{
    const PageModel page;
    QCOMPARE(page.snapshot().baseHref, QStringLiteral("http://"));
    QCOMPARE(page.channels(SlotId::BgColor), (Channels { 255, 255, 255 }));
    QCOMPARE(page.channels(SlotId::VlinkColor), (Channels { 255, 0, 255 }));
    QCOMPARE(page.snapshot().color(SlotId::LinkColor).hex(), QStringLiteral("#0000FF"));
}

void TestPageModel::aColourChangeIsAnnounced()
{
    PageModel page;
    QSignalSpy changes(&page, &PageModel::colorChanged);
    page.setChannels(SlotId::LinkColor, Channels { 153, 102, 51 });
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<SlotId>(), SlotId::LinkColor);
    QCOMPARE(page.snapshot().color(SlotId::LinkColor).hex(), QStringLiteral("#996633"));
    QCOMPARE(page.channels(SlotId::TextColor), (Channels { 0, 0, 0 }));
}

// A snapshot holds the texts as they were shown when it was taken; the next one sees what is
// shown then. The colours are the page's own: the reader leaves them alone.
void TestPageModel::textsAreReadWhenAskedFor()
{
    PageModel page;
    QString shown = QStringLiteral("one");
    page.setFieldReader([&](PageSettings &settings) {
        settings.keywords = shown;
        settings.isIndex = CheckState::Checked;
    });
    const PageSettings before = page.snapshot();
    shown = QStringLiteral("one\r\ntwo");
    const PageSettings after = page.snapshot();
    QCOMPARE(before.keywords, QStringLiteral("one"));
    QCOMPARE(after.keywords, QStringLiteral("one\r\ntwo"));
    QVERIFY(after.isIndex == CheckState::Checked);
    QCOMPARE(after.description, QString());
    page.setChannels(SlotId::TextColor, Channels { 1, 2, 3 });
    QCOMPARE(page.channels(SlotId::TextColor), (Channels { 1, 2, 3 }));
    QCOMPARE(page.snapshot().color(SlotId::TextColor).hex(), QStringLiteral("#010203"));
    QCOMPARE(after.color(SlotId::TextColor).hex(), QStringLiteral("#000000"));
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
    PageSettings written = page.snapshot();
    QCOMPARE(page.clearPlaceholderHref(written), cleared);
    QCOMPARE(clearings.count(), cleared ? 1 : 0);
    QCOMPARE(written.baseHref, cleared ? QString() : href);
    QCOMPARE(shown, cleared ? QString() : href);
    QCOMPARE(page.snapshot().baseHref, cleared ? QString() : href);
}

// A page that no window shows keeps its own texts: the emptied HREF stays empty.
void TestPageModel::placeholderIsClearedWithoutAReader()
{
    PageModel page;
    PageSettings written = page.snapshot();
    QVERIFY(page.clearPlaceholderHref(written));
    QCOMPARE(page.snapshot().baseHref, QString());
    PageSettings again = page.snapshot();
    QVERIFY(!page.clearPlaceholderHref(again));
}

QTEST_GUILESS_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
