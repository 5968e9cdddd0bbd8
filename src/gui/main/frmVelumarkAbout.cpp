#include "frmVelumarkAbout.h"

#include "gui/identity/ProgramIdentity.h"
#include "gui/window/Controls.h"
#include "gui/window/FormLayout.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The About picture over the window's whole width, above the labels: it grows with the window,
// smoothly scaled.
class Picture : public QWidget {
public:
    explicit Picture(QWidget *parent)
        : QWidget(parent)
        , m_picture(ProgramIdentity::aboutPicture())
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

QLabel *centredLabel(QWidget *parent, const char *name, const QString &caption, int top)
{
    QLabel *label = Controls::label(parent, name, caption, 0, top, 7575, 255);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

frmVelumarkAbout::frmVelumarkAbout(QWidget *owner)
    : FormWindow(QStringLiteral("frmVelumarkAbout"), tr("About Velumark"), QPoint(1590, 1965), QSize(7680, 7470),
          Kind::Dialog, owner)
{
    // At the design's scale the picture's 512 x 384 pixels, unscaled.
    FormLayout::setDesign(new Picture(this), QRect(0, 0, 7680, 5760));
    m_nameLine = centredLabel(
        //: %1 is the program's name and version, "Velumark v0.92".
        this, "Label1", tr("%1 - © the Velumark developers").arg(ProgramIdentity::productName()), 5880);
    m_webLine = centredLabel(this, "Label2", QStringLiteral("https://velumark.example.org/"), 6120);
    m_commentsLine = centredLabel(this, "Label3", tr("Send comments, questions, etc. to velumark@example.org."), 6360);
    m_readmeLine = centredLabel(this, "Label4", tr("View readme.txt for more information."), 6600);
    //: The About window's only button; the & marks its access key.
    m_okButton = Controls::button(this, "Command1", tr("&OK"), 3000, 6960, 1575, 375);

    // No cancel button: Esc leaves the window open.
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::hide);
}

void frmVelumarkAbout::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    m_okButton->setFocus(Qt::OtherFocusReason);
}
