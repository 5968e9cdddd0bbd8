#include "PageModel.h"

#include "TemplateComposer.h"

PageModel::PageModel(QObject *parent)
    : QObject(parent)
{
}

void PageModel::setText(QString PageSettings::*field, const QString &text)
{
    m_settings.*field = text;
}

void PageModel::setCheck(CheckState PageSettings::*field, CheckState state)
{
    m_settings.*field = state;
}

void PageModel::setChannels(SlotId slot, const Channels &channels)
{
    m_settings.color(slot).channels = channels;
    emit colorChanged(slot);
}

bool PageModel::clearPlaceholderHref()
{
    if (!TemplateComposer::clearPlaceholderHref(m_settings))
        return false;
    emit baseHrefCleared();
    return true;
}
