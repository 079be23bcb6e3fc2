#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <utility>

// An expandable floating action button over a page: a round main button at the page's bottom right that
// opens a column of labelled small items above itself and dims the page while open. A click outside the
// items or Esc closes it; Up / Down (or Tab) move between the items and Enter or Space picks one. Picking
// an item closes the button first, then runs the item's action.
class ExpandableFab : public QWidget {
    Q_OBJECT
public:
    // Becomes a child of `host` and follows its size.
    explicit ExpandableFab(QWidget *host);

    // An item's disc colour and its icon's colour, read at each paint so a theme switch reaches them.
    using Colors = std::function<std::pair<QColor, QColor>()>;

    // `icon` by Material Icons name, drawn in the icon colour on a small disc of the disc colour.
    QAbstractButton *addItem(const QString &objectName, const QString &label, const QString &icon,
                             Colors colors, std::function<void()> action);
    QAbstractButton *mainButton() const { return m_main; }
    QList<QAbstractButton *> items() const { return m_items; }

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

Q_SIGNALS:
    void openChanged(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();
    void moveFocus(int step);

    QWidget *m_host;
    QAbstractButton *m_main;
    QList<QAbstractButton *> m_items;
    bool m_open = false;
    qreal m_progress = 0; // 0 closed .. 1 open
    QVariantAnimation m_unfold;
};
