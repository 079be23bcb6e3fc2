/*
 * Matches a stored text to a list of labels regardless of case, and keeps a text outside the list
 * available as a choice.
 */
#include "StoredChoice.h"

namespace StoredChoice {

QString shown(const QStringList &labels, const QString &stored, const QString &fallback)
{
    if (stored.isEmpty())
        return fallback;
    for (const QString &label : labels)
        if (label.compare(stored, Qt::CaseInsensitive) == 0)
            return label;
    // An unknown text is shown as stored, not replaced by the fallback.
    return stored;
}

QStringList offered(const QStringList &labels, const QString &shown)
{
    QStringList choices = labels;
    // This comparison minds case, so pass the result of shown(): a raw "high" beside the label
    // "High" would be added as a second choice.
    if (!choices.contains(shown))
        choices << shown;
    return choices;
}

} // namespace StoredChoice
