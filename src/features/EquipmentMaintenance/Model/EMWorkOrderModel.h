#pragma once

#include "EMRequestType.h"
#include "EmPMSectionModel.h"
#include "EmPlace.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One maintenance work order, with the procedure sections copied from its schedule for preventive work.
struct EMWorkOrderModel {
    qint64 id = 0;
    QString workOrderNumber;
    qint64 equipmentId = 0;
    qint64 locationId = 0;
    QString locationName;
    qint64 roomId = 0;
    QString roomName;
    QList<EmPMSectionModel> sections;
    qint64 maintenancePlanId = 0; // the schedule it was generated from, 0 for none
    QString requestTypeId = QStringLiteral("1");
    QString requestTypeName;
    qint64 priorityId = 1;
    QString priorityName;
    QString status = QStringLiteral("Open");
    QString issueDescription;
    // Free-form values are kept as the server sent them and written back unchanged.
    std::optional<Json> rootCause;
    std::optional<Json> correctiveAction;
    QString requestedBy;
    QString assignedTo;
    QDateTime createdDate;
    QDateTime scheduledStart;
    QDateTime actualStart;
    std::optional<QDateTime> actualEnd;
    qint64 estimatedCost = 0;
    std::optional<Json> actualCost;
    qint64 downtimeMinutes = 0;
    bool requiresFollowup = false;
    std::optional<Json> closedBy;
    std::optional<Json> closedDate;
    qint64 createdById = 0;
    QString createdBy;

    // Lenient: any value reads as text, numbers and dates fall back to their defaults (missing dates to
    // `now`). Throws JsonUtil::JsonReadError only for a plain "sections_json" array holding a bad section.
    static EMWorkOrderModel fromJson(const Json &json, const QDateTime &now = QDateTime::currentDateTime());
    // All 31 keys; "sections_json" as a string holding JSON text.
    Json toJson() const;
    static EMWorkOrderModel empty(const QDateTime &now = QDateTime::currentDateTime());

    // From "request_type_id"; a text that is not a whole number counts as 1.
    EMRequestType requestType() const;
    // Where it is done; an order keeps no equipment name.
    EmPlace place() const;
    void setPlace(const EmPlace &place);

    struct Changes {
        std::optional<QString> workOrderNumber{};
        std::optional<qint64> equipmentId{};
        std::optional<qint64> locationId{};
        std::optional<QString> locationName{};
        std::optional<qint64> roomId{};
        std::optional<QString> roomName{};
        std::optional<QList<EmPMSectionModel>> sections{};
        std::optional<qint64> maintenancePlanId{};
        std::optional<QString> requestTypeId{};
        std::optional<QString> requestTypeName{};
        std::optional<qint64> priorityId{};
        std::optional<QString> priorityName{};
        std::optional<QString> status{};
        std::optional<QString> issueDescription{};
        std::optional<Json> rootCause{};
        std::optional<Json> correctiveAction{};
        std::optional<QString> requestedBy{};
        std::optional<QString> assignedTo{};
        std::optional<QDateTime> createdDate{};
        std::optional<QDateTime> scheduledStart{};
        std::optional<QDateTime> actualStart{};
        std::optional<QDateTime> actualEnd{};
        std::optional<qint64> estimatedCost{};
        std::optional<Json> actualCost{};
        std::optional<qint64> downtimeMinutes{};
        std::optional<bool> requiresFollowup{};
        std::optional<Json> closedBy{};
        std::optional<qint64> createdById{};
        std::optional<QString> createdBy{};
    };
    // "id" and "closed_date" are always kept.
    EMWorkOrderModel copyWith(const Changes &changes) const;

    bool operator==(const EMWorkOrderModel &) const = default;
};
