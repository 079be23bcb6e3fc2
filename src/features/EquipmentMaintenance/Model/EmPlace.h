#pragma once

#include <QString>

// Where a schedule or work order is done: location, room and equipment, 0 and "" for what is not set.
struct EmPlace {
    qint64 locationId = 0;
    QString locationName;
    qint64 roomId = 0;
    QString roomName;
    qint64 equipmentId = 0;
    QString equipmentName;

    bool operator==(const EmPlace &) const = default;
};
