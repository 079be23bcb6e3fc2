#pragma once

#include "lib/boxstore/BoxAdapter.h"

#include <QString>

// The connection settings as one record (type 0). Registered for files that may hold it; the settings
// box itself stores plain values.
struct StoredGeneralSettings {
    QString endpointIpAddress;
    QString endpointPath;
    bool isDarkModeEnabled = false;
    qint64 timeoutInSeconds = 0;
};

class StoredGeneralSettingsAdapter : public BoxRecordAdapter<StoredGeneralSettings> {
public:
    static constexpr int recordTypeId = 0;
    int typeId() const override { return recordTypeId; }

    void checkFields(const BoxFieldTypes &types) const override;

protected:
    QVariantList toFields(const StoredGeneralSettings &record) const override;
    StoredGeneralSettings fromFields(const BoxFields &fields) const override;
};
