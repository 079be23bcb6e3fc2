#pragma once

#include <QWidget>

// A registry's record on a page of its own: "Equipment Maintenance" / the page's title over the record's
// panel, which is not embedded, so its first action leads back and the bar shows no back button.
class RegistryRecordView : public QWidget {
    Q_OBJECT
public:
    explicit RegistryRecordView(const QString &objectName, QWidget *parent = nullptr);

protected:
    // Lays out the bar, `panel` and an optional bar below it (the kind's bottom navigation).
    void showRecord(const QString &title, QWidget *panel, QWidget *below = nullptr);
};
