#pragma once

#include "core/text/CharWidths.h"

#include <QFontMetricsF>

#include <array>
#include <memory>

// Character widths from a font, each asked of the font once and then kept: laying out a long text
// measures the same few characters over and over.
class GlyphAdvances : public CharWidths {
public:
    GlyphAdvances(const QFont &font, qreal tabDistance);
    ~GlyphAdvances() override;

    qreal advance(char32_t character) const override;
    qreal tabDistance() const override { return m_tabDistance; }

private:
    using Page = std::array<float, 256>;
    static constexpr size_t pageCount = 0x110000 / 256;

    QFontMetricsF m_metrics;
    qreal m_tabDistance;
    mutable std::array<std::unique_ptr<Page>, pageCount> m_pages;
};
