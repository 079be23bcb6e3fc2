#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QWidget>

class QVariantAnimation;

// A segmented code field: a row of cells, one character each, shown as "•". Typed or pasted characters
// that do not match `accepted` are dropped; no more than `length` go in.
class PinCodeField : public QWidget {
    Q_OBJECT
public:
    // The theme's colours, which its owner hands it.
    struct Colors {
        QColor primary, surface, surfaceContainerHighest, outlineVariant, error, errorContainer, onSurface;
    };

    explicit PinCodeField(int length, QRegularExpression accepted, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColors(const Colors &colors);
    // Error look on every cell (the message itself is shown by the form).
    void setErrorLook(bool error);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void textChanged(const QString &text);
    // The last cell was filled.
    void completed(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void insert(const QString &typed);
    void removeLast();
    void changeText(const QString &text);
    QRectF cellRect(int index) const;

    int m_length;
    QRegularExpression m_accepted;
    QString m_text;
    Colors m_colors;
    bool m_error = false;
    QVariantAnimation *m_popIn = nullptr;
};
