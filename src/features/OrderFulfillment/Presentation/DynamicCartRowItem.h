#pragma once

#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"

#include <QCoroTask>
#include <QFrame>

#include <optional>

class TrackingField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The editor of one build row, found in the holder by `uuid`: a table row under the dialog's headings
// (wide) or a card with labelled fields. Every edit goes straight into the holder; the typed quantity is
// never rewritten from the row.
class DynamicCartRowItem : public QFrame {
    Q_OBJECT
public:
    DynamicCartRowItem(QString uuid, BHGZizirProductModel line, int index, bool wide,
                       QWidget *parent = nullptr);

    // The wide dialog's column headings, in the cells' widths.
    static QWidget *headings(const BHGZizirProductModel &line);

    const QString &uuid() const { return m_uuid; }
    int index() const { return m_index; }
    void setIndex(int index);
    // The form check: the row's tracking field (passes without one) and its typed numbers.
    bool validate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<BHGBuildProductOrder> row() const;
    void store(const BHGBuildProductOrder &row);
    void showRow();
    void quantityTyped(const QString &text);
    void weightTyped(const QString &text);
    // Puts the typed amount into the row's `field`, or back the value from `before` the edit when it is
    // refused; the row as edited, none when it is gone.
    std::optional<BHGBuildProductOrder> storeTyped(const BuildListRules::TypedAmount &typed,
                                                   double BHGBuildProductOrder::*field,
                                                   std::optional<double> &before);
    // The refused numbers' reasons under the fields; the row holds its values from before the edit meanwhile.
    void showProblems();
    void numberChosen(QComboBox *list, qint64 BHGBuildProductOrder::*field);
    TrackingField *trackingField(const BHGBuildProductOrder &row);
    // Stores a tracking record applied by the row's field.
    template <typename Record> void storeTracking(Record BHGBuildProductOrder::*field, const Record &record);
    QCoro::Task<> confirmRemoval();

    QString m_uuid;
    BHGZizirProductModel m_line;
    int m_index;
    bool m_wide;
    Watch<WidgetPCartBuildList> m_holder;
    QLineEdit *_caseQtyController;
    QLineEdit *_weightLbsController = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_units = nullptr;
    QLabel *m_lbs = nullptr;
    QLabel *m_kgs = nullptr;
    QComboBox *m_box;
    QComboBox *m_pallet;
    QPushButton *m_remove;
    TrackingField *m_tracking = nullptr;
    // The row's values when the field's current edit began (until the field is left or Return is pressed).
    std::optional<double> m_quantityBefore;
    std::optional<double> m_weightBefore;
    QString m_quantityProblem;
    QString m_weightProblem;
    // Made at the first refused number, at `m_problemsAt` of `m_problemsSlot`.
    QLabel *m_problems = nullptr;
    QVBoxLayout *m_problemsSlot = nullptr;
    int m_problemsAt = 0;
};
