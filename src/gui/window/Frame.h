#pragma once

#include <QGroupBox>

// A frame with its caption set into the top border line, as the window tables draw it.
class Frame : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
