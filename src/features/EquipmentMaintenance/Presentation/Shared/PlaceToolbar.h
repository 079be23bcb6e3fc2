#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The toolbar of the location and room lists: the add button (only with the create right) and the search
// field 280 wide, in a row that wraps at every width. Every change of the search text is reported at once;
// the clear button empties it.
class PlaceToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int searchWidth = 280;

    // `name`: "location" or "room", for the object names ("addLocationButton", "locationSearch").
    PlaceToolbar(bool showAdd, const QString &addText, const QString &searchHint, const QString &name,
                 QWidget *parent = nullptr);

    QString searchText() const;
    QLineEdit *searchField() const { return m_search; }

Q_SIGNALS:
    void searchChanged();
    void addRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    QPushButton *m_add = nullptr;
    QLineEdit *m_search;
};
