#include "EmRoomView.h"

#include "EmRoomDetailPanel.h"
#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

EmRoomView::EmRoomView(const Pages::EmRoomView &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emRoomView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *noLeading = new QWidget(this);
    noLeading->setFixedWidth(8);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("View Room | ") + page.room.name, noLeading, {},
                                        nullptr, this));
    m_panel = new EmRoomDetailPanel(page.room, false, {}, this);
    column->addWidget(m_panel, 1);
}

#include "moc_EmRoomView.cpp"
