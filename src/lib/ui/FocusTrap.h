#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the keyboard inside an overlay drawn over the rest of its window while the overlay is shown: focus
// that lands on anything beneath it (Tab past its last control, Backtab past its first, a stray setFocus)
// comes back inside, to the first or last control in the focus chain. What is stacked above the overlay and
// other windows (message boxes) keep the focus they take. release() returns the focus to the widget that held
// it when the trap was made.
class FocusTrap : public QObject {
public:
    explicit FocusTrap(QWidget *overlay);

    // Focus goes back to where it was when the overlay opened, if that widget can still take it.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isBeneath(QWidget *widget) const;
    QWidget *edgeControl(bool first) const;

    QWidget *m_overlay;
    QPointer<QWidget> m_before;
};
