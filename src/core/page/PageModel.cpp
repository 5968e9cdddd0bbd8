/*
 * Keeps the page's settings, fills a snapshot through the field reader when asked, and sends
 * signals when a colour changes or the placeholder HREF is emptied.
 */
#include "PageModel.h"

#include "TemplateComposer.h"

PageModel::PageModel(QObject *parent)
    : QObject(parent)
{
}

PageSettings PageModel::snapshot() const
{
    PageSettings page = m_settings;
    // Without a reader the stored texts keep their defaults. The snapshot's colours come from
    // m_settings either way.
    if (m_read)
        m_read(page);
    return page;
}

void PageModel::setFieldReader(FieldReader read)
{
    m_read = std::move(read);
}

std::array<Channels, 5> PageModel::colors() const
{
    std::array<Channels, 5> all;
    for (SlotId slot : allSlots)
        all[static_cast<std::size_t>(slot)] = channels(slot);
    return all;
}

void PageModel::setChannels(SlotId slot, const Channels &channels)
{
    m_settings.color(slot).channels = channels;
    emit colorChanged(slot);
}

bool PageModel::clearPlaceholderHref(PageSettings &page)
{
    // TemplateComposer decides whether the HREF is the placeholder and empties the snapshot. Only
    // then are the stored HREF emptied and the signal sent, so nothing is emitted for a real HREF.
    if (!TemplateComposer::clearPlaceholderHref(page))
        return false;
    m_settings.baseHref.clear();
    emit baseHrefCleared();
    return true;
}
