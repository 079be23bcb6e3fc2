#pragma once

#include "core/theme/AppThemeBuilder.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"

#include <QWidget>

class QPainter;

// The pill of an order's status: its label in small bold type in its tone's container colours.
class OrderStatusBadge : public QWidget {
    Q_OBJECT
public:
    struct Colors {
        QColor background;
        QColor foreground;
    };

    explicit OrderStatusBadge(BhgOrderStatusType status, QWidget *parent = nullptr);

    // The theme's tone of a status (BhgOrderTones).
    static const AppTone &tone(const AppTheme &theme, BhgOrderStatusType status);
    static Colors _colors(const AppTheme &theme, BhgOrderStatusType status);
    // Draws the pill with its left edge at `left`, centred on `centerY`; gives its width. Delegates use it.
    static qreal paint(QPainter *painter, qreal left, qreal centerY, BhgOrderStatusType status,
                       const AppTheme &theme, const QFont &base);

    QString text() const { return m_status.label(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BhgOrderStatusType m_status;
};
