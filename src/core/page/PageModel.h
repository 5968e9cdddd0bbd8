#pragma once

#include "PageSettings.h"

#include <QObject>

// The page's values for the whole run, and their one owner. The main window holds it, keeps it
// equal to its controls at every change and shows what the commands write into it; the commands
// read and write the page here, never in a window.
class PageModel : public QObject {
    Q_OBJECT

public:
    explicit PageModel(QObject *parent = nullptr);

    const PageSettings &settings() const { return m_settings; }

    // A text or check box the user has changed.
    void setText(QString PageSettings::*field, const QString &text);
    void setCheck(CheckState PageSettings::*field, CheckState state);

    const Channels &channels(SlotId slot) const { return m_settings.color(slot).channels; }
    // The colour dialog's OK: the slot's hex text and preview follow from its channels.
    void setChannels(SlotId slot, const Channels &channels);

    // A BASE HREF of exactly "http://" counts as none and is emptied here, where the window sees it
    // at once. True when it was emptied.
    bool clearPlaceholderHref();

signals:
    void colorChanged(SlotId slot);
    void baseHrefCleared();

private:
    PageSettings m_settings;
};
