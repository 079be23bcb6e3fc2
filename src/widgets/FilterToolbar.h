#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;

// The row above a filterable list: the search field (with a clear button while it holds text), the
// "Filters" button with the count of active filters, and "Clear all filters" while that count is above 0.
// The list screen owns the search field's text and every filter; it sets the count on each change.
class FilterToolbar : public QWidget {
    Q_OBJECT
public:
    FilterToolbar(const QString &hint, std::function<void(const QString &)> onSearchChanged,
                  std::function<void()> onOpenFilters, std::function<void()> onClearAll,
                  QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    void setActiveFilterCount(int count);

private:
    QLineEdit *m_search;
    QToolButton *m_clearSearch;
    QPushButton *m_filters;
    QLabel *m_badge;
    QToolButton *m_clearAll;
};
