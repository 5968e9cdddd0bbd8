#pragma once

#include "PageSettings.h"

#include <QObject>

#include <array>
#include <functional>

// The page's values for the whole run, and their one owner. The texts and check boxes live in
// the controls that show them: the main window hands the model a reader, and a command reads them
// through it once, into a snapshot, never while the user types. The colours live here: the
// commands write them and the window shows what it is told. The commands read and write the page
// here, never in a window.
class PageModel : public QObject {
    Q_OBJECT

public:
    explicit PageModel(QObject *parent = nullptr);

    // The page as the window shows it now, as a value: the texts and check boxes read through the
    // field reader, the colours as they stand. A command takes one and works on it; the model is
    // not changed by taking it.
    PageSettings snapshot() const;

    // Fills in the texts and check boxes from what shows them; the colours are left alone. A
    // multi-line box may hold megabytes, so it is read when a command asks, not at every key, and
    // the one-line boxes go the same way (the texts are shared, not copied). Without a reader the
    // texts keep their defaults.
    using FieldReader = std::function<void(PageSettings &settings)>;
    void setFieldReader(FieldReader read);

    // A slot's colour, without reading the texts.
    const Channels &channels(SlotId slot) const { return m_settings.color(slot).channels; }
    // The five colours, in the order of SlotId.
    std::array<Channels, 5> colors() const;
    // The colour dialog's OK: the slot's hex text and preview follow from its channels.
    void setChannels(SlotId slot, const Channels &channels);

    // A BASE HREF of exactly "http://" counts as none. When the snapshot `page` holds it, it is
    // emptied there and in the page, and baseHrefCleared tells whatever shows the HREF to empty it
    // too. True when it was emptied.
    bool clearPlaceholderHref(PageSettings &page);

signals:
    void colorChanged(SlotId slot);
    void baseHrefCleared();

private:
    // The colours, and the texts' defaults for a page without a reader.
    PageSettings m_settings;
    FieldReader m_read;
};
