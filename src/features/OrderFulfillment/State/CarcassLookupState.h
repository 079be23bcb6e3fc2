#pragma once

#include "features/OrderFulfillment/Model/ZURivuzeModel.h"

#include <QList>
#include <QString>

#include <optional>

// What the carcass pages show of their lookups: the records found, newest first, whether the server is
// being asked, and the outcome of the last operation when it found nothing.
struct CarcassLookupState {
    QList<ZURivuzeModel> results;
    bool isLoading = false;
    std::optional<QString> errorMessage;

    // The same results; the message is the one given, never the previous one.
    CarcassLookupState copyWith(bool loading, std::optional<QString> message = std::nullopt,
                                bool clearError = false) const
    {
        return {results, loading, clearError ? std::nullopt : std::move(message)};
    }

    bool operator==(const CarcassLookupState &) const = default;
};
