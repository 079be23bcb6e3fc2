#pragma once

#include <QFrame>
#include <QWidget>

#include <functional>
#include <optional>

// A card over its window's darkened content: a press beside the card or Esc closes it. The card is placed
// by the owner's rule whenever the window's size changes.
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
    // Hides the overlay and deletes it on a later turn.
    void dismiss();
    void place();

Q_SIGNALS:
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Placement m_placement;
    QFrame *m_card;
    std::optional<int> m_scrimAlpha;
};
