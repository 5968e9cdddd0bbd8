#include "GenerateProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>

#include <climits>

namespace {

constexpr int defaultDelay = 500;
constexpr int updateInterval = 50; // milliseconds between two looks at the event queue

int &delayMs()
{
    static int delay = defaultDelay;
    return delay;
}

} // namespace

void GenerateProgress::setDelay(int milliseconds)
{
    delayMs() = milliseconds;
}

int GenerateProgress::delay()
{
    return delayMs();
}

GenerateProgress::GenerateProgress(QWidget *parent, qsizetype total)
    : m_parent(parent)
    , m_total(total)
{
    m_clock.start();
    m_nextLook = delayMs();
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
    m_dialog->setLabelText(
        QCoreApplication::translate("GenerateProgress", "%1 of %2 pages written.").arg(done).arg(m_total));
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
    m_dialog = new QProgressDialog(QString(), QCoreApplication::translate("GenerateProgress", "&Cancel"), 0,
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
