#include "StoredGeneralSettingsAdapter.h"

QVariantList StoredGeneralSettingsAdapter::toFields(const StoredGeneralSettings &record) const
{
    return {record.endpointIpAddress, record.endpointPath, record.isDarkModeEnabled,
            QVariant::fromValue(record.timeoutInSeconds)};
}

StoredGeneralSettings StoredGeneralSettingsAdapter::fromFields(const BoxFields &fields) const
{
    return {fields.requireText(0), fields.requireText(1), fields.value(2).toBool(),
            fields.value(3).toLongLong()};
}
