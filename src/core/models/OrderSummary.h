#pragma once

#include "core/theme/AppThemeBuilder.h"

#include <QList>
#include <QString>

#include <functional>

// What the summary card of an order page shows: the reference, the order and fulfillment statuses with
// their tones, and the figures under them (an icon, a label and a value each), in their order.
struct OrderSummary {
    using ToneOf = std::function<const AppTone &(const AppTheme &theme)>;
    struct Figure {
        QString icon;
        QString label;
        QString value;
    };

    QString reference;
    QString status;
    ToneOf statusTone;
    QString fulfillment;
    ToneOf fulfillmentTone;
    QList<Figure> figures;
};
