#pragma once

#include <QLabel>

// A one-line label for a text of any length (a name, an address, a reference from the server): it asks
// for its whole text but gives way down to a few letters, drawing what does not fit as "…" and offering
// the whole text as its tooltip. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = {}, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
