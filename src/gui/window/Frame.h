#pragma once

#include <QFontMetrics>
#include <QGroupBox>

// A frame with its caption set into the top border line, as the window tables draw it.
class Frame : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    // The caption starts this far from the frame's leading edge, in twips.
    static constexpr int captionIndentTwips = 90;
    // The width the caption takes out of the border line: its text and two pixels each side.
    static int captionWidth(const QFontMetrics &metrics, const QString &caption)
    {
        return metrics.horizontalAdvance(caption) + 4;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
};
