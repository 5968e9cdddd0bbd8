/*
 * Keeps the raw names and makes each readable only when its row's text is asked for; the display
 * text is also wrapped to read left to right, and the accessible text is not.
 */
#include "FileListModel.h"

#include "core/files/FileName.h"
#include "gui/window/Controls.h"

void FileListModel::setNames(QStringList names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole)
        return Controls::leftToRightText(FileName::shown(m_names.at(index.row())));
    if (role == Qt::AccessibleTextRole)
        return FileName::shown(m_names.at(index.row()));
    return {};
}
