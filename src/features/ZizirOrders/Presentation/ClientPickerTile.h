#pragma once

#include "features/ManageClients/Model/ClientModel.h"

#include <QStyledItemDelegate>

class QStandardItem;

// The row of the client picker, drawn by the picker list's delegate: a round badge (business icon on the
// primary colour for a company, person on the secondary otherwise), the display name, and below it the
// type and the address count (contacts are not counted).
class ClientPickerTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { SubtitleRole = Qt::UserRole + 1, CompanyRole, ClientIdRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    // The picker list's item of `client`.
    static QStandardItem *rowFor(const ClientModel &client);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
