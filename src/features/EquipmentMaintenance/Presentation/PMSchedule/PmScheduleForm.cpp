/*
 * Builds the frame shared by the schedule forms and runs their save. The recurrence, dates and
 * sections are kept in members that their cards write to through callbacks, while the title,
 * summary, priority and duration are read from their widgets when fields() is called. A click on
 * Save goes through FormSave: validate checks the input, the subclass turns the fields into a
 * record and sends it, and the result either gives a message or leads to saved(). A subclass must
 * call build before anything else is used, since the constructor makes no widgets.
 */
#include "PmScheduleForm.h"

#include "PmRecurrenceCard.h"
#include "PmSectionBuilderCard.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FormDateField.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ScheduleContextCard.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"
#include "widgets/ToggleSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace PmScheduleFormRules;

namespace {

constexpr int formWidth = 800;
const QString summaryRequired = QStringLiteral("Summary is required");

QLabel *formCaption(const QString &text)
{
    return BrandLook::label(text, BrandLook::textFont(13, QFont::DemiBold),
                            &AppColorScheme::onSurfaceVariant);
}

} // namespace

PmScheduleForm::PmScheduleForm(QWidget *parent) : QWidget(parent) {}

// To be called once, as a widget takes only one layout of its own. The setup's context must not be
// null, because fields() asks it for the chosen place.
void PmScheduleForm::build(Setup setup)
{
    // Moved into the member first: the cards built below and the back button's handler read
    // m_setup, not the argument.
    m_setup = std::move(setup);
    setObjectName(m_setup.objectName);
    const Fields &initial = m_setup.initial;
    // Working copies, set before the cards are built because the cards take their first values
    // from them.
    m_recurrence = initial.recurrence;
    m_startDate = initial.startDate;
    m_endDate = initial.endDate;
    m_hasEndDate = initial.endDate.has_value();
    m_sections = initial.sections;

    auto *content = new QWidget;
    content->setMaximumWidth(formWidth);
    auto *column = new QVBoxLayout(content);
    // Narrow sides, so that the procedure's tiles fit a phone's width.
    column->setContentsMargins(8, 16, 8, 16);
    column->setSpacing(16);
    column->addWidget(m_setup.context);
    column->addWidget(_buildInfoCard());
    // The card reports the whole state on each accepted edit, so the copy here is replaced and
    // never merged.
    m_recurrenceCard =
        new PmRecurrenceCard(m_recurrence, [this](const PmRecurrenceState &state) { m_recurrence = state; });
    column->addWidget(m_recurrenceCard);
    column->addWidget(_buildDatesCard());
    column->addWidget(new PmSectionBuilderCard(
        m_sections, [this](const QList<EmPMSectionModel> &sections) { m_sections = sections; }));
    column->addStretch();
    auto *centre = new QWidget;
    auto *centreRow = new QHBoxLayout(centre);
    centreRow->setContentsMargins(0, 0, 0, 0);
    centreRow->addStretch(1);
    // The stretch of 1000 against 1 gives the content nearly all of a narrow window. Once it
    // reaches its maximum of 800 the sides share the rest: a window with 1200 to fill leaves about
    // 200 on each side.
    centreRow->addWidget(content, 1000);
    centreRow->addStretch(1);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("pmScheduleFormScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(centre);

    auto *save = new QPushButton(m_setup.saveText);
    save->setObjectName(QStringLiteral("savePmScheduleButton"));
    save->setProperty("role", "filled");
    save->setMinimumHeight(44);
    BrandLook::setIcon(save, QStringLiteral("save"), BrandLook::ink(&AppColorScheme::onPrimary));
    // The record is built once, when sending starts, and kept in m_sent, so saved() gets what was
    // sent even if a field has changed by the time the reply comes.
    m_save = new FormSave(this, m_scroll,
                          {.check = [this] { return validate(); },
                           .send =
                               [this] {
                                   m_sent = record(fields());
                                   return send(m_sent);
                               },
                           .finish = [this](const BaseResult &result) -> std::optional<QString> {
                               // A returned text means the save was refused and is the message to
                               // show; std::nullopt means it went through. Only a Status of 1
                               // counts as success.
                               if (result.Status != 1)
                                   return result.Message;
                               // A copy: showing the next page may delete the form.
                               saved(EmPMScheduleModel(m_sent));
                               return std::nullopt;
                           }});
    // With m_save as the context, the connection ends when m_save is deleted, so the handler can't
    // run on a dead object.
    connect(save, &QPushButton::clicked, m_save, [this] { Zone::spawn(m_save->save()); });
    auto *saveRow = new QWidget;
    saveRow->setObjectName(QStringLiteral("pmScheduleSaveRow"));
    auto *saveLayout = new QHBoxLayout(saveRow);
    saveLayout->setContentsMargins(16, 8, 16, 8);
    saveLayout->addWidget(m_setup.saveRowText, 1);
    saveLayout->addWidget(save);
    MessageBarHost::markBottomBar(saveRow);

    m_appBar = new AppBarSubPage(
        m_setup.caption, m_setup.title,
        AppBarSubPage::backButton(QStringLiteral("pmScheduleFormBackButton"), [this] { m_setup.back(); }));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(BrandLook::divider(this));
    layout->addWidget(saveRow);
    layout->addWidget(new EMBottomNavbar);
}

QWidget *PmScheduleForm::_buildInfoCard()
{
    const Fields &initial = m_setup.initial;
    auto *card = new EmSectionCard(QStringLiteral("info"), QStringLiteral("Schedule Info"));
    _titleCtrl = new FormTextField(
        QStringLiteral("titleField"), QStringLiteral("title"), QStringLiteral("Title *"),
        [](const QString &text) { return requiredError(text, QStringLiteral("Title is required")); });
    _titleCtrl->setText(initial.title);
    _summaryCtrl = new FormTextArea(QStringLiteral("summaryField"), QStringLiteral("description"),
                                    QStringLiteral("Maintenance Summary *"), 4);
    _summaryCtrl->setText(initial.summary);
    m_summaryError = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::error);
    m_summaryError->setObjectName(QStringLiteral("summaryField_error"));
    m_summaryError->hide();
    // Typing updates a message that is already up but never raises the first one; that is left to
    // validate. isVisibleTo asks whether the label itself is hidden within the form, so it holds
    // even while the form is not on screen.
    connect(_summaryCtrl->textEdit(), &QPlainTextEdit::textChanged, this, [this] {
        if (m_summaryError->isVisibleTo(this))
            BrandLook::showFieldError(_summaryCtrl, m_summaryError,
                                      requiredError(_summaryCtrl->text(), summaryRequired));
    });

    m_priority = new QComboBox;
    m_priority->setObjectName(QStringLiteral("priorityCombo"));
    m_priority->setMinimumHeight(44);
    m_priority->addItems(m_setup.priorities);
    // indexOf gives -1 for a priority that is not in the list, and the first entry is chosen then,
    // so the box doesn't start without a choice.
    m_priority->setCurrentIndex(std::max<qsizetype>(0, m_setup.priorities.indexOf(initial.priority)));
    QWidget *priority = BrandLook::labelled(formCaption(QStringLiteral("Priority")), m_priority);

    // durationError is handed over as the field's check, which validate() runs through the field.
    _durationCtrl = new FormTextField(QStringLiteral("durationField"), QStringLiteral("timer"),
                                      QStringLiteral("Estimated Duration (minutes)"), durationError);
    _durationCtrl->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _durationCtrl->setText(initial.duration);

    card->body()->addWidget(_titleCtrl);
    card->body()->addWidget(_summaryCtrl);
    card->body()->addWidget(m_summaryError);
    card->body()->addWidget(priority);
    card->body()->addWidget(_durationCtrl);
    return card;
}

