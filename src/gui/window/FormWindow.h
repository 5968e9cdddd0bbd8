#pragma once

#include <QDialog>

class FormScrollArea;
class QAbstractButton;
class TwipsLayout;

// A window of the program, with the behaviour every form relies on: a fixed client size and a
// stored screen position in twips (the controls and the size grow with the font in use, see
// TwipsLayout; a window never grows past its screen, its controls scroll instead; a dialog opens at
// its stored offset from the main window, inside the main window's screen), modal showing (QDialog's) that returns once
// the window hides itself, Hide keeping the controls' contents, a title-bar close that discards the window (its owner
// makes it anew at its next use), and Esc pressing the window's cancel button. The main window is one too, shown
// without modality, whose Esc does nothing.
class FormWindow : public QDialog {
    Q_OBJECT

public:
    enum class Kind {
        Main, // fixed single border, minimise and maximise removed, own task-bar button
        Dialog // fixed dialog border, no task-bar button
    };

    // A dialog's owner is its parent: the window it belongs to, deleted with it, and the way to
    // the main window its place is measured from (mainWindow()).
    FormWindow(const QString &formName, const QString &caption, QPoint positionTwips, QSize clientTwips, Kind kind,
        QWidget *owner = nullptr);
    ~FormWindow() override;

    // Shows the window application-modal and returns when it is hidden or closed.
    void showModal();

    Kind kind() const { return m_kind; }

    // True once the title-bar close box has discarded the window; it is deleted shortly after.
    bool isDiscarded() const { return m_discarded; }

    // The button that Esc clicks. An open drop-down list takes Esc itself and closes just the list.
    void setCancelButton(QAbstractButton *button);

    // Tab moves through the controls in this order; the first has the focus when the window opens.
    void setKeyboardOrder(const QList<QWidget *> &order);

    // Shows or hides the window; showing it first places it (openingPosition()).
    void setVisible(bool visible) override;

    // Where the window opens, frame included: the main window at its stored position, a dialog
    // at its stored offset from the main window's place, each moved inside the available area of
    // its screen (the main window's screen for a dialog) where it would stick out. For an open
    // window: its place, moved inside its screen.
    QPoint openingPosition() const;

    // The layout that places the window's controls (Controls::placed hands them to it).
    TwipsLayout *controlLayout() const { return m_layout; }

public slots:
    // Esc, through QDialog: the cancel button's click, or nothing in a window without one.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The main window this window belongs to, through its owners: itself for the main window,
    // none for a window that has no main window above it.
    const FormWindow *mainWindow() const;
    // Puts the window's frame at `position`, in screen coordinates.
    void moveFrameTo(QPoint position);
    // Shows the focused control whole where the controls scroll.
    void showFocused(QWidget *focused);

    Kind m_kind;
    QPoint m_positionTwips;
    QSize m_clientTwips;
    QWidget *m_form;
    TwipsLayout *m_layout;
    FormScrollArea *m_scroll;
    // Scrolls the focused control into view; cut in the destructor, since the focus moves while
    // QWidget's destructor takes the controls away, when this is no longer a FormWindow.
    QMetaObject::Connection m_followFocus;
    bool m_shownBefore = false;
    bool m_followsScreen = false;
    bool m_discarded = false;
    QAbstractButton *m_cancelButton = nullptr;
};
