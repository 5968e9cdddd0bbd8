#pragma once

#include <QDialog>

class QAbstractButton;

// A window of the program, with the behaviour every form relies on: a fixed client size and a
// stored screen position in twips (the controls and the size grow with the font in use, see
// FormLayout; a dialog opens at its stored offset from the main window, inside the main window's
// screen), modal showing (QDialog's) that returns once the window hides
// itself, Hide keeping the controls' contents, a title-bar close that discards the window (its
// owner makes it anew at its next use), and Esc pressing the window's cancel button. The main
// window is one too, shown without modality, whose Esc does nothing.
class FormWindow : public QDialog {
    Q_OBJECT

public:
    enum class Kind {
        Main, // fixed single border, minimise and maximise removed, own task-bar button
        Dialog // fixed dialog border, no task-bar button
    };

    FormWindow(const QString &formName, const QString &caption, QPoint positionTwips, QSize clientTwips, Kind kind);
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

    // Deletes every window that still exists, hidden ones included: the end of the program.
    static void discardAll();

    // Shows or hides the window; showing it first places it (openingPosition()).
    void setVisible(bool visible) override;

    // Where the window opens, frame included: the main window at its stored position, a dialog
    // at its stored offset from the main window's place, each moved inside the available area of
    // its screen (the main window's screen for a dialog) where it would stick out.
    QPoint openingPosition() const;

public slots:
    // Esc, through QDialog: the cancel button's click, or nothing in a window without one.
    void reject() override;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Lays the controls out at the scale the font and the texts ask for; the window's size follows.
    void fitToFont();

    Kind m_kind;
    QPoint m_positionTwips;
    QSize m_clientTwips;
    bool m_fitted = false;
    bool m_shownBefore = false;
    bool m_discarded = false;
    QAbstractButton *m_cancelButton = nullptr;
};
