#pragma once

#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/State/CarcassScannerNotifier.h"
#include "features/OrderFulfillment/State/CarcassSearchForm.h"

#include <QWidget>

class DraggableSheet;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ProgressRing;

// Finds carcasses in the cooler register by any of identifier, slaughter date and weight. Pushed for a
// result: "Select" on a card pops the page with that ZURivuzeModel; back pops it with none.
class CarcassSearchPage : public QWidget {
    Q_OBJECT
public:
    explicit CarcassSearchPage(const Pages::CarcassSearchPage &page, QWidget *parent = nullptr);

    bool _hasAnyInput() const;
    void _search();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CarcassSearchForm form() const;
    void showForm();
    void pickDate();
    void _collapseSheet();

    Pages::CarcassSearchPage m_page;
    Watch<CarcassScannerNotifier> m_state;
    QString m_slaughterDate;
    QLineEdit *m_identifier;
    QLineEdit *m_weight;
    QLabel *m_weightSuffix;
    QPushButton *m_date;
    QLabel *m_dateText;
    QToolButton *m_clearDate;
    QPushButton *m_searchButton;
    ProgressRing *m_searching;
    QLabel *m_hint;
    DraggableSheet *m_sheet;
};
