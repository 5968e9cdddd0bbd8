/*
 * Builds the HTML skeleton of a page from PageSettings. headLines puts together everything from
 * <HTML> to the BODY start element. templateFileLines adds empty lines and the closing BODY and
 * HTML tags, and templateFileBytes joins those lines with CR LF and passes the UTF-8 bytes to
 * PageEncoding. galleryTexts uses the same head lines as the text before and the closing tags as
 * the text after, so a template file and a gallery page begin alike. The placeholder HREF is
 * dropped in two places: clearPlaceholderHref edits the settings, while headLines only leaves it
 * out of its output.
 */
#include "TemplateComposer.h"

#include "PageEncoding.h"

namespace TemplateComposer {

namespace {

// Returns an empty string when neither value is set, which headLines takes as no BASE line;
// otherwise it builds one BASE element carrying whichever attributes are non-empty.
QString baseLine(const QString &href, const QString &target)
{
    if (href.isEmpty() && target.isEmpty())
        return {};
    if (target.isEmpty())
        return QStringLiteral("<BASE HREF=\"") + href + QStringLiteral("\">");
    if (href.isEmpty())
        return QStringLiteral("<BASE TARGET=\"") + target + QStringLiteral("\">");
    // Both filled: one element carries both rather than dropping them.
    return QStringLiteral("<BASE HREF=\"") + href + QStringLiteral("\" TARGET=\"") + target + QStringLiteral("\">");
}

QString bodyLine(const PageSettings &s)
{
    QString start;
    // A grayed background-image box gives no BODY start line at all, so headLines leaves it out;
    // Checked puts BACKGROUND in front of TEXT.
    switch (s.bgImage) {
    case CheckState::Unchecked:
        start = QStringLiteral("<BODY TEXT=\"");
        break;
    case CheckState::Checked:
        start = QStringLiteral("<BODY BACKGROUND=\"") + s.bgImageUrl + QStringLiteral("\" TEXT=\"");
        break;
    case CheckState::Grayed:
        return {};
    }
    // Attribute order differs from the order the window shows the slots in.
    return start + s.color(SlotId::TextColor).hex() + QStringLiteral("\" BGCOLOR=\"") + s.color(SlotId::BgColor).hex()
        + QStringLiteral("\" LINK=\"") + s.color(SlotId::LinkColor).hex() + QStringLiteral("\" VLINK=\"")
        + s.color(SlotId::VlinkColor).hex() + QStringLiteral("\" ALINK=\"") + s.color(SlotId::AlinkColor).hex()
        + QStringLiteral("\">");
}

// A BASE HREF of exactly the placeholder counts as none.
bool isPlaceholder(const QString &href)
{
    return href == placeholderHref;
}

} // namespace

// The comparison is exact, so an HREF that differs by a trailing space or by case is kept; the
// settings change only when true is returned.
bool clearPlaceholderHref(PageSettings &settings)
{
    if (!isPlaceholder(settings.baseHref))
        return false;
    settings.baseHref.clear();
    return true;
}

QStringList headLines(const PageSettings &settings)
{
    QStringList lines { QStringLiteral("<HTML>"), QStringLiteral("<HEAD>") };
    // Only Checked adds ISINDEX; Unchecked and Grayed both leave it out.
    if (settings.isIndex == CheckState::Checked)
        lines << QStringLiteral("<ISINDEX>");
    lines << QStringLiteral("<TITLE>") + settings.title + QStringLiteral("</TITLE>");
    if (!settings.keywords.isEmpty())
        lines << QStringLiteral("<META NAME=\"keywords\" CONTENT=\"") + settings.keywords + QStringLiteral("\">");
    if (!settings.description.isEmpty())
        lines << QStringLiteral("<META NAME=\"description\" CONTENT=\"") + settings.description + QStringLiteral("\">");
    // The line depends only on httpEquiv, so an empty content still gives CONTENT="".
    if (!settings.httpEquiv.isEmpty())
        lines << QStringLiteral("<META HTTP-EQUIV=\"") + settings.httpEquiv + QStringLiteral("\" CONTENT=\"")
                + settings.content + QStringLiteral("\">");
    // This is the same exact test as in clearPlaceholderHref, applied to a copy, so composing
    // never changes the settings.
    const QString href = isPlaceholder(settings.baseHref) ? QString() : settings.baseHref;
    if (const QString base = baseLine(href, settings.target); !base.isEmpty())
        lines << base;
    lines << QStringLiteral("</HEAD>");
    if (const QString body = bodyLine(settings); !body.isEmpty())
        lines << body;
    return lines;
}

QStringList templateFileLines(const PageSettings &settings)
{
    QStringList lines = headLines(settings);
    for (int i = 0; i < 5; ++i)
        lines << QString();
    lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

QByteArray templateFileBytes(const PageSettings &settings)
{
    QString text;
    for (const QString &line : templateFileLines(settings))
        text += line + lineEnd;
    // The file is always written anew, so it is the page's start that declares the encoding.
    return PageEncoding::declared(text.toUtf8());
}

GalleryTexts galleryTexts(const PageSettings &settings)
{
    GalleryTexts texts;
    for (const QString &line : headLines(settings))
        texts.before += line + lineEnd;
    // Unlike before, where each head line ends with lineEnd, after has no line end following
    // "</HTML>".
    texts.after = QStringLiteral("</BODY>") + lineEnd + QStringLiteral("</HTML>");
    return texts;
}

} // namespace TemplateComposer
