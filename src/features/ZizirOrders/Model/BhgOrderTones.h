#pragma once

#include "BhgOrderEnums.h"
#include "core/theme/AppThemeBuilder.h"

// The theme's tones of an order's status, fulfillment status and priority: the one table of their colours,
// read by the badges and chips of every order screen and by the fulfillment filter chips.
namespace BhgOrderTones {

const AppTone &status(const AppTheme &theme, BhgOrderStatusType status);
const AppTone &fulfillment(const AppTheme &theme, BhgOrderFullFillmentStatusType status);
const AppTone &priority(const AppTheme &theme, BhgOrderPriorityType priority);

} // namespace BhgOrderTones
