#pragma once

#include "features/ZizirOrders/Model/ProductDetailRows.h"
#include "features/ZizirOrders/Model/ProductQuantityRules.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "features/ZizirOrders/State/BhgOrderViewProduct.h"

#include <QPointer>
#include <QWidget>

class CartIconAction;
class ProductOptionChips;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// The product view page: one searched product with its detail (pack options, product rows, stock, ship
// dates) and the option, quantity and "Add to Cart" controls. The choice in progress lives in the order's
// product view; the page holds only the quantity text.
class ZizirOrderViewProduct : public QWidget {
    Q_OBJECT
public:
    // The panel widths of the side-by-side layout.
    struct Frame {
        int imageWidth;
        int actionWidth;
    };
    static constexpr int sideBySideFrom = 768;
    static constexpr int largeFrom = 1024;
    static constexpr Frame mediumFrame{.imageWidth = 220, .actionWidth = 260};
    static constexpr Frame largeFrame{.imageWidth = 280, .actionWidth = 300};

    explicit ZizirOrderViewProduct(const Pages::ZizirOrderViewProduct &page, QWidget *parent = nullptr);

    QLineEdit *quantityController() const { return m_quantity; }
    bool isSideBySide() const { return m_sideBySide; }
    QWidget *imagePanel() const { return m_imagePanel; }
    QWidget *detailsPanel() const { return m_detailsPanel; }
    QWidget *actionPanel() const { return m_actionPanel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QWidget *_sectionHeader(const QString &icon, const QString &title);
    static QWidget *_detailCard(const QList<ProductDetailRows::Row> &rows);
    static BHGOrderItemDetailModel sampleDetail();

    void showDetail();
    void showSession();
    void arrange(int width);
    // Fills the details and action panels for `detail`; `loaded` adds the ship lines and the quantity.
    void fillPanels(const BHGOrderItemDetailModel &detail, bool loaded);
    QWidget *quantitySection(ProductQuantityRules::QuantityForm form, const BHGOrderItemDetailModel &detail);
    BHGProductViewSession viewSession() const;
    void setEnteredQuantity(double quantity);
    void chooseOption(const ProductScanOptionModel &option);
    void step(int delta);
    void addToCart();

    Pages::ZizirOrderViewProduct m_page;
    Watch<BhgOrderSession> m_session;
    Watch<BhgOrderViewProduct> m_detail;
    bool m_shownLoaded = false;
    bool m_sideBySide = false;
    ProductQuantityRules::QuantityForm m_form = ProductQuantityRules::QuantityForm::None;

    CartIconAction *m_cart;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QGridLayout *m_grid;
    QWidget *m_imagePanel;
    QWidget *m_detailsPanel;
    QWidget *m_actionPanel;
    QVBoxLayout *m_details;
    QVBoxLayout *m_actions;
    QLabel *m_error;
    QLineEdit *m_quantity; // quantityController: the quantity text
    QPointer<QWidget> m_cover;
    QPointer<ProductOptionChips> m_chips;
    QPointer<QLabel> m_optionName;
    QPointer<QLabel> m_totalUnits;
    QPointer<QLabel> m_totalPacked;
};
