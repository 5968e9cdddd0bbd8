#include "GenerateProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace {

constexpr int updateInterval = 50; // milliseconds between two looks at the event queue

// Workaround for Qt 6.4: QProgressDialog places its Cancel button at the bottom right in either
// direction, so in a right-to-left window it alone stays unmirrored. Mirrored here after each of
// its own placings (on a resize, and on a change of style, font or direction).
class MirroredProgressDialog : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QProgressDialog::resizeEvent(event);
        mirrorCancelButton();
    }

    void changeEvent(QEvent *event) override
    {
        QProgressDialog::changeEvent(event);
        mirrorCancelButton();
    }

private:
    void mirrorCancelButton()
    {
        auto *cancel = findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (!cancel || !isRightToLeft())
            return;
        QRect place = cancel->geometry();
        if (place.center().x() > width() / 2) {
            place.moveLeft(width() - place.x() - place.width());
            cancel->setGeometry(place);
        }
    }
};

} // namespace

GenerateProgress::GenerateProgress(QWidget *parent, qsizetype total, std::chrono::milliseconds delay)
    : m_parent(parent)
    , m_total(total)
    , m_nextLook(delay.count())
{
    m_clock.start();
}

GenerateProgress::~GenerateProgress()
{
    delete m_dialog;
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

bool GenerateProgress::pageDone(qsizetype done)
{
    // One clock reading per page until it is time to look: nothing else in a short run.
    if (m_cancelled || m_clock.elapsed() < m_nextLook)
        return !m_cancelled;
    if (!m_dialog)
        show();
    // The dialog's maximum is an int: beyond it the bar counts in steps that fit.
    const int written = static_cast<int>(std::min<qsizetype>(done, INT_MAX));
    //: The progress of a gallery run: %n pages written so far of %1 in all. %n is the number that the
    //: plural forms follow.
    m_dialog->setLabelText(
        QCoreApplication::translate("GenerateProgress", "%Ln of %L1 pages written.", nullptr, written).arg(m_total));
    const qsizetype scale = m_total / INT_MAX + 1;
    m_dialog->setValue(static_cast<int>(done / scale)); // a modal dialog handles events here
    QApplication::processEvents();
    m_nextLook = m_clock.elapsed() + updateInterval;
    return !m_cancelled;
}

void GenerateProgress::show()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorSet = true;
    const qsizetype scale = m_total / INT_MAX + 1;
    //: The progress dialog's only button; the & marks its access key.
    m_dialog = new MirroredProgressDialog(QString(), QCoreApplication::translate("GenerateProgress", "&Cancel"), 0,
        static_cast<int>(m_total / scale), m_parent);
    m_dialog->setObjectName(QStringLiteral("prgGenerate"));
    m_dialog->setWindowTitle(QCoreApplication::translate("GenerateProgress", "Generating Pages"));
    m_dialog->setAccessibleName(QCoreApplication::translate("GenerateProgress", "Generating pages"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(0);
    // Cancel (or Esc, or the close box) ends the run after the page being written.
    // (Esc rejects the dialog without a word from its Cancel button, so both are heard.)
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [this] { m_cancelled = true; });
    QObject::connect(m_dialog, &QDialog::rejected, m_dialog, [this] { m_cancelled = true; });
    m_dialog->show();
}
