#include "PageModel.h"

#include "TemplateComposer.h"

PageModel::PageModel(QObject *parent)
    : QObject(parent)
{
}

const PageSettings &PageModel::settings() const
{
    for (TextReader &reader : m_readers) {
        if (reader.outdated) {
            m_settings.*reader.field = reader.read();
            reader.outdated = false;
        }
    }
    return m_settings;
}

void PageModel::setTextReader(QString PageSettings::*field, std::function<QString()> read)
{
    m_readers.push_back(TextReader { field, std::move(read), true });
}

void PageModel::textOutdated(QString PageSettings::*field)
{
    for (TextReader &reader : m_readers) {
        if (reader.field == field)
            reader.outdated = true;
    }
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
    settings();
    if (!TemplateComposer::clearPlaceholderHref(m_settings))
        return false;
    emit baseHrefCleared();
    return true;
}
