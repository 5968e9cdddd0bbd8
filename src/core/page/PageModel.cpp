#include "PageModel.h"

#include "TemplateComposer.h"

PageModel::PageModel(QObject *parent)
    : QObject(parent)
{
}

const PageSettings &PageModel::settings() const
{
    if (m_read)
        m_read(m_settings);
    return m_settings;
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

bool PageModel::clearPlaceholderHref()
{
    settings();
    if (!TemplateComposer::clearPlaceholderHref(m_settings))
        return false;
    emit baseHrefCleared();
    return true;
}
