#pragma once

#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/OrderFulfillment/State/BuildRowEditsModel.h"
#include "features/OrderFulfillment/State/WidgetPCartBuildList.h"

#include <QCoroTask>
#include <QFrame>

#include <optional>

class TrackingField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QVBoxLayout;

// The editor of one build row, found in the holder by `uuid`: a table row under the dialog's headings
// (wide) or a card with labelled fields. Every edit goes straight into the holder; the typed texts, their
// refusals and the last check stay in the row's edit in `rows`, so an editor made again shows them. The
// typed quantity is never rewritten from the row.
class DynamicCartRowItem : public QFrame {
    Q_OBJECT
public:
    DynamicCartRowItem(QString uuid, BHGZizirProductModel line, bool wide, BuildRowEditsModel *rows,
                       QWidget *parent = nullptr);

    // The wide dialog's column headings, in the cells' widths.
    static QWidget *headings(const BHGZizirProductModel &line);
    // A row's ground, as its editor paints it: a band of the table (every other one shaded) or a card.
    static void paintGround(QPainter &painter, const QRect &rect, bool wide, int index);

    const QString &uuid() const { return m_uuid; }
    int index() const;
    void focusFirstField();
    // The tracking field shows the result of the row's last check, once a save has checked it.
    void showCheck();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BuildRowEdit &edit() { return m_rows->edit(m_uuid); }
    void showIndex();
    std::optional<BHGBuildProductOrder> row() const;
    void store(const BHGBuildProductOrder &row);
    void showRow();
    void quantityTyped(const QString &text);
    void weightTyped(const QString &text);
    // Puts the typed amount into the row's `field`, or back the value from `before` the edit when it is
    // refused; the row as edited, none when it is gone.
    std::optional<BHGBuildProductOrder> storeTyped(const BuildListRules::TypedAmount &typed,
                                                   double BHGBuildProductOrder::*field,
                                                   std::optional<double> BuildRowEdit::*before);
    // The refused numbers' reasons under the fields; the row holds its values from before the edit meanwhile.
    void showProblems();
    void numberChosen(QComboBox *list, qint64 BHGBuildProductOrder::*field);
    TrackingField *trackingField(const BHGBuildProductOrder &row);
    // Stores a tracking record applied by the row's field.
    template <typename Record> void storeTracking(Record BHGBuildProductOrder::*field, const Record &record);
    QCoro::Task<> confirmRemoval();

    QString m_uuid;
    BHGZizirProductModel m_line;
    bool m_wide;
    BuildRowEditsModel *m_rows;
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
    // Each made at its field's first refused number, in its slot under the field (under the cells in the
    // wide row).
    QLabel *m_quantityProblem = nullptr;
    QLabel *m_weightProblem = nullptr;
    QVBoxLayout *m_quantityProblemSlot = nullptr;
    QVBoxLayout *m_weightProblemSlot = nullptr;
};
