#pragma once

#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One section of a maintenance procedure ("header", "text", "divider", "checklist", "callout",
// "measurement", "number_input", "image"); `content` is plain or JSON text depending on the type.
struct EmPMSectionModel {
    QString type = QStringLiteral("text");
    qint64 sequence = 0; // place in the procedure, from 1
    QString content;
    std::optional<QString> imageData; // an image section's picture as a data URL
    std::optional<QString> imageDescription;

    // Missing or null keys take the defaults; a value of another type throws JsonUtil::JsonReadError.
    static EmPMSectionModel fromJson(const Json &json);
    static QList<EmPMSectionModel> fromJsonList(const Json &array);
    // All five keys; the image fields null when unset.
    Json toJson() const;

    // A new section of `type` holding that type's starting content.
    static EmPMSectionModel ofType(const QString &type, qint64 sequence);

    struct Changes {
        std::optional<QString> content{};
        std::optional<QString> imageData{};
        std::optional<QString> imageDescription{};
        std::optional<qint64> sequence{};
    };
    // The type is always kept.
    EmPMSectionModel copyWith(const Changes &changes) const;

    bool operator==(const EmPMSectionModel &) const = default;
};
