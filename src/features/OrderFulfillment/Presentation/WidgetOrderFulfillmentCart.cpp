#include "WidgetOrderFulfillmentCart.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ZizirOrders/Model/OrderTexts.h"
#include "lib/ui/ElidedLabel.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>

WidgetOrderFulfillmentCart::WidgetOrderFulfillmentCart(const BHGZizirProductModel &product, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("fulfillmentCart"));
    followTheme(this, [this](const AppTheme &theme) {
        setStyleSheet(QStringLiteral("QFrame#fulfillmentCart { border: 1px solid %1; border-radius: 10px; }"
                                     " QLabel { border: none; }")
                          .arg(theme.colors.outlineVariant.name()));
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    auto *name = new ElidedLabel(product.name, this);
    name->setObjectName(QStringLiteral("cartProductName"));
    name->setFont(BrandLook::textFont(14, QFont::DemiBold));
    row->addWidget(name, 1);
    auto *quantity = BrandLook::label(OrderTexts::lineQuantity(product) + QLatin1Char(' ') +
                                          OrderTexts::lineUnitName(product),
                                      BrandLook::textFont(14, QFont::Bold), &AppColorScheme::onSurface, this);
    quantity->setObjectName(QStringLiteral("cartOrderedQuantity"));
    row->addWidget(quantity);
}

#include "moc_WidgetOrderFulfillmentCart.cpp"
