#pragma once

#include "core/models/DropdownItemModel.h"
#include "core/navigation/AppPage.h"

#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QProgressBar;

// A filter of a registry's toolbar ("<label>Filter"): a thin progress bar until its entries are there,
// then "All <label>s" ("0"), the entries and, with the create right on `addRight`'s menu, "Add New", which
// opens `addPage` and leaves the filter as it was.
class RegistryFilter : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString label; // "Location"
        QString addRight;
        AppPage addPage;
        int barWidth = 0;
    };

    explicit RegistryFilter(Setup setup, QWidget *parent = nullptr);

    // None while the entries load.
    void setEntries(const std::optional<QList<DropdownItemModel>> &entries);
    QString value() const { return m_value; }
    void setValue(const QString &value);
    // As tall as its drop-down, whether the bar or the drop-down shows.
    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(const QString &value);

private:
    void choose(int index);

    Setup m_setup;
    QString m_value = QStringLiteral("0");
    QProgressBar *m_bar;
    QComboBox *m_combo;
};
