#pragma once

#include <QComboBox>

// A drop-down list of the machine's volumes, each shown by its root path and
// label. Its value is the chosen volume's root path. The list is read again whenever it opens,
// so a medium inserted meanwhile shows up.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    QString drive() const;

    // Raises driveChanged when the drive differs from the one shown.
    void setDrive(const QString &rootPath);

    void showPopup() override;

signals:
    void driveChanged();

private:
    void fill();
};
