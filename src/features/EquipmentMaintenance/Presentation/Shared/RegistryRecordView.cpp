/*
 * Builds a record's page in two steps: the constructor sets the object name, then a subclass calls
 * showRecord to stack bar and panel.
 */
#include "RegistryRecordView.h"

#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

RegistryRecordView::RegistryRecordView(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
}

void RegistryRecordView::showRecord(const QString &title, QWidget *panel, QWidget *below)
{
    // Call this once, as a widget keeps the layout it has.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"), title,
                                        AppBarSubPage::withoutBack(), {}, nullptr, this));
    column->addWidget(panel, 1);
    if (below)
        column->addWidget(below);
}

#include "moc_RegistryRecordView.cpp"
