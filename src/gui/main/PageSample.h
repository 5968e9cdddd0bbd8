#pragma once

#include "core/page/PageContrast.h"

#include <QLabel>

#include <array>

// A small picture of the page: its background with a line of text, a link, a visited link and an
// active link in their colours, each line that falls short marked. It paints from its own state;
// the main window hands it the page's colours and their judgement.
class PageSample : public QLabel {
    Q_OBJECT

public:
    explicit PageSample(QWidget *parent = nullptr);

    // The page's colours and the pairs as judged; a line is marked when a pair it is the
    // foreground of falls short.
    void setColors(const PageContrast::PageColors &colors, const std::vector<PageContrast::Pair> &pairs);

    const PageContrast::PageColors &colors() const { return m_colors; }
    // Whether the line of a slot is marked as hard to read.
    bool isMarked(SlotId slot) const { return m_marked[static_cast<std::size_t>(slot)]; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PageContrast::PageColors m_colors {};
    std::array<bool, 5> m_marked {};
};
