#pragma once

#include "core/utils/Json.h"

#include <QString>

// One record of the cooler register ("ZU Rivuze") as its search returns it; read-only. Members carry the
// register's key names, letter case included.
struct ZURivuzeModel {
    qint64 ID = 0;
    qint64 KFlogID = 0;
    qint64 Serial = 0;
    double Weight = 0;
    QString PartCode;
    QString DateLogged;
    QString PartName;
    QString AnimalCategory;
    QString AnimalType;
    double originalWeight = 0;
    QString Supplier;
    QString Status;
    QString CreatedDate;
    qint64 DaysInCooler = 0;
    qint64 VKStatusCode = 0;
    QString VKStatus;
    QString CompletedDate;
    QString CompletedBy;
    QString Remarks;
    QString UpdatedDate;
    QString Updatedby;
    qint64 SideNumber = 0;
    double SideWeight = 0;
    qint64 TotalRecordCount = 0;
    QString ReservationCode;
    QString ReservedBy;
    QString ReservedDate;
    QString ReservationRemarks;
    bool tag_IsCustomer = false;
    bool tag_NoLiver = false;
    bool tag_NoTounge = false;
    bool tag_OverThirtyMonths = false;
    bool tag_SlaughterOnly = false;
    bool tag_NoHeart = false;
    bool tag_GrassFed = false;
    bool IsMeatGraded = false;
    QString MeatGradeClass;
    QString isCWSOName;
    qint64 IsCWSO = 0;
    bool IsBoxed = false;
    qint64 CustomStatus = 0;
    QString CustomNumber;
    QString CarcassNumber;
    QString ReservedFor;
    QString InstructionsFrom;
    QString DateBoxed;
    QString BoxedLocation;
    QString PickupDate;

    // Missing or null keys take the defaults; a value of another kind (text for a number, a fraction in
    // an integer key) throws JsonUtil::JsonReadError. Flags are true only for the integer 1.
    static ZURivuzeModel fromJson(const Json &map);

    // The "yyyy-MM-dd" part of DateLogged (all of it when shorter).
    QString slaughterDate() const { return DateLogged.left(10); }
    // A side weighs SideWeight, anything else Weight.
    double partWeight() const { return SideNumber < 1 ? Weight : SideWeight; }

    bool operator==(const ZURivuzeModel &) const = default;
};
