#pragma once

#include "features/EquipmentMaintenance/Data/EmLocationService.h"
#include "features/EquipmentMaintenance/Data/EmRoomService.h"
#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "lib/state/AsyncValue.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>

#include <optional>

// One location or room read again by its ID for an edit form or a view.
template <typename Record> class RecordSelectNotifier : public StateNotifier<AsyncValue<Record>> {
public:
    RecordSelectNotifier() : StateNotifier<AsyncValue<Record>>(AsyncValue<Record>::data(Record::empty())) {}

    // Sends {"ID": id as text}. A refusal gives the empty record carrying the server's result; a reply
    // without a readable first row gives the error value. Never raises.
    QCoro::Task<> recordSelect(QString id);

    // What a list's tap reads again: the record, a failure's text, or neither for a refusal.
    struct Fetched {
        std::optional<Record> record;
        QString error;
    };
    // Sends {"ID": id as a number}; reads the reply's first row. Sets no state, never raises.
    QCoro::Task<Fetched> fetchById(qint64 id);

protected:
    virtual QCoro::Task<ApiResult> selectById(QString request) = 0;

private:
    int m_generation = 0;
};

class EquipmentLocation : public RecordSelectNotifier<EmLocationModel> {
public:
    // The edited location's JSON text to "dbo.sp_em_Location_Update".
    QCoro::Task<BaseResult> updateLocation(QString json);
    QCoro::Task<BaseResult> deleteLocation(qint64 id);

protected:
    QCoro::Task<ApiResult> selectById(QString request) override;

private:
    EmLocationService m_service;
};

class EquipmentRoomEdit : public RecordSelectNotifier<EmRoomModel> {
public:
    QCoro::Task<BaseResult> deleteRoom(qint64 id);

protected:
    QCoro::Task<ApiResult> selectById(QString request) override;

private:
    EmRoomService m_service;
};

extern const Provider<EquipmentLocation> equipmentLocationProvider;
extern const Provider<EquipmentRoomEdit> equipmentRoomEditProvider;
