#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QAbstractTableModel>

// A line's build rows as the product card's table shows them: the columns the line's product calls for.
class BuildRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Column { Unit, Units, Lbs, Kgs, Box, Pallet, Code };

    BuildRowsModel(const BHGZizirProductModel &line, QList<BHGBuildProductOrder> rows,
                   QObject *parent = nullptr);

    const QList<Column> &columns() const { return m_columns; }
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cell(const BHGBuildProductOrder &row, Column column) const;

    QList<BHGBuildProductOrder> m_rows;
    QList<Column> m_columns;
};
