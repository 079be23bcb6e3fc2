#pragma once

#include <QToolButton>

#include <functional>

// The app bar's cart button: a white shopping-cart icon with a red badge at its top right holding the
// count text (shown for every count, "0" included). Pressing it (click, Enter or Space) runs the action.
class CartIconAction : public QToolButton {
    Q_OBJECT
public:
    CartIconAction(const QString &countText, std::function<void()> onPressed, QWidget *parent = nullptr);

    QString countText() const { return m_countText; }
    void setCountText(const QString &countText);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_countText;
};
