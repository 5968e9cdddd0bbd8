#include "core/page/TemplateComposer.h"

#include <QTest>

#include <functional>

using Edit = std::function<void(PageSettings &)>;
// Registered so that a lambda editing the settings can be a data column.
Q_DECLARE_METATYPE(Edit)

namespace {

// The attributes run TEXT, BGCOLOR, LINK, VLINK, ALINK, not in the order of the colour slots.
const QString bodyDefault = QStringLiteral(
    "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" VLINK=\"#FF00FF\" ALINK=\"#FF0000\">");

// Everything but the title keeps its default; the defaults row shows that these defaults write no
// BASE, META or ISINDEX line.
PageSettings homePage()
{
    PageSettings settings;
    settings.title = QStringLiteral("Home");
    return settings;
}

} // namespace

class TestTemplateComposer : public QObject {
    Q_OBJECT

private slots:
    void headLines_data();
    void headLines();
    void workedExampleFile();
    void workedExampleGalleryTexts();
    void fileWithoutBodyElement();
    void galleryTextsWithoutBodyElement();
    void galleryTextsAreStable();
    void fileWithTextBeyondAscii();
    void everyFieldBeyondAsciiDeclaresTheFile_data();
    void everyFieldBeyondAsciiDeclaresTheFile();
    void clearPlaceholderHref_data();
    void clearPlaceholderHref();
};

