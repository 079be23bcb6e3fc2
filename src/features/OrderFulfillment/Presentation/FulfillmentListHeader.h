#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The list's pinned header, 52 pixels high: the table's seven column titles from 900 wide, an empty strip
// below. While rows scroll under it, it stands raised (elevation 3, a shadow along its lower edge), changing
// over 200 ms.
class FulfillmentListHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int stripHeight = 52;

    explicit FulfillmentListHeader(QWidget *parent = nullptr);

    void setScrolledUnder(bool scrolledUnder);
    bool showsTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_elevation = 0;
    QVariantAnimation m_change;
};
