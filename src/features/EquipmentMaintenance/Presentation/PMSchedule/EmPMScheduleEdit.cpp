/*
 * Fits the shared schedule form to changing a stored record. The constructor fills the form from
 * the page's schedule and puts the context card in edit mode; on save, the fields are applied over
 * that schedule and sent through the watched update provider. Both ways out go through
 * showDetails, which carries the opener's return page along.
 */
#include "EmPMScheduleEdit.h"

#include "core/CCNotifiers.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "lib/ui/ElidedLabel.h"
#include "widgets/BrandLook.h"

#include <QLabel>
#include <QPointer>

EmPMScheduleEdit::EmPMScheduleEdit(Pages::EmPMScheduleEdit page, QWidget *parent)
    : PmScheduleForm(parent), m_page(std::move(page))
{
    // The page argument has been moved from by now, so the schedule must be read from the member.
    const EmPMScheduleModel &schedule = m_page.schedule;
    m_update = ProviderContainer::current().watch(pmScheduleUpdateProvider, this);
    m_context = new ScheduleContextCard(schedule.place(), ScheduleContextCard::Mode::Edit);
    // One line beside Save, however long the title.
    auto *title = new ElidedLabel(schedule.title.isEmpty() ? QStringLiteral("PM Schedule") : schedule.title);
    title->setFont(BrandLook::textFont(14, QFont::Bold));
    BrandLook::setInk(title, BrandLook::ink(&AppColorScheme::onSurface));
    title->setObjectName(QStringLiteral("pmScheduleEditTitle"));
    // The back action shows the schedule as it was opened, so unsaved edits are dropped. Priority
    // goes through the form rules twice, once for the choices offered and once for the value
    // selected.
    build({.objectName = QStringLiteral("emPMScheduleEdit"),
           .caption = QStringLiteral("Preventive Maintenance"),
           .title = QStringLiteral("Edit Schedule"),
           .back = [this] { showDetails(m_page.schedule); },
           .context = m_context,
           .saveRowText = title,
           .saveText = QStringLiteral("Save Changes"),
           .priorities = PmScheduleFormRules::priorityChoices(schedule.priority),
           .initial = {.title = schedule.title,
                       .summary = schedule.summary,
                       .priority = PmScheduleFormRules::storedPriority(schedule.priority),
                       .duration = QString::number(schedule.estimatedDurationMinutes),
                       .recurrence = PmRecurrenceState::of(schedule),
                       .startDate = schedule.startDate,
                       .endDate = schedule.endDate,
                       .sections = schedule.sections}});
}

EmPMScheduleModel EmPMScheduleEdit::record(const PmScheduleFormRules::Fields &fields)
{
    // Starts from the stored schedule rather than an empty one, so the fields are laid over the
    // existing record.
    return PmScheduleFormRules::applied(m_page.schedule, fields);
}

QCoro::Task<BaseResult> EmPMScheduleEdit::send(EmPMScheduleModel record)
{
    co_return co_await m_update->update(std::move(record));
}

void EmPMScheduleEdit::saved(const EmPMScheduleModel &record)
{
    // Taken before navigating, since this form may be gone afterwards. The details get the record
    // just saved, not the older one in m_page.
    const QPointer<QWidget> root = window();
    showDetails(record);
    if (root)
        CCNotifiers(root).showSuccessMessage(QStringLiteral("PM Schedule updated."));
}

void EmPMScheduleEdit::showDetails(const EmPMScheduleModel &schedule)
{
    AppShell::show(AppPage::of(Pages::EmPMScheduleView{schedule, m_page.returnPage}));
}

#include "moc_EmPMScheduleEdit.cpp"
