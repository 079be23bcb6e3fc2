#pragma once

#include <QString>
#include <QStringList>

// A stored record's value for a drop-down of fixed labels: shown as the label it names whatever its
// letter case, and kept as an extra choice when it names none, so that saving does not quietly change it.
namespace StoredChoice {

// The label of `labels` that `stored` names ignoring case; `fallback` for an empty text; else `stored`.
QString shown(const QStringList &labels, const QString &stored, const QString &fallback);
// `labels`, and `shown` after them when it is none of them.
QStringList offered(const QStringList &labels, const QString &shown);

} // namespace StoredChoice
