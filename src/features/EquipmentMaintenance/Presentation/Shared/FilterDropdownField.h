#pragma once

#include "core/models/DropdownItemModel.h"
#include "lib/state/AsyncValue.h"

#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;

// A required picker of a registry form: a thin progress bar while its entries load, "Error: " and the
// failure when they fail, else a full-width drop-down with the check's text under it. The combo box
// carries the field's object name, the message "<name>_error".
class FilterDropdownField : public QWidget {
    Q_OBJECT
public:
    explicit FilterDropdownField(const QString &objectName, QWidget *parent = nullptr);

    // The entries behind `first` (value and ID "0"), and `held` after them when none has its ID (a stored
    // record's choice that the list no longer offers); keeps `value` chosen when an entry has it, else "0".
    void setEntries(const AsyncValue<QList<DropdownItemModel>> &entries, const DropdownItemModel &first,
                    const QString &value, const std::optional<DropdownItemModel> &held = std::nullopt);
    // What stands before a failure's text; "Error: " unless set.
    void setFailurePrefix(const QString &prefix) { m_failurePrefix = prefix; }
    // Whether the drop-down is on show (not loading, not failed).
    bool showsField() const;
    void showError(const std::optional<QString> &error);

Q_SIGNALS:
    // The chosen entry's ID ("0" for one without).
    void picked(const QString &id);

private:
    QProgressBar *m_loading;
    QLabel *m_failed;
    QComboBox *m_combo;
    QLabel *m_error;
    QString m_failurePrefix = QStringLiteral("Error: ");
};
