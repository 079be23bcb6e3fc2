#pragma once

#include "core/models/ProductScanOptionModel.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

// One pack option: its name in bold over "quantity × packed unit / per unit"; the chosen one orange with a
// check mark.
class ProductOptionChip : public QAbstractButton {
    Q_OBJECT
public:
    ProductOptionChip(const ProductScanOptionModel &option, QWidget *parent = nullptr);

    const ProductScanOptionModel &option() const { return m_option; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProductScanOptionModel m_option;
};

// The option chips in rows that wrap, 10 apart both ways.
class ProductOptionChips : public QWidget {
    Q_OBJECT
public:
    explicit ProductOptionChips(const QList<ProductScanOptionModel> &options, QWidget *parent = nullptr);

    void setSelectedId(qint64 id);
    const QList<ProductOptionChip *> &chips() const { return m_chips; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(const ProductScanOptionModel &option);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the chips for `width`; gives the height they take.
    int arrange(int width, bool move) const;

    QList<ProductOptionChip *> m_chips;
};
