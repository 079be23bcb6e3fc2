#pragma once

#include <QStyledItemDelegate>

// Draws one day card of the week calendar from WeekDayCardsModel's roles, in the theme's colours.
class WeekDayCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cardHeight = 96;
    static constexpr qreal compactBelow = 80;

    struct Look {
        qreal cardWidth = 300;
        bool longWeekdays = false;
        bool longMonths = false;
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    void setLook(Look look) { m_look = look; }
    const Look &look() const { return m_look; }
    bool compact() const { return m_look.cardWidth < compactBelow; }

    // The three lines of a card as shown: month and day, weekday, count (with "orders" unless compact).
    static QStringList texts(const QModelIndex &index, const Look &look);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Look m_look;
};
