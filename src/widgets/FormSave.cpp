#include "FormSave.h"

#include "BrandLook.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>

namespace {

// Room kept above and below what is revealed.
constexpr int revealMargin = 16;

} // namespace

FormSave::FormSave(QWidget *form, QScrollArea *scroll, Steps steps)
    : QObject(form), m_form(form), m_scroll(scroll), m_steps(std::move(steps))
{
}

QCoro::Task<> FormSave::save()
{
    // The busy overlay is the first line against a second save while one runs: it takes every press. This
    // is the second, for a press that comes round it (assistive technology presses the button itself).
    if (m_saving)
        co_return;
    if (!m_steps.check()) {
        revealFirstFailed(m_scroll);
        co_return;
    }
    QPointer<FormSave> self(this);
    m_saving = true;
    CCommon::showBusyOverlay(m_steps.busyText);
    std::optional<BaseResult> result;
    {
        // However the send ends, a throw included: the overlay would otherwise hold the window for good.
        const auto done = qScopeGuard([self] {
            CCommon::dismissBusyOverlay();
            if (self)
                self->m_saving = false;
        });
        result.emplace(co_await m_steps.send());
    }
    if (!self)
        co_return;
    if (const std::optional<QString> error = m_steps.finish(*result); self && error)
        CCNotifiers(m_form).showErrorMessage(*error);
}

void FormSave::revealFirstFailed(QScrollArea *scroll)
{
    QWidget *content = scroll->widget();
    // The texts just shown move the fields below them; place them before measuring.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget *first = nullptr;
    const QLabel *firstMessage = nullptr;
    QPoint firstAt;
    for (const QLabel *message : content->findChildren<QLabel *>()) {
        QWidget *field = BrandLook::fieldOfError(message);
        if (!field || !message->isVisibleTo(content) || !field->isVisibleTo(content))
            continue;
        const QPoint at = field->mapTo(content, QPoint(0, 0));
        if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = field;
            firstMessage = message;
            firstAt = at;
        }
    }
    if (!first)
        return;
    // The field and its message, which may lie further down (under a card's other rows); when both do not
    // fit, the field's top wins.
    const QRect message(firstMessage->mapTo(content, QPoint(0, 0)), firstMessage->size());
    scroll->ensureVisible(message.center().x(), message.bottom(), 50, revealMargin);
    scroll->ensureVisible(firstAt.x() + first->width() / 2, firstAt.y(), 50, revealMargin);
    QWidget *target = first;
    if (!(first->focusPolicy() & Qt::TabFocus)) {
        target = nullptr;
        for (QWidget *child : first->findChildren<QWidget *>()) {
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(first)) {
                target = child;
                break;
            }
        }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

#include "moc_FormSave.cpp"
