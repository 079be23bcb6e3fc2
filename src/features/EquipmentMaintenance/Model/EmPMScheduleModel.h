#pragma once

#include "EmPMSectionModel.h"
#include "EmPlace.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A preventive-maintenance schedule: what is done on one piece of equipment and when it recurs.
struct EmPMScheduleModel {
    qint64 id = 0;
    qint64 equipmentId = 0;
    QString equipmentName;
    QString title;
    QString summary;
    qint64 locationID = 0;
    QString locationName; // read, never written
    qint64 roomID = 0;
    QString roomName; // read, never written
    QString priority = QStringLiteral("Medium");
    qint64 estimatedDurationMinutes = 0;
    QString recurrenceType = QStringLiteral("Once");
    QDateTime startDate;
    std::optional<QDateTime> endDate;
    qint64 intervalValue = 1;
    QList<qint64> weekDays; // Monday 1 to Sunday 7
    qint64 monthDay = 1;
    qint64 yearMonth = 1;
    qint64 yearDay = 1;
    bool runOnWeekdays = false;
    QList<EmPMSectionModel> sections;
    QDateTime createdDate;
    qint64 createdById = 0;
    QString createdBy;

    // Lenient: numbers, dates and lists fall back to their defaults; only a text field holding another
    // JSON type throws JsonUtil::JsonReadError. Missing dates read as `now`.
    static EmPMScheduleModel fromJson(const Json &json, const QDateTime &now = QDateTime::currentDateTime());
    static QList<EmPMScheduleModel> fromJsonList(const Json &array,
                                                 const QDateTime &now = QDateTime::currentDateTime());
    // 22 keys; "week_days" and "sections_json" as strings holding JSON text.
    Json toJson() const;
    static EmPMScheduleModel empty(const QDateTime &now = QDateTime::currentDateTime());

    EmPlace place() const;
    void setPlace(const EmPlace &place);

    struct Changes {
        std::optional<qint64> equipmentId{};
        std::optional<QString> equipmentName{};
        std::optional<QString> title{};
        std::optional<QString> summary{};
        std::optional<qint64> locationID{};
        std::optional<QString> locationName{};
        std::optional<qint64> roomID{};
        std::optional<QString> roomName{};
        std::optional<QString> priority{};
        std::optional<qint64> estimatedDurationMinutes{};
        std::optional<QString> recurrenceType{};
        std::optional<QDateTime> startDate{};
        std::optional<QDateTime> endDate{};
        std::optional<qint64> intervalValue{};
        std::optional<QList<qint64>> weekDays{};
        std::optional<qint64> monthDay{};
        std::optional<qint64> yearMonth{};
        std::optional<qint64> yearDay{};
        std::optional<bool> runOnWeekdays{};
        std::optional<QList<EmPMSectionModel>> sections{};
        std::optional<QDateTime> createdDate{};
        std::optional<qint64> createdById{};
        std::optional<QString> createdBy{};
    };
    // The id is always kept.
    EmPMScheduleModel copyWith(const Changes &changes) const;

    bool operator==(const EmPMScheduleModel &) const = default;
};
