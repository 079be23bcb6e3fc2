#pragma once

#include "features/Home/State/AppDrawerMenus.h"

#include <QStyledItemDelegate>

// Draws one row of the drawer's entry list (a DrawerRow under Qt::UserRole): the section label, or an
// icon and a title, bold or regular, indented for a sub-entry (30 left, 25 right), tinted when hovered or
// selected (the theme's drawer tints), with its trailing chevron.
class DrawerListTile : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RowRole = Qt::UserRole;

    struct Colours {
        QColor foreground, hovered, selected, subSelected;
    };

    explicit DrawerListTile(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    void setColours(const Colours &colours) { m_colours = colours; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Colours m_colours;
};

Q_DECLARE_METATYPE(DrawerRow)
