/*
 * Connects a carcass value to its tracking dialog. Opening the dialog derives an editable copy
 * from the current value, the dialog content changes that copy, and the two apply callbacks check
 * it and turn it back into a value.
 */
#include "BHGCarcassWidget.h"

#include "CarcassDialogContent.h"

#include <QVBoxLayout>

BHGCarcassWidget::BHGCarcassWidget(BHGCarcassModel initial, QString carcassType, Changed onChanged,
                                   QWidget *parent)
    : TrackingFieldOf(std::move(initial), std::move(onChanged),
                      {QStringLiteral("carcassInfo"), QStringLiteral("Carcass Info"), QStringLiteral("pets"),
                       QStringLiteral("Carcass info is required")},
                      parent),
      m_carcassType(std::move(carcassType))
{
    // Virtual calls reach this class's overrides from here on, not while the base is being
    // constructed.
    showValue();
}

bool BHGCarcassWidget::isComplete() const
{
    return currentValue().hasValidData();
}

QString BHGCarcassWidget::valueText() const
{
    return currentValue().displayText();
}

QString BHGCarcassWidget::boxIcon() const
{
    return QStringLiteral("pets");
}

void BHGCarcassWidget::fillDialog(TrackingDialog &dialog)
{
    auto *content = new CarcassDialogContent(CarcassDialogRules::showDialog(currentValue(), m_carcassType),
                                             currentValue(), dialog.content());
    dialog.contentLayout()->addWidget(content);
    connect(content, &CarcassDialogContent::changed, &dialog, &TrackingDialog::changed);
    // Both callbacks ask `content` for its copy when they run, so they see the latest edits; they
    // must not outlive that widget.
    setApply(
        dialog, [content] { return CarcassDialogRules::validateAndSave(content->copy()); },
        [content] { return CarcassDialogRules::appliedValue(content->copy()); });
}

#include "moc_BHGCarcassWidget.cpp"
