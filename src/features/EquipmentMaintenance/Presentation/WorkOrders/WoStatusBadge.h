#pragma once

#include <QLabel>

// A work order's status as stored, bold, in its status colour on a pill of that colour (faint fill,
// half-strong border), following the theme.
class WoStatusBadge : public QLabel {
    Q_OBJECT
public:
    WoStatusBadge(const QString &status, int fontSize, QWidget *parent = nullptr);
};
