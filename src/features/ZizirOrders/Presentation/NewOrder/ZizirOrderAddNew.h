#pragma once

#include "features/EquipmentMaintenance/State/EmHolidayList.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

#include <QCoroTask>
#include <QSet>
#include <QWidget>

#include <optional>

class DisplayField;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SectionHeader;
class SegmentedSelector;
class ZizirOrderAddCartList;

// The new-order page of the shell: customer or store, client, ship method and date, the cart split by
// availability, and the submission. Every value lives in the unfinished order (bhgOrderSessionProvider);
// the page shows it, forwards each choice there and keeps only which fields to check.
class ZizirOrderAddNew : public QWidget {
    Q_OBJECT
public:
    // From this body width Ship Via and Ship Date stand side by side.
    static constexpr int sideBySideWidth = 900;

    explicit ZizirOrderAddNew(QWidget *parent = nullptr);

    ZizirOrderAddCartList *cartList() const { return m_cartList; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // An info box of the customer section: its add control or its filled row, and its message.
    struct InfoBox {
        DisplayField *field;
        QPushButton *add;
        QPushButton *filled;
        QLabel *error;
    };
    // A labelled choice list with its message.
    struct ChoiceField {
        DisplayField *field;
        QComboBox *combo;
        QLabel *error;
    };

    QWidget *_buildSectionCard(const QString &title, const QString &icon, QWidget *body,
                               SectionHeader **header = nullptr);
    QWidget *_buildOrderDetailsFields();
    QWidget *_buildCustomerTypeSelector();
    QWidget *_buildShipViaDropdown();
    QWidget *_buildShipDateField();
    QWidget *_buildInfoFields();
    QPushButton *_buildAddButton(const QString &objectName, const QString &text);
    ChoiceField choiceField(const QString &objectName, const QString &label);
    InfoBox infoBox(const QString &name, const QString &label, const QString &addText, const QString &icon);

    void refresh();
    void showChoices(const ChoiceField &field, const QList<std::pair<qint64, QString>> &choices, qint64 value,
                     const std::optional<QString> &error, const QString &key);
    void showInfoBox(const InfoBox &box, const std::optional<QString> &text,
                     const std::optional<QString> &error, const QString &key);
    bool showsError(const QString &key) const;
    void touch(const QString &key);
    // Checks every field of the form and shows the messages; true when all pass.
    bool validateForm();

    QCoro::Task<> _handleValueChange(int customerTypeId);
    QCoro::Task<> _handleOrderTypeChange(int clientTypeId);
    QCoro::Task<> _selectDate();
    void searchProducts();
    void submit();
    QCoro::Task<> placeOrder(BhgOrderModel order);
    void setSubmitting(bool submitting);
    QList<QDate> holidays() const;

    Watch<BhgOrderSession> m_session;
    Watch<EmHolidayList> m_holidays;
    std::optional<BhgOrderModel> m_order; // as last shown
    QSet<QString> m_touched;
    bool m_checkAll = false;
    bool m_submitting = false;

    DisplayField *m_typeFixed;
    DisplayField *m_typeChoiceBox;
    SegmentedSelector *m_typeChoice;
    QBoxLayout *m_shipRow;
    ChoiceField m_shipVia;
    QWidget *m_shipDateColumn;
    QPushButton *m_shipDate;
    QLabel *m_shipDateHelp;
    SectionHeader *m_zizirHeader;
    SectionHeader *m_customerHeader;
    QWidget *m_storePart;
    ChoiceField m_zizir;
    DisplayField *m_storeName;
    DisplayField *m_storeAddress;
    DisplayField *m_storeContact;
    QLabel *m_storeEmail;
    QLabel *m_storePhone;
    QWidget *m_customerPart;
    ChoiceField m_clientType;
    QWidget *m_customerBoxes;
    InfoBox m_customer;
    InfoBox m_address;
    InfoBox m_contact;
    QWidget *m_saveClient;
    QCheckBox *m_saveClientSwitch;
    ZizirOrderAddCartList *m_cartList;
    QLabel *m_count;
    QPushButton *m_submit;
};
