/*
 * Shows one location read-only by putting a detail panel for it under a titled heading, or leaves
 * the record empty without one.
 */
#include "EmLocationView.h"

#include "EmLocationDetailPanel.h"

EmLocationView::EmLocationView(const Pages::EmLocationView &page, QWidget *parent)
    : RegistryRecordView(QStringLiteral("emLocationView"), parent)
{
    // Leaving early keeps m_panel null, so a caller of panel() has to allow for null.
    if (!page.location)
        return;
    m_panel = new EmLocationDetailPanel(*page.location, page.returnPage, false, {});
    showRecord(QStringLiteral("View Location | ") + page.location->name, m_panel);
}

#include "moc_EmLocationView.cpp"
