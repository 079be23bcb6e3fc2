#pragma once

#include <QList>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

// A bottom bar of tabs in the palette's highlight colour: the active tab's icon sits in a disc raised above
// the bar on a curved bump that glides to a newly chosen tab. A click, or Left / Right / Home / End with the
// bar focused, reports the tab (also the active one, so its page can be shown again); the owner decides
// what is active through setCurrentIndex.
class CurvedNavigationBar : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString icon; // Material Icons name
        QString label;
        QString badge; // small text beside the icon in the palette's BrightText (red); empty: none
    };
    // Sizes of the bar: its height, the width of the curve around the active tab, and how far the raised
    // disc stands above the bar.
    struct Metrics {
        int height = 50;
        int curveSize = 80;
        int raise = 25;
        // Icon sizes and the labels' pixel size; 0 takes the bar's own by its height.
        int iconSize = 0;
        int activeIconSize = 0;
        int labelSize = 0;
    };

    explicit CurvedNavigationBar(QList<Item> items, QWidget *parent = nullptr);

    int count() const { return int(m_items.size()); }
    int currentIndex() const { return m_current; }
    // Moves the bump to `index` (animated while shown); reports nothing.
    void setCurrentIndex(int index);
    const Metrics &metrics() const { return m_metrics; }
    void setMetrics(const Metrics &metrics);
    void setBadge(int index, const QString &badge);
    QString badge(int index) const
    {
        return index >= 0 && index < count() ? m_items[index].badge : QString();
    }
    // Where the bump stands now, in tabs (fractional while it glides).
    qreal bumpPosition() const { return m_position; }
    // The clickable area of a tab, in the bar's coordinates.
    QRect itemRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    qreal itemCenterX(qreal position) const;
    int indexAt(const QPoint &pos) const;

    QList<Item> m_items;
    Metrics m_metrics;
    int m_current = 0;
    qreal m_position = 0;
    QVariantAnimation m_glide;
};
