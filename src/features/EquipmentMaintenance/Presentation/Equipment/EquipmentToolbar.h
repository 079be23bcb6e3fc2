#pragma once

#include "core/models/DropdownItemModel.h"
#include "lib/state/ProviderContainer.h"

#include <QList>
#include <QWidget>

class EquipmentLocationDrpDwnList;
class EquipmentRoomDrpDwnList;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The equipment list's toolbar: "Add Equipment" (with the create right), the search field and the
// location and room filters. Narrow (below 700) one full-width column; wide a row that wraps (search 280,
// location 200, room 180). A filter shows a thin progress bar until its picker holds a list; its entries
// are "All ...s" ("0"), the picker's items and, with the create right on its menu, "Add New", which opens
// the new-location or new-room form and leaves the filter as it was.
class EquipmentToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int narrowBelow = 700;

    EquipmentToolbar(bool showAdd, const QString &location, const QString &room, QWidget *parent = nullptr);

    QString searchText() const;
    // The values the filters show ("0" for all).
    void setFilters(const QString &location, const QString &room);

Q_SIGNALS:
    void searchChanged();
    void addRequested();
    void locationChanged(const QString &value);
    void roomChanged(const QString &value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Filter {
        QString label;
        QString addRight; // the menu whose create right offers "Add New"
        int wideWidth = 0;
        int barWidth = 0;
        QWidget *slot = nullptr;
        QComboBox *combo = nullptr;
        QProgressBar *bar = nullptr;
        QString value;
    };
    void fill(Filter &filter, const std::optional<QList<DropdownItemModel>> &items);
    void choose(Filter &filter, int index);
    void arrange();

    Filter m_location;
    Filter m_room;
    QPushButton *m_add = nullptr;
    QLineEdit *m_search;
    Watch<EquipmentLocationDrpDwnList> m_locations;
    Watch<EquipmentRoomDrpDwnList> m_rooms;
};
