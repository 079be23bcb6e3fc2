#pragma once

#include "widgets/FormTextField.h"

#include <QCoroTask>
#include <QDialog>
#include <QList>

#include <functional>

// One sheet of OrderInfoForms: a bold title, outlined fields checked only on "Save", and "Save".
class OrderInfoSheet : public QDialog {
    Q_OBJECT
public:
    struct Field {
        const char *objectName;
        const char *icon;
        const char *label;
        QString text;
        FormTextField::Check check; // none: optional
        Qt::InputMethodHints keyboard = Qt::ImhNone;
    };
    // Gets the fields' texts in order; false when there was no order to write to.
    using Save = std::function<bool(const QStringList &texts)>;

    OrderInfoSheet(QWidget *context, const QString &objectName, const QString &title,
                   const QList<Field> &fields, Save save);

    // Opens the sheet and returns once it is closed.
    static QCoro::Task<> run(OrderInfoSheet *sheet);

private:
    void trySave();

    QList<FormTextField *> m_fields;
    Save m_save;
};
