#pragma once

#include "core/models/PagedListNotifier.h"
#include "features/EquipmentMaintenance/Data/EMEquipmentService.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentPaginatedState.h"
#include "lib/state/ProviderContainer.h"

// The equipment list, paged, and the equipment writers.
class EquipmentMain : public PagedListNotifier<EmEquipmentPaginatedState> {
public:
    static inline const QString SaveFailed =
        QStringLiteral("An error has occured while processing the request. Please try again later.");

    EquipmentMain();

    // The list filter as JSON text: {"searchKey", "selectedLocation", "selectedRoom"}, the two IDs read from
    // their texts as integers (0 when a text is none).
    static QString filterRequest(const QString &searchKey, const QString &locationId, const QString &roomId);

    QCoro::Task<> loadMore(QString filter) { return loadNextPage(std::move(filter)); }

    // Both reset the list to loading (no reload follows) and return the server's result when its `Status`
    // is 1 or 0; anything else is "EX-9999" with SaveFailed.
    QCoro::Task<BaseResult> addEquipment(EmEquipmentModel record);
    QCoro::Task<BaseResult> updateEquipment(EmEquipmentModel record);
    // The record read again by its ID: the first row of an accepted reply; none for a refusal, a failure or
    // no rows.
    QCoro::Task<std::optional<EmEquipmentModel>> selectById(qint64 id);
    // {"ID": id}; the list is not touched.
    QCoro::Task<BaseResult> deleteEquipment(qint64 id);

protected:
    QCoro::Task<ApiResult> select(QString request) override;
    EmEquipmentPaginatedState firstPage(QList<EmEquipmentModel> items, const Json &request) const override;

private:
    QCoro::Task<BaseResult> save(bool isNew, EmEquipmentModel record);

    EMEquipmentService m_service;
};

extern const Provider<EquipmentMain> equipmentMainProvider;
