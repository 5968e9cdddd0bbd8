#pragma once

#include "PageSettings.h"

#include <QObject>

#include <functional>
#include <vector>

// The page's values for the whole run, and their one owner. The main window holds it, keeps it
// equal to its controls at every change and shows what the commands write into it; the commands
// read and write the page here, never in a window.
class PageModel : public QObject {
    Q_OBJECT

public:
    explicit PageModel(QObject *parent = nullptr);

    // The settings as the window shows them now.
    const PageSettings &settings() const;

    // A text or check box the user has changed.
    void setText(QString PageSettings::*field, const QString &text);
    void setCheck(CheckState PageSettings::*field, CheckState state);

    // A text that may be megabytes long (a multi-line box) is not copied at every key: after
    // textOutdated() the model reads it through its reader when it is next asked for the settings.
    void setTextReader(QString PageSettings::*field, std::function<QString()> read);
    void textOutdated(QString PageSettings::*field);

    const Channels &channels(SlotId slot) const { return settings().color(slot).channels; }
    // The colour dialog's OK: the slot's hex text and preview follow from its channels.
    void setChannels(SlotId slot, const Channels &channels);

    // A BASE HREF of exactly "http://" counts as none and is emptied here, where the window sees it
    // at once. True when it was emptied.
    bool clearPlaceholderHref();

signals:
    void colorChanged(SlotId slot);
    void baseHrefCleared();

private:
    struct TextReader {
        QString PageSettings::*field;
        std::function<QString()> read;
        bool outdated = false;
    };

    mutable PageSettings m_settings;
    mutable std::vector<TextReader> m_readers;
};
