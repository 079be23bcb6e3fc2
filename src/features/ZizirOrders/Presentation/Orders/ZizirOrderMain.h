#pragma once

#include <QWidget>

class MenuCardGrid;

// The Ordering module's menu: "Main Menu", "Create Order" and the Ordering entries the profile may open,
// as cards; the cart button in the app bar and the store-order bar below.
class ZizirOrderMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxCardWidth = 160;
    static constexpr int cardHeight = 140;
    static constexpr int cardSpacing = 10;

    explicit ZizirOrderMain(QWidget *parent = nullptr);

    MenuCardGrid *cards() const { return m_cards; }

private:
    MenuCardGrid *m_cards;
};
