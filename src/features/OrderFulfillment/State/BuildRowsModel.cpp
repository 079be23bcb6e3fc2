/*
 * Presents a fixed set of build rows as a read-only table whose columns depend on the product. The
 * constructor picks the columns once and stores them in display order; it keeps nothing else of
 * the line, so a changed line or row needs a new model. Headings and cells both look their column
 * number up in that stored list, and the kind found there decides the text.
 */
#include "BuildRowsModel.h"

#include "BuildListRules.h"
#include "core/CCommon.h"

namespace {

// Code leaves the switch and takes its text from the last return, so every path returns a value;
// cell() is built the same way.
QString heading(BuildRowsModel::Column column)
{
    switch (column) {
    case BuildRowsModel::Column::Unit:
        return QStringLiteral("Unit");
    case BuildRowsModel::Column::Units:
        return QStringLiteral("No. of Units");
    case BuildRowsModel::Column::Lbs:
        return QStringLiteral("Weight (lbs)");
    case BuildRowsModel::Column::Kgs:
        return QStringLiteral("Weight (kgs)");
    case BuildRowsModel::Column::Box:
        return QStringLiteral("Box #");
    case BuildRowsModel::Column::Pallet:
        return QStringLiteral("Pallet #");
    case BuildRowsModel::Column::Code:
        break;
    }
    return QStringLiteral("Prod. Code");
}

// Trimmed so that exactly one blank stands between the number and the unit cell() appends.
QString shown(double value)
{
    return CCommon::formatNumber(value).trimmed();
}

} // namespace

BuildRowsModel::BuildRowsModel(const BHGZizirProductModel &line, QList<BHGBuildProductOrder> rows,
                               QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows))
{
    // The order of appending is the order on screen. A weighed, processed, multi-unit line gets
    // all seven columns; a line that is none of these gets Unit, Box and Pallet.
    m_columns << Column::Unit;
    if (BuildListRules::isMultiUnit(line))
        m_columns << Column::Units;
    if (BuildListRules::isWeighedProduct(line))
        m_columns << Column::Lbs << Column::Kgs;
    m_columns << Column::Box << Column::Pallet;
    if (line.isProcessedProduct == 1)
        m_columns << Column::Code;
}

int BuildRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BuildRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BuildRowsModel::data(const QModelIndex &index, int role) const
{
    // Alignment is the same for the whole table, so it is answered before the index is looked at.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Row and column are used as they come, so the index must be one this model made for its
    // current size.
    return cell(m_rows[index.row()], m_columns[index.column()]);
}

QVariant BuildRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The section indexes m_columns below, so it is bounded first; vertical headers get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The whole heading on hover too: a narrow card may elide it.
    return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QVariant(heading(m_columns[section]))
                                                              : QVariant();
}

QString BuildRowsModel::cell(const BHGBuildProductOrder &row, Column column) const
{
    switch (column) {
    case Column::Unit:
        return shown(row.perUnitQty);
    case Column::Units:
        return shown(row.unitQuantity);
    case Column::Lbs:
        return shown(row.weightInLbs) + QStringLiteral(" lbs");
    case Column::Kgs:
        return shown(row.weightInKgs) + QStringLiteral(" kgs");
    case Column::Box:
        return QString::number(row.boxNumber);
    case Column::Pallet:
        return QString::number(row.palletNumber);
    case Column::Code:
        break;
    }
    return BuildListRules::cardProductionCode(row.buildItemProductionCode);
}

#include "moc_BuildRowsModel.cpp"
