#pragma once

#include <QWidget>

class QAbstractButton;

// A window of the program, with the behaviour every form relies on: a fixed client size and a
// stored screen position in twips, modal showing that returns once the window hides itself,
// Hide keeping the controls' contents, a title-bar close that discards the window (the next use
// creates it anew), and Esc pressing the window's cancel button.
class FormWindow : public QWidget {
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

    // The button that Esc clicks when no drop-down list is open; with one open, Esc closes only it.
    void setCancelButton(QAbstractButton *button);

    // Tab moves through the controls in this order; the first has the focus when the window opens.
    void setKeyboardOrder(const QList<QWidget *> &order);

    // Deletes every window that still exists, hidden ones included: the end of the program.
    static void discardAll();

signals:
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Kind m_kind;
    bool m_discarded = false;
};
