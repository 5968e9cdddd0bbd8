/*
 * Applies Contrast's ratio checks to the page's colour slots. needsFor names the slots a colour
 * must stand apart from and the minimum for each. judgePage measures the page's five fixed pairs.
 * ratios, meetsAll and nearestPassing hand a colour and its needs to Contrast after dropping the
 * slot ids.
 */
#include "PageContrast.h"

namespace PageContrast {

namespace {

// Contrast works only with colours and minimums. The partner slot is dropped here and the order is
// kept, so each ratio lines up with its need.
std::vector<Contrast::Need> colorsOnly(const std::vector<Need> &needs)
{
    std::vector<Contrast::Need> plain;
    plain.reserve(needs.size());
    for (const Need &need : needs)
        plain.push_back({ need.partnerColor, need.minimum });
    return plain;
}

} // namespace

std::vector<Need> needsFor(SlotId slot, const PageColors &colors)
{
    // colors is indexed by SlotId's value, which is how PageColors is laid out.
    const auto color = [&colors](SlotId id) { return colors[static_cast<std::size_t>(id)]; };
    switch (slot) {
    // The background must stand apart from all four foreground colours at the text minimum, which
    // gives four needs.
    case SlotId::BgColor: {
        std::vector<Need> needs;
        for (SlotId other : { SlotId::TextColor, SlotId::LinkColor, SlotId::VlinkColor, SlotId::AlinkColor })
            needs.push_back({ other, color(other), Contrast::textMinimum });
        return needs;
    }
    // A link is read on the background and next to the text, so it gets two needs; the second uses
    // the link-to-text minimum.
    case SlotId::LinkColor:
        return { { SlotId::BgColor, color(SlotId::BgColor), Contrast::textMinimum },
            { SlotId::TextColor, color(SlotId::TextColor), Contrast::linkTextMinimum } };
    case SlotId::TextColor:
    case SlotId::VlinkColor:
    case SlotId::AlinkColor:
        // The text, visited and active link colours fall through to the single need after the
        // switch: the background at the text minimum.
        break;
    }
    return { { SlotId::BgColor, color(SlotId::BgColor), Contrast::textMinimum } };
}

std::vector<Pair> judgePage(const PageColors &colors)
{
    const auto color = [&colors](SlotId id) { return colors[static_cast<std::size_t>(id)]; };
    std::vector<Pair> pairs;
    for (SlotId slot : { SlotId::TextColor, SlotId::LinkColor, SlotId::VlinkColor, SlotId::AlinkColor })
        pairs.push_back(
            { slot, SlotId::BgColor, Contrast::ratio(color(slot), color(SlotId::BgColor)), Contrast::textMinimum });
    // Only the unvisited link is measured against the text. Visited and active links are judged on
    // the background alone.
    pairs.push_back({ SlotId::LinkColor, SlotId::TextColor,
        Contrast::ratio(color(SlotId::LinkColor), color(SlotId::TextColor)), Contrast::linkTextMinimum });
    return pairs;
}

std::vector<double> ratios(const Channels &color, const std::vector<Need> &needs)
{
    return Contrast::ratios(color, colorsOnly(needs));
}

bool meetsAll(const Channels &color, const std::vector<Need> &needs)
{
    return Contrast::meetsAll(color, colorsOnly(needs));
}

std::optional<Channels> nearestPassing(const Channels &color, const std::vector<Need> &needs)
{
    return Contrast::nearestPassing(color, colorsOnly(needs));
}

} // namespace PageContrast
