#pragma once

#include "core/utils/Json.h"

#include <QString>

// One entry of a picker fed by the server.
struct DropdownItemModel {
    QString Text;
    QString Value;
    QString ID;
    bool isSelected = false;

    // "Text", "Value" and "ID" take the text form of any scalar; "isSelected" must be a boolean if present.
    static DropdownItemModel fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const DropdownItemModel &) const = default;
};
