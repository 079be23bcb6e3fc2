#pragma once

#include "features/EquipmentMaintenance/Model/RecordImages.h"
#include "features/EquipmentMaintenance/Model/SpecRowFields.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;
class ReorderableList;

// The view of a specification editor: the add button while it has no rows, else the rows as cards to
// edit, delete (after a question) and drag. The rows and their rules are the typed editor's (SpecsEdit).
class SpecsEditor : public QWidget {
    Q_OBJECT
public:
    // The card lines of each row, as "Label: value".
    QList<QStringList> cardTexts() const;

protected:
    // `kind` is "Electrical" or "Mechanical".
    SpecsEditor(const QString &kind, const QString &deleteMessage, QWidget *parent);

    // Shows the rows' cards (one list of lines per row).
    void showRows(const QList<QList<SpecRowFields::CardLine>> &rows);
    // _showDialog: adds a row (index -1) or edits the one at `index`.
    virtual void _showDialog(int index) = 0;
    virtual void removeRow(int index) = 0;
    virtual void moveRow(int from, int to) = 0;

private:
    QPushButton *m_add;
    ReorderableList *m_list;
};

// The editor of one kind of rows; every change goes to `onChange` with the whole list.
template <typename Rows> class SpecsEdit : public SpecsEditor {
public:
    using Row = typename Rows::Row;
    using Change = std::function<void(const QList<Row> &)>;

    SpecsEdit(const QString &kind, qint64 equipmentId, QList<Row> rows, Change onChange, QWidget *parent)
        : SpecsEditor(kind, Rows::deleteMessage, parent), m_equipmentId(equipmentId), m_rows(std::move(rows)),
          m_onChange(std::move(onChange))
    {
        rebuild(false);
    }

protected:
    void _showDialog(int index) override;
    void removeRow(int index) override
    {
        if (index < m_rows.size()) {
            m_rows.removeAt(index);
            rebuild(true);
        }
    }
    void moveRow(int from, int to) override
    {
        RecordImages::move(m_rows, from, to);
        rebuild(true);
    }

private:
    void rebuild(bool changed)
    {
        QList<QList<SpecRowFields::CardLine>> cards;
        for (const Row &row : m_rows)
            cards << Rows::cardLines(row);
        showRows(cards);
        if (changed && m_onChange)
            m_onChange(m_rows);
    }

    qint64 m_equipmentId;
    QList<Row> m_rows;
    Change m_onChange;
};

extern template class SpecsEdit<ElectricalSpecRows>;
extern template class SpecsEdit<MechanicalSpecRows>;

class ElectricalSpecsEdit : public SpecsEdit<ElectricalSpecRows> {
public:
    ElectricalSpecsEdit(qint64 equipmentId, QList<EmElectricalSpecsModel> rows, Change onChange,
                        QWidget *parent = nullptr)
        : SpecsEdit(QStringLiteral("Electrical"), equipmentId, std::move(rows), std::move(onChange), parent)
    {
    }
};

class MechanicalSpecsEdit : public SpecsEdit<MechanicalSpecRows> {
public:
    MechanicalSpecsEdit(qint64 equipmentId, QList<EmMechanicalSpecsModel> rows, Change onChange,
                        QWidget *parent = nullptr)
        : SpecsEdit(QStringLiteral("Mechanical"), equipmentId, std::move(rows), std::move(onChange), parent)
    {
    }
};
