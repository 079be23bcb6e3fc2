#pragma once

#include <QFrame>
#include <QWidget>

#include <functional>
#include <optional>

class FocusTrap;

// A card over its window's darkened content: a press beside the card or Esc closes it. The card is placed
// by the owner's rule whenever the window's size changes; a subclass may hide it and stand another widget
// on the scrim in its place (the filter sheet). While it is open the keyboard stays inside it;
// closed, the focus goes back to where it was when it opened.
class DimmedDialog : public QWidget {
    Q_OBJECT
public:
    // The card's place within a window of the given size.
    using Placement = std::function<QRect(const QSize &window, const QFrame &card)>;

    explicit DimmedDialog(QWidget *context);

    void setPlacement(Placement placement) { m_placement = std::move(placement); }
    // The theme's scrim colour at this alpha (of 255) in place of the theme's own dimming.
    void setScrimAlpha(int alpha);

    QFrame *card() const { return m_card; }
    // Hides the overlay, returns the focus and deletes the overlay on a later turn.
    void dismiss();
    // Places the card by the owner's rule (as a new window size does).
    void place();
    // The card takes the size the rule gives for what it shows now but keeps its top edge, so what lies
    // under the pointer stays there; it moves up only as far as the window's bottom edge asks.
    void refit();

Q_SIGNALS:
    void dismissed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Placement m_placement;
    QFrame *m_card;
    FocusTrap *m_trap;
    std::optional<int> m_scrimAlpha;
};
