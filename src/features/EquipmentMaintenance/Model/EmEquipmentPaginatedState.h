#pragma once

#include "EmEquipmentModel.h"
#include "core/models/PaginatedState.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// The equipment list's paged state with the filter that produced its items. `totalCount` stays 0.
struct EmEquipmentPaginatedState : PaginatedState<EmEquipmentModel> {
    qint64 selectedLocation = 0; // 0 for all locations
    qint64 selectedRoom = 0;     // 0 for all rooms
    QString searchKey;

    struct Changes {
        std::optional<QList<EmEquipmentModel>> items{};
        std::optional<bool> isLoading{};
        std::optional<bool> isLoadingMore{};
        std::optional<bool> hasMore{};
        std::optional<int> page{};
        std::optional<QString> error{};
        std::optional<qint64> selectedLocation{};
        std::optional<qint64> selectedRoom{};
        std::optional<QString> searchKey{};
    };
    // Unlike the plain paged state's copy, the error is kept unless a new one is given.
    EmEquipmentPaginatedState copyWith(Changes changes) const;

    // "items", the flags, "page", "error" (null when none) and the three filter keys; no "totalCount".
    Json toMap() const;
    QString toJson() const;
    // Missing or null keys take the defaults, numbers are truncated; a value of another type throws
    // JsonUtil::JsonReadError.
    static EmEquipmentPaginatedState fromMap(const Json &map);
    static EmEquipmentPaginatedState fromJson(const QString &text);

    QString toString() const;

    // `totalCount` takes no part.
    bool operator==(const EmEquipmentPaginatedState &other) const;
};

size_t qHash(const EmEquipmentPaginatedState &state, size_t seed = 0);
