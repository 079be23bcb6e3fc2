/*
 * Converts the settings record to and from a field list in which position is the only key.
 */
#include "StoredGeneralSettingsAdapter.h"

QVariantList StoredGeneralSettingsAdapter::toFields(const StoredGeneralSettings &record) const
{
    // The order must match the indexes read in fromFields: address 0, path 1, dark mode 2, timeout
    // 3.
    return {record.endpointIpAddress, record.endpointPath, record.isDarkModeEnabled,
            QVariant::fromValue(record.timeoutInSeconds)};
}

void StoredGeneralSettingsAdapter::checkFields(const BoxFieldTypes &types) const
{
    types.requireText(0);
    types.requireText(1);
}

StoredGeneralSettings StoredGeneralSettingsAdapter::fromFields(const BoxFields &fields) const
{
    return {fields.requireText(0), fields.requireText(1), fields.value(2).toBool(),
            fields.value(3).toLongLong()};
}
