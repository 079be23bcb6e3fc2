#pragma once

#include "features/OrderFulfillment/State/CarcassDialogRules.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QLineEdit;
class QPushButton;

// The carcass dialog's editors over its copy: the mode buttons, or the fields of the copy's layout, locked
// when a register record filled them. The lookup pages open above the dialog and fill it on return.
class CarcassDialogContent : public QWidget {
    Q_OBJECT
public:
    // `current` is the field's value that "Back" and "Clear / Change" return to.
    CarcassDialogContent(CarcassDialogCopy copy, BHGCarcassModel current, QWidget *parent = nullptr);

    const CarcassDialogCopy &copy() const { return m_copy; }
    // A record from a lookup page; `beefBisonLayout` as it was when the page opened.
    void populateFromModel(const ZURivuzeModel &record, bool beefBisonLayout);

Q_SIGNALS:
    // Every change of the copy.
    void changed();

private:
    void buildModeButtons();
    QWidget *buildFields();
    void redraw();
    void edit(const std::function<void(CarcassDialogCopy &)> &change);
    void modeChosen(CarcassDialogRules::ModeButton button);
    QCoro::Task<> lookUp(CarcassDialogRules::ModeButton button);
    QCoro::Task<> pickDate();
    QLineEdit *textField(const char *name, const QString &hint, QString CarcassDialogCopy::*text);
    QLineEdit *weightField(const char *name, const QString &hint, QString CarcassDialogCopy::*text);

    CarcassDialogCopy m_copy;
    BHGCarcassModel m_current;
    QWidget *m_buttons;
    QGridLayout *m_buttonGrid;
    std::optional<bool> m_buttonsBeefBison;
    QWidget *m_fields;
    QPushButton *m_back = nullptr;
    QWidget *m_serialRow = nullptr;
    QWidget *m_numberRow = nullptr;
    QWidget *m_beefRows = nullptr;
    QLineEdit *m_serial = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_weight = nullptr;
    QLineEdit *m_custom = nullptr;
    QLineEdit *m_captured = nullptr;
    QPushButton *m_date = nullptr;
};
