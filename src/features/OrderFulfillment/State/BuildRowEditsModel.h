#pragma once

#include "features/ZizirOrders/Model/BHGBuildProductOrder.h"

#include <QAbstractListModel>
#include <QHash>

#include <optional>

// What a row's editor holds besides the row itself, kept here so that it outlives the editor: a row
// scrolled out of view has none.
struct BuildRowEdit {
    // As typed; the row's own figures until the field is first edited.
    std::optional<QString> quantityText;
    std::optional<QString> weightText;
    // The row's values when the field's current edit began (until the field is left or Return is pressed).
    std::optional<double> quantityBefore;
    std::optional<double> weightBefore;
    // Why the typed text is refused; empty when it is not.
    QString quantityProblem;
    QString weightProblem;
    // A save has checked the row: its tracking field shows the check's message.
    bool checked = false;

    bool hasProblems() const { return !quantityProblem.isEmpty() || !weightProblem.isEmpty(); }
};

// The build list's rows in the holder's order, one list row each, with each row's edit. Rows added to or
// removed from the holder are inserted and removed here, so the others keep their place and their edits.
class BuildRowEditsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    // Qt::DisplayRole: the row's uuid.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Takes the holder's rows; rows seen before keep their edits.
    void follow(const QList<BHGBuildProductOrder> &rows);
    const BHGBuildProductOrder &row(int at) const { return m_rows.at(at); }
    // -1 for a uuid that is not listed.
    int rowOf(const QString &uuid) const;
    // The edit of a listed row's uuid (a fresh one for any other). Not to be held across a change of the rows.
    BuildRowEdit &edit(const QString &uuid) { return m_edits[uuid]; }
    const BuildRowEdit &edit(int at) const;

private:
    QList<BHGBuildProductOrder> m_rows;
    QHash<QString, BuildRowEdit> m_edits;
};
