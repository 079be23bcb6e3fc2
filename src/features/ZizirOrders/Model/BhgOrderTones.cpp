/*
 * Turns an order's status, fulfillment status or priority into a tone of the given theme: each
 * table holds pointers to AppTheme members, and the value's index() picks the one to read. The
 * reference returned points into that theme, so it is valid only as long as the theme is.
 */
#include "BhgOrderTones.h"

const AppTone &BhgOrderTones::status(const AppTheme &theme, BhgOrderStatusType status)
{
    // In the order of the status list.
    static constexpr AppTone AppTheme::*tones[] = {
        &AppTheme::neutral, &AppTheme::info,    &AppTheme::assigned, &AppTheme::assigned, &AppTheme::warning,
        &AppTheme::ready,   &AppTheme::success, &AppTheme::danger,   &AppTheme::danger};
    // Table and list must stay in step: a status added to the list needs its tone at the same
    // position here.
    return theme.*tones[status.index()];
}

const AppTone &BhgOrderTones::fulfillment(const AppTheme &theme, BhgOrderFullFillmentStatusType status)
{
    // In the order of the fulfillment status list.
    static constexpr AppTone AppTheme::*tones[] = {
        &AppTheme::neutral, &AppTheme::assigned, &AppTheme::warning, &AppTheme::ready,
        &AppTheme::ready,   &AppTheme::success,  &AppTheme::danger};
    return theme.*tones[status.index()];
}

const AppTone &BhgOrderTones::priority(const AppTheme &theme, BhgOrderPriorityType priority)
{
    // None, normal, rush, urgent.
    static constexpr AppTone AppTheme::*tones[] = {&AppTheme::neutral, &AppTheme::info, &AppTheme::warning,
                                                   &AppTheme::danger};
    return theme.*tones[priority.index()];
}
