#pragma once

#include "features/OrderFulfillment/Model/PaginationFooterState.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The list's page footer: "Showing first–last of total orders" over the previous
// chevron, the page entries (the current one filled, "…" for a gap) and the next chevron.
class PaginationFooter : public QWidget {
    Q_OBJECT
public:
    explicit PaginationFooter(QWidget *parent = nullptr);

    void setState(const PaginationFooterState &state);

Q_SIGNALS:
    void pageChosen(int page);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_summary;
    QToolButton *m_previous;
    QToolButton *m_next;
    QHBoxLayout *m_pages;
    PaginationFooterState m_state;
};
