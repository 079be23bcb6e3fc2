#pragma once

#include "core/models/PagedRows.h"
#include "core/models/ReplyNotifier.h"
#include "features/EquipmentMaintenance/Data/EMWorkOrderService.h"
#include "features/EquipmentMaintenance/Data/EmPMScheduleService.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

// These lists may hold 100,000 records: held as PagedRows, they are freed on a worker when they go.

// Every schedule (work-order generation previews the week with it). A refusal is an error: a week
// previewed without the schedules would look as if nothing were due.
class PmScheduleAllList : public ReplyNotifier<PagedRows<EmPMScheduleModel>> {
protected:
    QCoro::Task<PagedRows<EmPMScheduleModel>> build() override;

private:
    EmPMScheduleService m_service;
};

// The schedules of one piece of equipment; a refusal is an empty list.
class PmScheduleByEquipment : public ReplyNotifier<PagedRows<EmPMScheduleModel>> {
public:
    explicit PmScheduleByEquipment(qint64 equipmentId) : m_equipmentId(equipmentId) {}

protected:
    QCoro::Task<PagedRows<EmPMScheduleModel>> build() override;

private:
    qint64 m_equipmentId;
    EmPMScheduleService m_service;
};

// The work orders of one piece of equipment; a refusal is an empty list.
class WorkOrderByEquipment : public ReplyNotifier<PagedRows<EMWorkOrderModel>> {
public:
    explicit WorkOrderByEquipment(qint64 equipmentId) : m_equipmentId(equipmentId) {}

protected:
    QCoro::Task<PagedRows<EMWorkOrderModel>> build() override;

private:
    qint64 m_equipmentId;
    EMWorkOrderService m_service;
};

// The writers below change no list; the calling screens reload. A local error gives "EX-9999" with its
// text.
class PmScheduleAdd : public StateNotifier<EmPMScheduleModel> {
public:
    PmScheduleAdd() : StateNotifier(EmPMScheduleModel::empty()) {}
    // The whole reply, whatever its status.
    QCoro::Task<ApiResult> save(EmPMScheduleModel schedule);

private:
    EmPMScheduleService m_service;
};

class PmScheduleUpdate : public ProviderState {
public:
    QCoro::Task<BaseResult> update(EmPMScheduleModel schedule);

private:
    EmPMScheduleService m_service;
};

class PmScheduleDelete : public ProviderState {
public:
    // Sends {"id": id}.
    QCoro::Task<BaseResult> remove(qint64 id);

private:
    EmPMScheduleService m_service;
};

class WorkOrderAdd : public StateNotifier<EMWorkOrderModel> {
public:
    WorkOrderAdd() : StateNotifier(EMWorkOrderModel::empty()) {}
    QCoro::Task<BaseResult> save(EMWorkOrderModel workOrder);

private:
    EMWorkOrderService m_service;
};

class WorkOrderUpdate : public StateNotifier<EMWorkOrderModel> {
public:
    WorkOrderUpdate() : StateNotifier(EMWorkOrderModel::empty()) {}
    QCoro::Task<BaseResult> update(EMWorkOrderModel workOrder);

private:
    EMWorkOrderService m_service;
};

class WorkOrderDelete : public ProviderState {
public:
    // Sends {"id": id}.
    QCoro::Task<BaseResult> remove(qint64 id);

private:
    EMWorkOrderService m_service;
};

extern const Provider<PmScheduleAllList> pmScheduleAllListProvider;
extern const FamilyProvider<PmScheduleByEquipment, qint64> pmScheduleByEquipmentProvider;
extern const FamilyProvider<WorkOrderByEquipment, qint64> workOrderByEquipmentProvider;
extern const Provider<PmScheduleAdd> pmScheduleAddProvider;
extern const Provider<PmScheduleUpdate> pmScheduleUpdateProvider;
extern const Provider<PmScheduleDelete> pmScheduleDeleteProvider;
extern const Provider<WorkOrderAdd> workOrderAddProvider;
extern const Provider<WorkOrderUpdate> workOrderUpdateProvider;
extern const Provider<WorkOrderDelete> workOrderDeleteProvider;
