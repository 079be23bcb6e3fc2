#pragma once

#include <QWidget>

// A form section's title: a full-width tinted band with an icon and the title in bold.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(const QString &title, const QString &icon, QWidget *parent = nullptr);
};
