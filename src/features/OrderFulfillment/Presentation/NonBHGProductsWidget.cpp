/*
 * Configures the shared tracking field with this kind's name, title and icon, and turns its two
 * scan buttons on.
 */
#include "NonBHGProductsWidget.h"

NonBHGProductsWidget::NonBHGProductsWidget(const NonBHGTrackingModel &value, Changed onChanged,
                                           QWidget *parent)
    : NonBHGTrackingField(value, std::move(onChanged), QStringLiteral("nonBHG"),
                          QStringLiteral("Non-BHG Tracking"), QStringLiteral("inventory_2"), true, parent)
{
}

#include "moc_NonBHGProductsWidget.cpp"
