/*
 * Wraps the shared RoomForm in a column without margins. Without a room it stops early, since
 * RoomForm would otherwise become an add form.
 */
#include "EmRoomEdit.h"

#include <QVBoxLayout>

EmRoomEdit::EmRoomEdit(const Pages::EmRoomEdit &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emRoomEditPage"));
    if (!page.room)
        return;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new RoomForm(page.returnPage, page.room, this));
}

#include "moc_EmRoomEdit.cpp"
