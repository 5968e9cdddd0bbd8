#pragma once

#include <QString>

#include <optional>
#include <vector>

// One change to a text: the characters from `start` that were `removed`, and what was `inserted`
// in their place; with the caret and selection anchor as they were before it.
struct TextEdit {
    qsizetype start = 0;
    QString removed;
    QString inserted;
    qsizetype caretBefore = 0;
    qsizetype anchorBefore = 0;

    // The edit that takes the change back.
    TextEdit reversed() const;
};

// The changes made to a text, for Undo and Redo. Letters typed one after another are one step, as
// are deletions with the same key one after another; moving the caret or any other change ends
// the step.
class EditHistory {
public:
    enum class Kind { Typing, DeletingBack, DeletingForward, Other };

    void record(const TextEdit &edit, Kind kind);
    // Ends the step being typed, so that the next change begins one of its own.
    void seal() { m_open = Kind::Other; }
    void clear();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    // The step to take back (already in the undone list), as recorded; apply its reverse.
    std::optional<TextEdit> undo();
    // The step to make again, as recorded.
    std::optional<TextEdit> redo();

private:
    std::vector<TextEdit> m_done;
    std::vector<TextEdit> m_undone;
    Kind m_open = Kind::Other;
};