void TestTemplateComposer::headLines_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");

    const QString head = QStringLiteral("<HEAD>");
    const QString html = QStringLiteral("<HTML>");
    const QString endHead = QStringLiteral("</HEAD>");
    const QString titleHome = QStringLiteral("<TITLE>Home</TITLE>");

    QTest::newRow("defaults") << Edit([](PageSettings &) { })
                              << QStringList { html, head, titleHome, endHead, bodyDefault };
    // An empty title still writes the TITLE element, just with nothing in it.
    QTest::newRow("empty title") << Edit([](PageSettings &s) { s.title.clear(); })
                                 << QStringList { html, head, QStringLiteral("<TITLE></TITLE>"), endHead, bodyDefault };
    QTest::newRow("title of one blank") << Edit([](PageSettings &s) {
        s.title = QStringLiteral(" ");
    }) << QStringList { html, head, QStringLiteral("<TITLE> </TITLE>"), endHead, bodyDefault };
    QTest::newRow("isindex checked") << Edit([](PageSettings &s) {
        // ISINDEX goes before TITLE.
        s.isIndex = CheckState::Checked;
    }) << QStringList { html, head, QStringLiteral("<ISINDEX>"), titleHome, endHead, bodyDefault };
    // Grayed counts as unchecked here: no ISINDEX.
    QTest::newRow("isindex grayed") << Edit([](PageSettings &s) { s.isIndex = CheckState::Grayed; })
                                    << QStringList { html, head, titleHome, endHead, bodyDefault };
    // The CR LF inside keywords is written into the attribute unchanged.
    QTest::newRow("keywords with a line break")
        << Edit([](PageSettings &s) { s.keywords = QStringLiteral("a, b\r\nc"); })
        << QStringList { html, head, titleHome, QStringLiteral("<META NAME=\"keywords\" CONTENT=\"a, b\r\nc\">"),
               endHead, bodyDefault };
    // Blanks are not trimmed, so keywords of two spaces are not empty and are written.
    QTest::newRow("keywords of blanks are not empty")
        << Edit([](PageSettings &s) { s.keywords = QStringLiteral("  "); })
        << QStringList { html, head, titleHome, QStringLiteral("<META NAME=\"keywords\" CONTENT=\"  \">"), endHead,
               bodyDefault };
    QTest::newRow("description") << Edit([](PageSettings &s) { s.description = QStringLiteral("About us"); })
                                 << QStringList { html, head, titleHome,
                                        QStringLiteral("<META NAME=\"description\" CONTENT=\"About us\">"), endHead,
                                        bodyDefault };
    // HTTP-EQUIV alone writes the META line, with an empty CONTENT.
    QTest::newRow("http-equiv with empty content")
        << Edit([](PageSettings &s) { s.httpEquiv = QStringLiteral("refresh"); })
        << QStringList { html, head, titleHome, QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"\">"), endHead,
               bodyDefault };
    // CONTENT without HTTP-EQUIV writes no META line at all.
    QTest::newRow("content without http-equiv") << Edit([](PageSettings &s) { s.content = QStringLiteral("5"); })
                                                << QStringList { html, head, titleHome, endHead, bodyDefault };
    // The META lines go keywords, description, then HTTP-EQUIV.
    QTest::newRow("all meta in order") << Edit([](PageSettings &s) {
        s.keywords = QStringLiteral("k");
        s.description = QStringLiteral("d");
        s.httpEquiv = QStringLiteral("h");
        s.content = QStringLiteral("c");
    })
                                       << QStringList { html, head, titleHome,
                                              QStringLiteral("<META NAME=\"keywords\" CONTENT=\"k\">"),
                                              QStringLiteral("<META NAME=\"description\" CONTENT=\"d\">"),
                                              QStringLiteral("<META HTTP-EQUIV=\"h\" CONTENT=\"c\">"), endHead,
                                              bodyDefault };
    QTest::newRow("href only") << Edit([](PageSettings &s) { s.baseHref = QStringLiteral("http://a.example/"); })
                               << QStringList { html, head, titleHome,
                                      QStringLiteral("<BASE HREF=\"http://a.example/\">"), endHead, bodyDefault };
    // Only the exact placeholder is left out; a case change makes it a real HREF.
    QTest::newRow("href differing in case is kept")
        << Edit([](PageSettings &s) { s.baseHref = QStringLiteral("HTTP://"); })
        << QStringList { html, head, titleHome, QStringLiteral("<BASE HREF=\"HTTP://\">"), endHead, bodyDefault };
    QTest::newRow("href with a trailing blank is kept")
        << Edit([](PageSettings &s) { s.baseHref = QStringLiteral("http:// "); })
        << QStringList { html, head, titleHome, QStringLiteral("<BASE HREF=\"http:// \">"), endHead, bodyDefault };
    // The HREF stays at its default placeholder, so BASE carries TARGET alone.
    QTest::newRow("placeholder href with target")
        << Edit([](PageSettings &s) { s.target = QStringLiteral("_top"); })
        << QStringList { html, head, titleHome, QStringLiteral("<BASE TARGET=\"_top\">"), endHead, bodyDefault };
    QTest::newRow("empty href with target") << Edit([](PageSettings &s) {
        s.baseHref.clear();
        s.target = QStringLiteral("main");
    }) << QStringList { html, head, titleHome, QStringLiteral("<BASE TARGET=\"main\">"), endHead, bodyDefault };
    // Both go in one BASE element, HREF first.
    QTest::newRow("href and target in one element")
        << Edit([](PageSettings &s) {
               s.baseHref = QStringLiteral("http://a.example/");
               s.target = QStringLiteral("_blank");
           })
        << QStringList { html, head, titleHome, QStringLiteral("<BASE HREF=\"http://a.example/\" TARGET=\"_blank\">"),
               endHead, bodyDefault };
    // BACKGROUND comes before the colour attributes.
    QTest::newRow("background image")
        << Edit([](PageSettings &s) {
               s.bgImage = CheckState::Checked;
               s.bgImageUrl = QStringLiteral("bg.gif");
           })
        << QStringList { html, head, titleHome, endHead,
               QStringLiteral("<BODY BACKGROUND=\"bg.gif\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                              "VLINK=\"#FF00FF\" ALINK=\"#FF0000\">") };
    // Checked with no URL still writes BACKGROUND, with an empty value.
    QTest::newRow("background image with empty url") << Edit([](PageSettings &s) { s.bgImage = CheckState::Checked; })
                                                     << QStringList { html, head, titleHome, endHead,
                                                            QStringLiteral("<BODY BACKGROUND=\"\" TEXT=\"#000000\" "
                                                                           "BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" "
                                                                           "VLINK=\"#FF00FF\" ALINK=\"#FF0000\">") };
    // The URL is ignored unless the box is checked.
    QTest::newRow("url kept but unused while unchecked")
        << Edit([](PageSettings &s) { s.bgImageUrl = QStringLiteral("bg.gif"); })
        << QStringList { html, head, titleHome, endHead, bodyDefault };
    // Grayed writes no BODY line at all, and the head lines end at </HEAD>.
    QTest::newRow("background grayed writes no body element")
        << Edit([](PageSettings &s) { s.bgImage = CheckState::Grayed; })
        << QStringList { html, head, titleHome, endHead };
    // Channels become two upper-case hex digits each: 10, 200, 0 gives 0A, C8, 00, so "#0AC800".
    QTest::newRow("colours in attribute order")
        << Edit([](PageSettings &s) {
               s.color(SlotId::BgColor).channels = { 10, 200, 0 };
               s.color(SlotId::TextColor).channels = { 17, 17, 17 };
               s.color(SlotId::LinkColor).channels = { 153, 102, 51 };
               s.color(SlotId::VlinkColor).channels = { 34, 34, 34 };
               s.color(SlotId::AlinkColor).channels = { 51, 51, 51 };
           })
        << QStringList { html, head, titleHome, endHead,
               QStringLiteral("<BODY TEXT=\"#111111\" BGCOLOR=\"#0AC800\" LINK=\"#996633\" VLINK=\"#222222\" "
                              "ALINK=\"#333333\">") };
    // Title and keywords appear unchanged, with their quotes, ampersand and angle brackets.
    QTest::newRow("user text is not escaped")
        << Edit([](PageSettings &s) {
               s.title = QStringLiteral("A & <B> \"C\"");
               s.keywords = QStringLiteral("x\" onload=\"y");
           })
        << QStringList { html, head, QStringLiteral("<TITLE>A & <B> \"C\"</TITLE>"),
               QStringLiteral("<META NAME=\"keywords\" CONTENT=\"x\" onload=\"y\">"), endHead, bodyDefault };
}

