#include "EmLocationView.h"

#include "EmLocationDetailPanel.h"
#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

EmLocationView::EmLocationView(const Pages::EmLocationView &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emLocationView"));
    if (!page.location)
        return;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *noLeading = new QWidget(this);
    noLeading->setFixedWidth(8);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("View Location | ") + page.location->name, noLeading,
                                        {}, nullptr, this));
    m_panel = new EmLocationDetailPanel(*page.location, page.returnPage, false, {}, this);
    column->addWidget(m_panel, 1);
}

#include "moc_EmLocationView.cpp"
