/*
 * Measures characters with the font's metrics and caches each width, so a character is measured
 * once per object. Widths sit in pages of 256 floats that are made on first use, indexed by the
 * code point's high bits.
 */
#include "GlyphAdvances.h"

#include <QString>

#include <cmath>
#include <limits>

GlyphAdvances::GlyphAdvances(const QFont &font, qreal tabDistance)
    : m_metrics(font)
    , m_tabDistance(tabDistance)
{
}

GlyphAdvances::~GlyphAdvances() = default;

qreal GlyphAdvances::advance(char32_t character) const
{
    // Values past the last code point would index beyond the page table, so they are measured as
    // U+FFFD.
    if (character >= 0x110000)
        character = 0xFFFD;
    // The text box shows a line separator as a blank.
    if (character == QChar::LineSeparator)
        character = u' ';
    std::unique_ptr<Page> &page = m_pages[character >> 8];
    if (!page) {
        page = std::make_unique<Page>();
        // NaN marks a width not yet measured; for example U+00E9 lands in page 0, slot 0xE9.
        page->fill(std::numeric_limits<float>::quiet_NaN());
    }
    float &known = (*page)[character & 0xFF];
    if (std::isnan(known)) {
        known = character < 0x10000 ? float(m_metrics.horizontalAdvance(QChar(char16_t(character))))
                                    : float(m_metrics.horizontalAdvance(QString::fromUcs4(&character, 1)));
    }
    return known;
}
