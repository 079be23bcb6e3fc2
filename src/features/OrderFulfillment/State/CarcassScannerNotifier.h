#pragma once

#include "CarcassLookupState.h"
#include "core/utils/Json.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QCoroTask>

#include <optional>

// Runs the carcass pages' register lookups and searches. Replies are not matched to requests: each one
// sets the state when it arrives, so the newest reply decides.
class CarcassScannerNotifier : public StateNotifier<CarcassLookupState> {
public:
    // Looks up a scanned or read identifier: a serial (a whole number of at least 1) for beef and bison,
    // else a carcass number (any non-blank text); its records are merged in front of the held ones.
    // The invalid-input message or the loading state is set before the first wait.
    QCoro::Task<> lookup(QString raw, std::optional<QString> animalCategory, bool isBeefBison = true);
    // Sends the search page's request as it is; its records replace the held ones.
    QCoro::Task<> search(Json request);

private:
    enum class Outcome { Merge, Replace };
    // Sends `request` and applies the reply; `notFound` is the message for an empty reply.
    QCoro::Task<> ask(Json request, Outcome outcome, QString notFound);
};

// A serial as the register knows it: a whole decimal number (optionally signed) of at least 1 that fits
// in 64 bits; none for anything else.
std::optional<qint64> parseSerial(const QString &text);

// Fresh records first, then the held ones whose ID is not among them, at most 20.
QList<ZURivuzeModel> mergeLookupResults(const QList<ZURivuzeModel> &existing,
                                        const QList<ZURivuzeModel> &fresh);

// Released when no carcass page listens.
extern const Provider<CarcassScannerNotifier> carcassScannerProvider;
