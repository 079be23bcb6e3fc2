#pragma once

#include "core/models/UserAppDrawerMenuModel.h"
#include "core/theme/ThemeNotifier.h"

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

// The card of one menu entry: its icon over its title. Hovering (or focusing it with the keyboard) turns
// it to the primary colour and grows it to 1.04 times its size over 160 ms; a click, Enter or Space runs
// the tap the caller gives (the home page and the module menus open the entry's page).
class BHGMenuCardItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int animationMs = 160;
    static constexpr qreal hoverScale = 1.04;

    BHGMenuCardItem(UserAppDrawerMenuModel entry, std::function<void()> onTap, QWidget *parent = nullptr);

    const UserAppDrawerMenuModel &entry() const { return m_entry; }
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHovered(bool hovered);

    UserAppDrawerMenuModel m_entry;
    std::function<void()> m_onTap;
    QVariantAnimation m_hover; // 0 normal .. 1 hovered
    bool m_hovered = false;
};
