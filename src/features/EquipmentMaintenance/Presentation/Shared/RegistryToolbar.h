#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The toolbar of a registry: the add button (only with the create right), the search field 280 wide and
// the kind's filters, in a row that wraps; a toolbar that stacks when narrow shows them below 700 as one
// full-width column instead. Every change of the search text is reported at once; the clear button
// empties it.
class RegistryToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int searchWidth = 280;
    static constexpr int narrowBelow = 700;

    struct Setup {
        QString name; // "location": for the object names ("addLocationButton", "locationSearch")
        QString addText;
        QString searchHint;
        bool showAdd = false;
        bool stackWhenNarrow = false;
    };

    explicit RegistryToolbar(const Setup &setup, QWidget *parent = nullptr);

    // "add<Name>Button": the filled add button, in the toolbar or floating over a page.
    static QPushButton *addButton(const QString &name, const QString &text, QWidget *parent);

    QString searchText() const;
    QLineEdit *searchField() const { return m_search; }
    // A filter after the search field, `wideWidth` wide in a row (the toolbar takes it over).
    void addFilter(QWidget *filter, int wideWidth);
    void arrange();

Q_SIGNALS:
    void searchChanged();
    void addRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Item {
        QWidget *widget;
        int wideWidth;
    };

    bool m_stackWhenNarrow;
    QPushButton *m_add = nullptr;
    QLineEdit *m_search;
    QList<Item> m_filters;
};
