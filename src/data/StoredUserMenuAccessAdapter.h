#pragma once

#include "lib/boxstore/BoxAdapter.h"

#include <QString>
#include <QVariant>

// One menu-rights row in the box "PrefUserAccessCache" (record type 1). Rights are stored as received
// from the server: a boolean, or the integer 1/0.
struct StoredUserMenuAccess {
    QString profileCode;
    QString menuCode;
    QString menuCategCode;
    QVariant hasView;
    QVariant hasCreate;
    QVariant hasEdit;
    QVariant hasDelete;
    QVariant hasApprove;
    QVariant hasCancel;
    QVariant hasReturn;
};

class StoredUserMenuAccessAdapter : public BoxRecordAdapter<StoredUserMenuAccess> {
public:
    static constexpr int recordTypeId = 1;
    int typeId() const override { return recordTypeId; }

    void checkFields(const BoxFieldTypes &types) const override;

protected:
    QVariantList toFields(const StoredUserMenuAccess &record) const override;
    StoredUserMenuAccess fromFields(const BoxFields &fields) const override;
};
