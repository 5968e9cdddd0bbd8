/*
 * Keeps two stacks of TextEdit for Undo and Redo and merges consecutive edits made by the same
 * kind of key into one step. record either extends the step on top of m_done or pushes a new one.
 * undo and redo move one step between the stacks and close the open step, so that nothing merges
 * into a step that has been moved.
 */
#include "EditHistory.h"

TextEdit TextEdit::reversed() const
{
    // Swaps removed and inserted; the caret and anchor before the reversal are where the original
    // edit left them, so start 4 inserting "abc" gives 7.
    return TextEdit { start, inserted, removed, start + inserted.size(), start + inserted.size() };
}

namespace {

// Whether `edit` carries on the step `last`, made by the same kind of key.
bool continues(const TextEdit &last, const TextEdit &edit, EditHistory::Kind kind)
{
    switch (kind) {
    case EditHistory::Kind::Typing:
        // A line break ends a step of typing, as in most editors.
        return edit.removed.isEmpty() && last.start + last.inserted.size() == edit.start
            && !last.inserted.endsWith(QLatin1Char('\n'));
    case EditHistory::Kind::DeletingBack:
        // Backspace moves leftwards: a new deletion must end at the step's start, so with the step
        // at 10, deleting one character at 9 continues it.
        return edit.inserted.isEmpty() && last.inserted.isEmpty() && edit.start + edit.removed.size() == last.start;
    case EditHistory::Kind::DeletingForward:
        // Forward delete stays in place, because the text after the caret closes in and each
        // deletion starts at the same position.
        return edit.inserted.isEmpty() && last.inserted.isEmpty() && edit.start == last.start;
    case EditHistory::Kind::Other:
        break;
    }
    return false;
}

} // namespace

void EditHistory::record(const TextEdit &edit, Kind kind)
{
    // Any new change empties the redo stack, so redo never replays onto a different text.
    m_undone.clear();
    // A merge happens only while the same kind is still open; a different kind, seal(), undo or
    // redo falls through to push a new step.
    if (kind != Kind::Other && kind == m_open && !m_done.empty() && continues(m_done.back(), edit, kind)) {
        TextEdit &last = m_done.back();
        switch (kind) {
        case Kind::Typing:
            last.inserted += edit.inserted;
            break;
        case Kind::DeletingBack:
            // Text removed further left goes in front, and the start moves left with it, so the
            // step stays one contiguous range.
            last.removed.prepend(edit.removed);
            last.start = edit.start;
            break;
        case Kind::DeletingForward:
            last.removed += edit.removed;
            break;
        case Kind::Other:
            break;
        }
        return;
    }
    m_done.push_back(edit);
    m_open = kind;
}

void EditHistory::clear()
{
    m_done.clear();
    m_undone.clear();
    m_open = Kind::Other;
}

std::optional<TextEdit> EditHistory::undo()
{
    if (m_done.empty())
        return std::nullopt;
    m_open = Kind::Other;
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    // Returns a copy of the step as it was recorded; the caller applies its reversed() form.
    return m_undone.back();
}

std::optional<TextEdit> EditHistory::redo()
{
    if (m_undone.empty())
        return std::nullopt;
    m_open = Kind::Other;
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    return m_done.back();
}
