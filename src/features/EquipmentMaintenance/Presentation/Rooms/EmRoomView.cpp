/*
 * Shows a stand-alone detail panel, neither embedded nor closable by callback, under a caption
 * with the room's name.
 */
#include "EmRoomView.h"

#include "EmRoomDetailPanel.h"

EmRoomView::EmRoomView(const Pages::EmRoomView &page, QWidget *parent)
    : RegistryRecordView(QStringLiteral("emRoomView"), parent),
      m_panel(new EmRoomDetailPanel(page.room, false, {}))
{
    showRecord(QStringLiteral("View Room | ") + page.room.name, m_panel);
}

#include "moc_EmRoomView.cpp"
