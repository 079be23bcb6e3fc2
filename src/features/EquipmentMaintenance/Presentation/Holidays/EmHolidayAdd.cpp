/*
 * Lays out the form for a new holiday and stores it through the shared holiday list. The
 * constructor builds the name, date and notes inputs above a strip with the save button, which
 * stays in view while the form scrolls. Saving is a coroutine: it checks the name, covers the
 * screen with a busy overlay, waits for the list's answer, and then either moves on to the return
 * page or shows the error with the form left as it was. The page may be destroyed during that
 * wait, which decides the order of the steps in save().
 */
#include "EmHolidayAdd.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EmHolidayFormRules.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/State/EmHolidayList.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/WholeLines.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextField.h"
#include "widgets/SectionHeader.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The colour is given as a member of the colour scheme and not as a fixed QColor, so callers name
// a role and leave its actual value to the scheme.
QLabel *holidayIcon(const QString &icon, QColor AppColorScheme::*role, int size)
{
    auto *label = new QLabel;
    BrandLook::setGlyph(label, icon, size, BrandLook::ink(role));
    return label;
}

QLabel *caption(const QString &text)
{
    return BrandLook::label(text, BrandLook::textFont(12, QFont::DemiBold),
                            &AppColorScheme::onSurfaceVariant);
}

} // namespace

// `m_returnTo` is settled here once: the page the caller named or, if none was given, the holiday
// management page. showReturnPage() uses it after a successful save.
EmHolidayAdd::EmHolidayAdd(const Pages::EmHolidayAdd &page, QWidget *parent)
    : QWidget(parent), m_returnTo(page.returnPage.value_or(AppPage::of<Pages::EmHolidayManage>())),
      m_date(new FormDateField(QStringLiteral("holidayDateField"), QStringLiteral("Holiday Date *"),
                               {.icon = QStringLiteral("calendar_today"),
                                .pickIcon = QStringLiteral("edit_calendar"),
                                .captionSize = 12,
                                .textName = QStringLiteral("holidayDateText"),
                                .dateText = &EmHolidayFormRules::dateText}))
{
    setObjectName(QStringLiteral("emHolidayAdd"));

    auto *back = AppBarSubPage::backButton(QStringLiteral("holidayAddBackButton"),
                                           [] { AppShell::show(AppPage::of<Pages::EmHolidayManage>()); });

    m_name = new FormTextField(QStringLiteral("holidayNameField"), QStringLiteral("label_outline"),
                               QStringLiteral("Holiday Name *"), &EmHolidayFormRules::nameError);
    m_name->lineEdit()->setPlaceholderText(QStringLiteral("e.g. Christmas Day"));

    m_notes = new QPlainTextEdit;
    m_notes->setObjectName(QStringLiteral("holidayNotesField"));
    // Without this the Tab key would type a tab into the notes, and keyboard users could not move
    // on to the next control.
    m_notes->setTabChangesFocus(true);
    m_notes->setFixedHeight(BrandLook::fieldHeight(m_notes, 3));
    WholeLines::keep(m_notes);
    auto *notesCaption = new QHBoxLayout;
    notesCaption->setSpacing(6);
    notesCaption->addWidget(holidayIcon(QStringLiteral("notes"), &AppColorScheme::onSurfaceVariant, 18));
    notesCaption->addWidget(caption(QStringLiteral("Notes (optional)")), 1);

    auto *card = new QWidget;
    card->setProperty("role", "card");
    auto *form = new QVBoxLayout(card);
    form->setContentsMargins(0, 0, 0, 16);
    form->setSpacing(14);
    form->addWidget(new SectionHeader(QStringLiteral("Holiday Details"), QStringLiteral("beach_access")));
    auto *fields = new QVBoxLayout;
    fields->setContentsMargins(16, 0, 16, 0);
    fields->setSpacing(14);
    fields->addWidget(m_name);
    // Starts at today's date, at midnight, so the form can be saved without touching the date
    // field.
    m_date->setDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    fields->addWidget(m_date);
    auto *notes = new QVBoxLayout;
    notes->setSpacing(4);
    notes->addLayout(notesCaption);
    notes->addWidget(m_notes);
    fields->addLayout(notes);
    form->addLayout(fields);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(card);
    // Takes up the spare height, so the card keeps its natural size at the top when the form is
    // shorter than the view.
    column->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    auto *saveButton = new QPushButton(QStringLiteral("Save Holiday"));
    saveButton->setObjectName(QStringLiteral("saveHolidayButton"));
    saveButton->setProperty("role", "filled");
    BrandLook::setIcon(saveButton, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    saveButton->setMinimumSize(150, 44);
    // save() returns a task that nothing here waits for, so it is handed to Zone::spawn() and the
    // click handler returns at once.
    connect(saveButton, &QPushButton::clicked, this, [this] { Zone::spawn(save()); });
    auto *strip = new QWidget;
    // At least the bar's height, and taller when the note wraps onto a third line beside the button.
    strip->setMinimumHeight(64);
    MessageBarHost::markBottomBar(strip);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(16, 10, 16, 10);
    auto *note = BrandLook::label(QStringLiteral("Holiday will block work order generation on this date."),
                                  BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant);
    note->setObjectName(QStringLiteral("holidayBlockNote"));
    note->setWordWrap(true);
    stripRow->addWidget(note, 1);
    stripRow->addWidget(saveButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        new AppBarSubPage(QStringLiteral("Equipment Maintenance"), QStringLiteral("Add Holiday"), back));
    // The only part with a stretch factor: it takes the remaining height, while the app bar, the
    // strip and the bottom bar keep theirs.
    layout->addWidget(scroll, 1);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(strip);
    layout->addWidget(new EMBottomNavbar);
}

QDate EmHolidayAdd::date() const
{
    // When the field holds no date this gives an invalid QDate, not today's.
    return m_date->date().value_or(QDateTime()).date();
}

QCoro::Task<> EmHolidayAdd::save()
{
    // Checked before the overlay goes up, so this early return has nothing to take down. Only the
    // name is validated here.
    if (!m_name->validate())
        co_return;
    // Tells after the wait whether the page still exists; `this` alone could not show that it had
    // been deleted.
    QPointer<EmHolidayAdd> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Saving..."));
    EmHolidayList &list = ProviderContainer::current().read(emHolidayListProvider);
    // The inputs are read before the coroutine suspends, so what is stored is what the form held
    // when the button was pressed.
    EmHolidayList::Fields holiday = EmHolidayFormRules::fields(m_name->text(), date(), m_notes->toPlainText(),
                                                               CCommon::currentUserFullName());
    const BaseResult result = co_await list.addHoliday(std::move(holiday));
    // Comes before the check on `self`, because the overlay has to go even when the page no longer
    // exists.
    CCommon::dismissBusyOverlay();
    // From here on members are used again, so the coroutine ends if the page was destroyed during
    // the wait.
    if (!self)
        co_return;
    // A status of 1 means the holiday was stored. Any other value keeps the form open with its
    // entries and shows the message that came with the result.
    if (result.Status == 1)
        showReturnPage();
    else
        CCNotifiers(this).showErrorMessage(result.Message);
}

void EmHolidayAdd::showReturnPage() const
{
    AppShell::show(m_returnTo);
}

#include "moc_EmHolidayAdd.cpp"
