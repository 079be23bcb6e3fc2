/*
 * Supplies the fresh/frozen key, title and icon to NonBHGTrackingField and forwards the value and
 * callback, adding no state or overrides of its own.
 */
#include "BHGFreshFrozenProductsWidget.h"

BHGFreshFrozenProductsWidget::BHGFreshFrozenProductsWidget(const NonBHGTrackingModel &value,
                                                           Changed onChanged, QWidget *parent)
    : NonBHGTrackingField(value, std::move(onChanged), QStringLiteral("freshFrozen"),
                          QStringLiteral("Fresh / Frozen Tracking"), QStringLiteral("ac_unit"), false, parent)
{
}

#include "moc_BHGFreshFrozenProductsWidget.cpp"
