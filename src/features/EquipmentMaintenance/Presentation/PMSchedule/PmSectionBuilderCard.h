#pragma once

#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"

#include <QFrame>
#include <QHash>
#include <QList>

#include <functional>

class PmBlockTile;
class QLabel;
class ReorderableColumn;

// The card in which a maintenance procedure is composed: sections of eight types added, removed,
// reordered and edited in their tiles. Its working list `_sections` is handed to `onChanged` after every
// change, always the same list. The given sections are kept in their order and numbers until the first
// add, removal or reorder renumbers them.
class PmSectionBuilderCard : public QFrame {
    Q_OBJECT
public:
    using Changed = std::function<void(const QList<EmPMSectionModel> &sections)>;

    PmSectionBuilderCard(const QList<EmPMSectionModel> &sections, Changed onChanged,
                         QWidget *parent = nullptr);

    const QList<EmPMSectionModel> &sections() const { return _sections; }
    // The tiles in list order.
    QList<PmBlockTile *> tiles() const;

    void add(const QString &type);
    void remove(int position);
    // `dropPosition` counted as if the moved section were still in place.
    void move(int from, int dropPosition);

private:
    QWidget *addButtons(const QString &caption, const QList<QString> &types);
    PmBlockTile *tileFor(int id);
    void update(int id, const EmPMSectionModel &section);
    void renumber();
    void redraw();

    QList<EmPMSectionModel> _sections;
    // A stable identity for each entry, so each tile's editing state stays with its section.
    QList<int> m_ids;
    int m_nextId = 0;
    QHash<int, PmBlockTile *> m_tiles;
    Changed m_onChanged;
    QLabel *m_count;
    QLabel *m_empty;
    ReorderableColumn *m_column;
};
