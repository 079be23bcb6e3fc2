#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in a row and wraps to a new row where the width ends (the figures of a summary,
// chips), so a row of short items never widens its page on a narrow window.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    // Items of one row share its middle (texts beside taller fields) instead of its top.
    void setRowsCentred(bool centred) { m_rowsCentred = centred; }

private:
    // Places the items within `rect` (only measures unless `place`); returns the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    bool m_rowsCentred = false;
};