void TestTemplateComposer::headLines()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);

    PageSettings settings = homePage();
    edit(settings);
    QCOMPARE(TemplateComposer::headLines(settings), expected);

    // Both shapes start with the same head lines.
    QStringList fileLines = TemplateComposer::templateFileLines(settings);
    // The template file begins with exactly the head lines.
    QCOMPARE(fileLines.mid(0, expected.size()), expected);
    // After them come five empty lines, then </BODY> and </HTML>.
    QCOMPARE(fileLines.mid(expected.size()),
        (QStringList { QString(), QString(), QString(), QString(), QString(), QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>") }));
    // The gallery's before text is the head lines joined by CR LF, with one more CR LF at the end.
    QCOMPARE(TemplateComposer::galleryTexts(settings).before, expected.join(QStringLiteral("\r\n")) + "\r\n");
}

void TestTemplateComposer::workedExampleFile()
{
    const QByteArray bytes = TemplateComposer::templateFileBytes(homePage());
    // Every line ends in CR LF, the last one included.
    const QByteArray expected = "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n" + bodyDefault.toLatin1()
        + "\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    QCOMPARE(bytes, expected);
    QCOMPARE(bytes.size(), 162);
}

void TestTemplateComposer::workedExampleGalleryTexts()
{
    const TemplateComposer::GalleryTexts texts = TemplateComposer::galleryTexts(homePage());
    QCOMPARE(
        texts.before, QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n") + bodyDefault + "\r\n");
    // These are the same 134 characters as the start of the file.
    QCOMPARE(texts.before.size(), 134);
    // Unlike the file, the after text has no CR LF at its end.
    QCOMPARE(texts.after, QStringLiteral("</BODY>\r\n</HTML>"));
    QCOMPARE(texts.after.size(), 16);
}

void TestTemplateComposer::fileWithoutBodyElement()
{
    PageSettings settings = homePage();
    settings.bgImage = CheckState::Grayed;
    // With no BODY line, the five empty lines and </BODY> are still written.
    QCOMPARE(TemplateComposer::templateFileBytes(settings),
        QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n"));
}

void TestTemplateComposer::galleryTextsWithoutBodyElement()
{
    PageSettings settings = homePage();
    settings.bgImage = CheckState::Grayed;
    // Without a BODY line, the before text ends with the </HEAD> line.
    QVERIFY(TemplateComposer::galleryTexts(settings).before.endsWith(QStringLiteral("</HEAD>\r\n")));
}

// The composer keeps nothing from one call to the next: the same settings give the same texts
// at every call, also after other settings were composed in between.
void TestTemplateComposer::galleryTextsAreStable()
{
    PageSettings other = homePage();
    other.title = QStringLiteral("Other");
    other.isIndex = CheckState::Checked;
    other.keywords = QStringLiteral("k");
    other.bgImage = CheckState::Grayed;

    const QString homeBefore = QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n") + bodyDefault
        + QStringLiteral("\r\n");
    const QString otherBefore = QStringLiteral("<HTML>\r\n<HEAD>\r\n<ISINDEX>\r\n<TITLE>Other</TITLE>\r\n"
                                               "<META NAME=\"keywords\" CONTENT=\"k\">\r\n</HEAD>\r\n");
    const QString after = QStringLiteral("</BODY>\r\n</HTML>");
    // Two rounds, each composing another page in between, show the second round matches the first.
    for (int call = 0; call < 2; ++call) {
        const TemplateComposer::GalleryTexts home = TemplateComposer::galleryTexts(homePage());
        QCOMPARE(home.before, homeBefore);
        QCOMPARE(home.after, after);
        const TemplateComposer::GalleryTexts changed = TemplateComposer::galleryTexts(other);
        QCOMPARE(changed.before, otherBefore);
        QCOMPARE(changed.after, after);
    }
}

// A file that is not all ASCII is UTF-8 with a byte order mark in front, and otherwise the same
// bytes; an ASCII file has none (the worked example above, 162 bytes).
void TestTemplateComposer::fileWithTextBeyondAscii()
{
    PageSettings settings = homePage();
    // In UTF-8 "é" is two bytes, each of the two ideographs three, and the emoji, a surrogate pair
    // in QString, four.
    settings.title = QStringLiteral("Caf\u00e9 \u65e5\u672c \U0001F600");
    QCOMPARE(TemplateComposer::templateFileBytes(settings),
        QByteArray("\xEF\xBB\xBF<HTML>\r\n<HEAD>\r\n<TITLE>Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"
                   "</TITLE>\r\n</HEAD>\r\n")
            + bodyDefault.toLatin1() + "\r\n\r\n\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n");
}

// Whichever text holds the character beyond ASCII, the file says that it is UTF-8.
void TestTemplateComposer::everyFieldBeyondAsciiDeclaresTheFile_data()
{
    QTest::addColumn<Edit>("edit");

    const QString text = QStringLiteral("\u00fc");
    QTest::newRow("title") << Edit([text](PageSettings &s) { s.title = text; });
    QTest::newRow("keywords") << Edit([text](PageSettings &s) { s.keywords = text; });
    QTest::newRow("description") << Edit([text](PageSettings &s) { s.description = text; });
    QTest::newRow("http-equiv") << Edit([text](PageSettings &s) { s.httpEquiv = text; });
    // CONTENT is only written beside HTTP-EQUIV, so one is set to let the text reach the file.
    QTest::newRow("content") << Edit([text](PageSettings &s) {
        s.httpEquiv = QStringLiteral("refresh");
        s.content = text;
    });
    QTest::newRow("base href") << Edit([text](PageSettings &s) { s.baseHref = text; });
    QTest::newRow("base target") << Edit([text](PageSettings &s) { s.target = text; });
    // The URL is only written while the box is checked.
    QTest::newRow("background image") << Edit([text](PageSettings &s) {
        s.bgImage = CheckState::Checked;
        s.bgImageUrl = text;
    });
}

void TestTemplateComposer::everyFieldBeyondAsciiDeclaresTheFile()
{
    QFETCH(Edit, edit);
    PageSettings settings = homePage();
    edit(settings);
    const QByteArray bytes = TemplateComposer::templateFileBytes(settings);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<HTML>\r\n"));
    // There is one mark, at the front, however many texts are beyond ASCII.
    QCOMPARE(bytes.count("\xEF\xBB\xBF"), 1);
    // "ü" appears as its two UTF-8 bytes.
    QVERIFY(bytes.contains("\xC3\xBC"));
}

void TestTemplateComposer::clearPlaceholderHref_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("after");

    // Only the exact placeholder is cleared; every other text, empty included, is kept and
    // reported as not cleared.
    QTest::newRow("placeholder") << QStringLiteral("http://") << true << QString();
    QTest::newRow("upper case") << QStringLiteral("HTTP://") << false << QStringLiteral("HTTP://");
    QTest::newRow("leading blank") << QStringLiteral(" http://") << false << QStringLiteral(" http://");
    QTest::newRow("trailing blank") << QStringLiteral("http:// ") << false << QStringLiteral("http:// ");
    QTest::newRow("real address") << QStringLiteral("http://a.example/") << false
                                  << QStringLiteral("http://a.example/");
    QTest::newRow("empty") << QString() << false << QString();
}

void TestTemplateComposer::clearPlaceholderHref()
{
    QFETCH(QString, href);
    QFETCH(bool, cleared);
    QFETCH(QString, after);

    PageSettings settings;
    settings.baseHref = href;
    QCOMPARE(TemplateComposer::clearPlaceholderHref(settings), cleared);
    QCOMPARE(settings.baseHref, after);
}

// Runs with no application object, unlike the other tests, which use QTEST_GUILESS_MAIN.
QTEST_APPLESS_MAIN(TestTemplateComposer)
#include "tst_templatecomposer.moc"
