#pragma once

#include "core/models/BaseResult.h"
#include "features/EquipmentMaintenance/Data/EmHolidayService.h"
#include "features/EquipmentMaintenance/Model/EmHolidayModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The plant's holidays, in the server's order, for the whole run: the holiday page, the ship-date picker
// and work-order generation all read this one list. Empty until the first load arrives; a failed load keeps
// the list it had.
class EmHolidayList : public StateNotifier<QList<EmHolidayModel>> {
public:
    // The fields of a new holiday, sent in this order: "title", "holiday_date" ("yyyy-MM-dd"),
    // "description", "created_by".
    using Fields = QList<std::pair<QString, QString>>;

    void onCreated() override;

    // Sends "{}"; never fails towards the caller.
    QCoro::Task<> loadHolidays();
    // Readers call this when they start reading: while no load has succeeded (and none is running) it
    // loads again, so one failed start does not leave the calendar empty for the whole run.
    void ensureLoaded();
    bool hasLoaded() const { return m_loaded; }
    // The text of the last failed load; none once a load succeeds. Watchers are told when it changes.
    const std::optional<QString> &lastError() const { return m_lastError; }
    // The failure to show in place of the list: the last load's, while none has succeeded.
    std::optional<QString> firstLoadError() const { return m_loaded ? std::nullopt : m_lastError; }

    // Whether some holiday falls on `date` (two holidays on one date count once).
    bool isHoliday(const QDate &date) const;

    // On Status 1 the list is loaded again before this returns.
    QCoro::Task<BaseResult> addHoliday(Fields holiday);
    // Sends {"id": id}; on Status 1 the holiday leaves the list without asking the server.
    QCoro::Task<BaseResult> deleteHoliday(qint64 id);

private:
    EmHolidayService m_service;
    bool m_loaded = false;
    int m_running = 0;
    std::optional<QString> m_lastError;
};

extern const Provider<EmHolidayList> emHolidayListProvider;
