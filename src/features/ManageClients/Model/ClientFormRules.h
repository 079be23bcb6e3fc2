#pragma once

#include "ClientModel.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

// The checks of the client form and the quick-add dialog, and the row texts of the client lists. Each
// check gives the text to show, or none when the value passes.
namespace ClientFormRules {

// Empty or only blanks.
bool isBlank(const QString &text);
// `message` when `text` is blank.
std::optional<QString> required(const QString &text, const QString &message);
// "At least a mobile number or email is required" when both are blank.
std::optional<QString> mobileOrEmail(const QString &mobileNumber, const QString &emailAddress);
// "Enter a valid email" for a text that is not blank and has no at sign.
std::optional<QString> email(const QString &emailAddress);

// Whether one of the addresses or contacts is the default.
template <typename T> bool hasDefault(const QList<T> &entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const T &entry) { return entry.isDefault; });
}

// The form's list checks before a save, in order: an address, a default address, a contact, a default
// contact.
std::optional<QString> missingEntries(const ClientModel &client);

// The row's subtitle: the type label, then the address count and, when `countContacts`, the contact
// count, each only when not zero, joined with " · ".
QString rowSubtitle(const ClientModel &client, bool countContacts);

} // namespace ClientFormRules
