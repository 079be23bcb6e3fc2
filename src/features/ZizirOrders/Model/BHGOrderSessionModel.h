#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One entry of an order's activity log: its creation, a status change or a comment.
struct BHGOrderSessionModel {
    qint64 id = 0;
    QString ReferenceNumber;
    qint64 orderID = 0;
    qint64 sessionTypeID = 0; // a BhgOrderFullFillmentSessionType id
    qint64 orderStatus = 0;   // a BhgOrderStatusType id
    QString remarks;
    QString createdByID;
    QDateTime createdDate;
    QString dataJson;
    QString createdByName;

    // "createdDate" is a required date-time text; the integers take any number (truncated), missing
    // keys give 0 and "". Throws JsonUtil::JsonReadError naming the key.
    static BHGOrderSessionModel fromJson(const Json &json);
    static QList<BHGOrderSessionModel> fromJsonList(const Json &array);
    Json toJson() const;

    bool operator==(const BHGOrderSessionModel &) const = default;
};
