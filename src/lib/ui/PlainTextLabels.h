#pragma once

#include <QObject>

// Every label shows its text as plain text unless it was made rich on purpose (Qt::RichText, with the
// data in it escaped): names, descriptions and messages from the server or the user are never read as
// markup, whatever they look like. Tooltips are labels too. Installed once on the application, so every
// label obeys it.
class PlainTextLabels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
