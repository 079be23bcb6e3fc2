#pragma once

#include "EMImageModel.h"
#include "EmLocationModel.h"
#include "EmRoomModel.h"
#include "EquipmentPanelRules.h"
#include "core/models/BaseResult.h"

#include <QList>
#include <QString>

#include <optional>

// The checks, records and outcomes of the location and room forms, and what their panels show.
namespace PlaceFormRules {

// The texts of one field's check.
struct FieldTexts {
    QString empty;
    QString tooShort;
    QString duplicate; // "" for a field the server does not refuse
};

inline const FieldTexts locationAddName{QStringLiteral("Please enter a Location name"),
                                        QStringLiteral("Location name must be at least 3 characters long"),
                                        QStringLiteral("Location Name already Exists")};
inline const FieldTexts locationEditName{QStringLiteral("Please enter a location name"),
                                         QStringLiteral("Name must be at least 3 characters"),
                                         QStringLiteral("This location name already exists")};
inline const FieldTexts locationAddCode{QStringLiteral("Please enter a code"),
                                        QStringLiteral("Location code must be at least 3 characters long"),
                                        {}};
inline const FieldTexts locationEditCode{
    QStringLiteral("Please enter a code"), QStringLiteral("Code must be at least 3 characters"), {}};
inline const FieldTexts roomName{QStringLiteral("Please enter a Room name"),
                                 QStringLiteral("Room name must be at least 3 characters long"),
                                 QStringLiteral("Room Name already Exists")};

inline const QString locationDuplicateMarker = QStringLiteral("Location Name already Exists");
inline const QString roomDuplicateMarker = QStringLiteral("Room Name already Exists");
inline const QString validationFailed =
    QStringLiteral("Validation error: Please check your inputs and try again.");
inline const QString saveFailed = QStringLiteral("An error occurred. Please try again later.");
inline const QString chooseLocation = QStringLiteral("Please select a location");

// First match wins: empty, fewer than 3 characters (blanks count), equal to `refused` (letter case
// counts; "" refuses nothing).
std::optional<QString> fieldError(const QString &text, const FieldTexts &texts, const QString &refused = {});

enum class SaveOutcome { Saved, Duplicate, Refused, Failed };
// 1 saved; 0 a refusal, a duplicate when its message holds `duplicateMarker`; anything else failed.
SaveOutcome outcomeOf(const BaseResult &result, const QString &duplicateMarker);

// Loaded pictures in the order of their "Sequence", ties as they came.
QList<EMImageModel> sortedBySequence(QList<EMImageModel> images);

struct LocationValues {
    qint64 id = 0; // 0 for a new location
    QString code;
    QString name;
    QString description;
    QList<EMImageModel> images;
};
// The empty location of the form's opening with the form's values; the rest stays as empty() gives it.
EmLocationModel locationToSend(EmLocationModel empty, const LocationValues &values);

struct RoomValues {
    qint64 id = 0; // 0 for a new room
    std::optional<qint64> locationId;
    QString name;
    QString description;
    QList<EMImageModel> images;
};
// The picked location's ID, when one was picked from loaded entries: an ID above 0.
std::optional<qint64> pickedLocation(const QString &entryId, bool entriesLoaded);
// EmRoomModel::empty with the form's values; none without a location.
std::optional<EmRoomModel> roomToSend(const RoomValues &values);

// The rows of the panels' details card; rows without a value are left out.
QList<EquipmentPanelRules::DetailRow> details(const EmLocationModel &location);
QList<EquipmentPanelRules::DetailRow> details(const EmRoomModel &room);

} // namespace PlaceFormRules
