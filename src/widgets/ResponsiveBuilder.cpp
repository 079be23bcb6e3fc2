/*
 * Resize and show events both run rebuild(), which maps the current width to a size class and
 * returns early while that class is already built. Otherwise the form moves out, the old frame is
 * deleted, the builder makes another and frameChanged goes out last.
 */
#include "ResponsiveBuilder.h"

#include <QApplication>
#include <QResizeEvent>
#include <QVBoxLayout>

ResponsiveBuilder::ResponsiveBuilder(QWidget *form, FrameBuilder frameBuilder, QWidget *parent)
    : QWidget(parent), m_form(form), m_frameBuilder(std::move(frameBuilder))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Owned here until the first frame takes it.
    m_form->setParent(this);
    m_form->hide();
}

void ResponsiveBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuild();
}

void ResponsiveBuilder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    rebuild();
}

void ResponsiveBuilder::rebuild()
{
    const ScreenSize size = screenSizeOf(width());
    if (m_shown == size)
        return;
    // Reparenting can take the focus away, so a focused child of the form is remembered and
    // refocused once the new frame is shown.
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused && !m_form->isAncestorOf(focused))
        focused = nullptr;
    // The form leaves the old frame before that frame goes.
    m_form->setParent(this);
    // Null on the first build, where delete does nothing.
    delete m_frame;
    m_shown = size;
    m_frame = m_frameBuilder(size, m_form);
    layout()->addWidget(m_frame);
    m_form->show();
    m_frame->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    Q_EMIT frameChanged(size);
}

#include "moc_ResponsiveBuilder.cpp"