QWidget *PmScheduleForm::_buildDatesCard()
{
    auto *card = new EmSectionCard(QStringLiteral("event"), QStringLiteral("Schedule Dates"));
    m_startField = new FormDateField(QStringLiteral("startDateField"), QStringLiteral("Start Date *"),
                                     QStringLiteral("play_circle_outline"));
    m_startField->setDate(m_startDate);
    connect(m_startField, &FormDateField::picked, this,
            [this](const QDateTime &date) { m_startDate = date; });
    card->body()->addWidget(m_startField);
    m_endSwitch = new ToggleSwitch(QStringLiteral("Set End Date"));
    m_endSwitch->setObjectName(QStringLiteral("endDateSwitch"));
    // Connected before setChecked below, so the handler may run during the build. By then
    // m_endField exists, which setEndDateOn needs.
    connect(m_endSwitch, &QCheckBox::toggled, this, [this](bool on) { setEndDateOn(on); });
    card->body()->addWidget(m_endSwitch);
    m_endField = new FormDateField(QStringLiteral("endDateField"), QStringLiteral("End Date"),
                                   QStringLiteral("stop_circle"));
    connect(m_endField, &FormDateField::picked, this, [this](const QDateTime &date) { m_endDate = date; });
    card->body()->addWidget(m_endField);
    m_endSwitch->setChecked(m_hasEndDate);
    // Needed besides setChecked: a switch that starts off doesn't change, so toggled isn't emitted
    // and the end field would stay visible. When the switch was turned on above, this second call
    // changes nothing.
    setEndDateOn(m_hasEndDate);
    return card;
}

// Keeps the flag, the date and the field together. Switching off leaves m_endDate as it is, so
// switching on again brings back the date picked before.
void PmScheduleForm::setEndDateOn(bool on)
{
    m_hasEndDate = on;
    // The default is worked out from the start date only while there is no end date yet; a later
    // change of the start doesn't move it.
    if (on && !m_endDate)
        m_endDate = defaultEndDate(m_startDate);
    m_endField->setDate(m_endDate);
    m_endField->setVisible(on);
}

PmScheduleFormRules::Fields PmScheduleForm::fields() const
{
    // Text goes out as typed, without trimming or parsing. The end date is passed on only while
    // its switch is on, since m_endDate may still hold one after it was switched off.
    return Fields{.title = _titleCtrl->text(),
                  .summary = _summaryCtrl->text(),
                  .priority = m_priority->currentText(),
                  .duration = _durationCtrl->text(),
                  .recurrence = m_recurrence,
                  .startDate = m_startDate,
                  .endDate = m_hasEndDate ? m_endDate : std::nullopt,
                  .sections = m_sections,
                  .place = m_setup.context->chosen()};
}

// Each check stands to the left of && so that it runs even after an earlier one failed, and all
// messages show at once. With the title and the summary both empty, the title's check gives false,
// the summary's message is still shown, and the result stays false.
bool PmScheduleForm::validate()
{
    bool valid = _titleCtrl->validate();
    const std::optional<QString> summary = requiredError(_summaryCtrl->text(), summaryRequired);
    BrandLook::showFieldError(_summaryCtrl, m_summaryError, summary);
    valid = !summary && valid;
    valid = m_recurrenceCard->validate() && valid;
    valid = _durationCtrl->validate() && valid;
    // The subclass has its say last; without an override this is true and changes nothing.
    valid = validateContext() && valid;
    return valid;
}

#include "moc_PmScheduleForm.cpp"
