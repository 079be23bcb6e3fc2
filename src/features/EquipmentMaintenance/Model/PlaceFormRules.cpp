/*
 * Checks the texts of location and room forms, builds their records, sorts a save's result into an
 * outcome and lists the rows for display. A room depends on a picked location: the ID read from
 * the picker goes into the room's values, and without it no room is built. Both kinds of display
 * rows pass through one filter that drops empty values.
 */
#include "PlaceFormRules.h"

#include <algorithm>

namespace PlaceFormRules {

namespace {

using EquipmentPanelRules::DetailRow;

QList<DetailRow> withValues(const QList<DetailRow> &all)
{
    QList<DetailRow> rows;
    for (const DetailRow &row : all)
        if (!row.value.isEmpty())
            rows.append(row);
    return rows;
}

QString day(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

std::optional<QString> fieldError(const QString &text, const FieldTexts &texts, const QString &refused)
{
    if (text.isEmpty())
        return texts.empty;
    // The length is taken untrimmed, so two blanks and a letter pass.
    if (text.size() < 3)
        return texts.tooShort;
    // Needs both a refused text and a duplicate message: for a field whose `duplicate` is empty,
    // such as locationAddCode, `refused` has no effect.
    if (!refused.isEmpty() && text == refused && !texts.duplicate.isEmpty())
        return texts.duplicate;
    return std::nullopt;
}

SaveOutcome outcomeOf(const BaseResult &result, const QString &duplicateMarker)
{
    switch (result.Status) {
    case 1:
        return SaveOutcome::Saved;
    case 0:
        // The marker may stand anywhere in the message, but its letter case must match.
        return result.Message.contains(duplicateMarker) ? SaveOutcome::Duplicate : SaveOutcome::Refused;
    default:
        return SaveOutcome::Failed;
    }
}

QList<EMImageModel> sortedBySequence(QList<EMImageModel> images)
{
    // Stability keeps equal numbers in their incoming order: 2, 1, 2 becomes 1 and then the two 2s
    // as they came. The list is a copy, so the caller's order stays.
    std::stable_sort(images.begin(), images.end(),
                     [](const EMImageModel &a, const EMImageModel &b) { return a.sequence < b.sequence; });
    return images;
}

EmLocationModel locationToSend(EmLocationModel empty, const LocationValues &values)
{
    empty.id = values.id;
    empty.code = values.code;
    empty.name = values.name;
    empty.description = values.description;
    empty.imageList = values.images;
    return empty;
}

std::optional<qint64> pickedLocation(const QString &entryId, bool entriesLoaded)
{
    bool ok = false;
    const qint64 id = entryId.toLongLong(&ok);
    // "abc" fails the conversion, while "0" converts and is stopped by the range test.
    if (!entriesLoaded || !ok || id <= 0)
        return std::nullopt;
    return id;
}

std::optional<EmRoomModel> roomToSend(const RoomValues &values)
{
    // Must come before the ID is read below, since reading an empty optional is undefined.
    if (!values.locationId)
        return std::nullopt;
    EmRoomModel room = EmRoomModel::empty();
    room.id = values.id;
    room.locationID = *values.locationId;
    room.name = values.name;
    room.description = values.description;
    room.imageList = values.images;
    return room;
}

QList<DetailRow> details(const EmLocationModel &l)
{
    return withValues({{QStringLiteral("Name"), l.name},
                       {QStringLiteral("Code"), l.code},
                       {QStringLiteral("Description"), l.description},
                       {QStringLiteral("Created By"), l.createdBy},
                       {QStringLiteral("Date Created"), day(l.createdDate)}});
}

QList<DetailRow> details(const EmRoomModel &r)
{
    // A missing date becomes a QDateTime that is not valid, which `day` turns into an empty text,
    // so the row is dropped.
    return withValues({{QStringLiteral("Name"), r.name},
                       {QStringLiteral("Location"), r.locationName},
                       {QStringLiteral("Description"), r.description},
                       {QStringLiteral("Created By"), r.createdBy},
                       {QStringLiteral("Date Created"), day(r.createdDate.value_or(QDateTime()))}});
}

} // namespace PlaceFormRules
