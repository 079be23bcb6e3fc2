/*
 * Shows a tracking value that is either a date or a serial/lot number, and fills the dialog that
 * edits it. The editors write into a shared `Draft` made from the field's value, then call
 * `redraw`, which shows the parts that suit the draft and tells the dialog of the change. Typing
 * leaves the field's own value alone: two callbacks given to `setApply` read the draft, one for
 * its failures and one for the value to apply. The date arrives later, from a coroutine that waits
 * for the calendar.
 */
#include "NonBHGTrackingField.h"

#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/State/NonBHGTrackingRules.h"
#include "lib/state/ProviderContainer.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/SegmentedSelector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using NonBHGTrackingRules::Draft;

namespace {

// A caption over its editor, both in `column`.
void addCaptioned(QVBoxLayout *column, const QString &caption, QWidget *editor)
{
    column->addWidget(BrandLook::label(caption, BrandLook::textFont(12, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant));
    column->addWidget(editor);
}

// Gives the new part's layout back through `column`. The part has no parent until the caller adds
// it to a layout, and it groups a caption with its editor so that both are shown or hidden
// together.
QWidget *trackingPart(QVBoxLayout *&column)
{
    auto *part = new QWidget;
    column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    return part;
}

QLineEdit *trackingLine(const char *name, const QString &hint, const QString &text)
{
    auto *line = new QLineEdit(text);
    line->setObjectName(QLatin1String(name));
    line->setPlaceholderText(hint);
    return line;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could end during the wait.
QCoro::Task<> pickTrackingDate(QPointer<TrackingDialog> dialog, std::shared_ptr<Draft> draft,
                               std::function<void()> redraw)
{
    const QDate set = QDate::fromString(draft->date, QStringLiteral("yyyy-MM-dd"));
    // An empty or unreadable date opens the calendar on today, as told by the run clock.
    const QDate initial = set.isValid() ? set : ProviderContainer::current().read(runClockProvider).today();
    QCoro::Task<std::optional<QDate>> picking = CalendarDialog::pick(
        dialog, initial, NonBHGTrackingRules::firstDate(), NonBHGTrackingRules::lastDate());
    const std::optional<QDate> picked = co_await std::move(picking);
    // The dialog may have been destroyed during the wait, which makes the guarded pointer null.
    // The test must come before `redraw`, which uses the dialog's widgets through plain pointers.
    // A calendar closed without a choice leaves the date as it was.
    if (dialog && picked) {
        draft->date = NonBHGTrackingRules::dateText(*picked);
        redraw();
    }
}

} // namespace

NonBHGTrackingField::NonBHGTrackingField(const NonBHGTrackingModel &value, Changed onChanged,
                                         const QString &name, const QString &title, const QString &titleIcon,
                                         bool scanButtons, QWidget *parent)
    : TrackingFieldOf(value, std::move(onChanged),
                      {.name = name,
                       .title = title,
                       .titleIcon = titleIcon,
                       .formMessage = QStringLiteral("Tracking info is required")},
                      parent),
      m_scanButtons(scanButtons)
{
    // Called from this constructor's body because virtual calls made while a base constructor runs
    // do not reach the overrides below.
    showValue();
}

bool NonBHGTrackingField::isComplete() const
{
    return currentValue().hasValidData();
}

QString NonBHGTrackingField::valueText() const
{
    return currentValue().displayText();
}

QString NonBHGTrackingField::boxIcon() const
{
    // A selection other than serial/lot gets the calendar icon.
    return currentValue().selectionType == NonBHGTrackingRules::bySerialLot
               ? QStringLiteral("sell")
               : QStringLiteral("calendar_today");
}

void NonBHGTrackingField::fillDialog(TrackingDialog &dialog)
{
    // Shared, because the handlers below and the calendar coroutine use it after this method has
    // returned.
    const auto draft = std::make_shared<Draft>(Draft::of(currentValue()));
    QVBoxLayout *content = dialog.contentLayout();
    content->setSpacing(10);

    auto *toggle =
        new SegmentedSelector({{QStringLiteral("trackingByDate"), QStringLiteral("calendar_today"),
                                QStringLiteral("Date"), NonBHGTrackingRules::byDate},
                               {QStringLiteral("trackingBySerialLot"), QStringLiteral("sell"),
                                QStringLiteral("Serial / Lot #"), NonBHGTrackingRules::bySerialLot}});
    toggle->setValue(draft->selection);
    // A layout asks the toggle's own row, not its height for a width, and would give it none; the two
    // segments always fit side by side in the dialog.
    toggle->setMinimumHeight(toggle->heightForWidth(QWIDGETSIZE_MAX));
    content->addWidget(toggle);

    QVBoxLayout *dateColumn = nullptr;
    QWidget *datePart = trackingPart(dateColumn);
    auto *dateType = new QComboBox;
    dateType->setObjectName(QStringLiteral("trackingDateType"));
    for (const NonBHGTrackingRules::DateTypeChoice &choice :
         NonBHGTrackingRules::dateTypeChoices(draft->dateType))
        dateType->addItem(choice.label, choice.code);
    // Set before the signal is connected further down, so filling the list does not count as a
    // change by the user.
    dateType->setCurrentIndex(dateType->findData(draft->dateType));
    addCaptioned(dateColumn, QStringLiteral("Date Type"), dateType);
    QVBoxLayout *descriptionColumn = nullptr;
    QWidget *descriptionPart = trackingPart(descriptionColumn);
    QLineEdit *description =
        trackingLine("trackingDescription", QStringLiteral("Enter date description"), draft->description);
    addCaptioned(descriptionColumn, QStringLiteral("Description"), description);
    // The description and the date button lie inside the date part, so hiding that part hides them
    // too, whatever their own visibility says.
    dateColumn->addWidget(descriptionPart);
    QVBoxLayout *pickColumn = nullptr;
    QWidget *pickPart = trackingPart(pickColumn);
    auto *dateButton = new QPushButton;
    dateButton->setObjectName(QStringLiteral("trackingDateButton"));
    dateButton->setProperty("role", "outlined");
    BrandLook::setIcon(dateButton, QStringLiteral("calendar_today"),
                       BrandLook::ink(&AppColorScheme::primary));
    addCaptioned(pickColumn, QStringLiteral("Date"), dateButton);
    dateColumn->addWidget(pickPart);
    content->addWidget(datePart);

    QVBoxLayout *serialColumn = nullptr;
    QWidget *serialPart = trackingPart(serialColumn);
    QLineEdit *serialLot =
        trackingLine("trackingSerialLot", QStringLiteral("Enter serial or lot #"), draft->serialLot);
    // Either the bare line or, with scan buttons, a row that holds it; the caption below goes over
    // whichever it is. The text is read from `serialLot` in both cases.
    QWidget *serialEditor = serialLot;
    if (m_scanButtons) {
        // Shown and pressable, they read nothing yet.
        serialEditor = new QWidget;
        auto *line = new QHBoxLayout(serialEditor);
        line->setContentsMargins(0, 0, 0, 0);
        // The stretch gives the line the spare width, while the buttons keep their own.
        line->addWidget(serialLot, 1);
        const std::tuple<const char *, const char *, const char *> scans[] = {
            {"trackingBarcode", "Barcode", "qr_code_scanner"}, {"trackingOcr", "OCR", "document_scanner"}};
        for (const auto &[objectName, text, icon] : scans) {
            auto *scan = new QPushButton(QLatin1String(text));
            scan->setObjectName(QLatin1String(objectName));
            scan->setProperty("role", "outlined");
            BrandLook::setIcon(scan, QLatin1String(icon), BrandLook::ink(&AppColorScheme::primary));
            line->addWidget(scan);
        }
    }
    addCaptioned(serialColumn, QStringLiteral("Serial / Lot #"), serialEditor);
    content->addWidget(serialPart);

    // The content follows the selection and the date type; the entries of the other kind stay.
    QPointer<TrackingDialog> shown(&dialog);
    // The parts are held by plain pointers, so this may run only while the dialog lives. The
    // connections below have the dialog as context and end with it, and the coroutine tests for it
    // first.
    const auto redraw = [shown, draft, datePart, descriptionPart, pickPart, dateButton, serialPart] {
        const bool byDate = draft->selection == NonBHGTrackingRules::byDate;
        datePart->setVisible(byDate);
        serialPart->setVisible(!byDate);
        // The other date type shows the description alone, the no-date type shows neither editor,
        // and the remaining types show the date button.
        descriptionPart->setVisible(draft->dateType == NonBHGTrackingModel::otherDate);
        pickPart->setVisible(draft->dateType != NonBHGTrackingModel::noDate &&
                             draft->dateType != NonBHGTrackingModel::otherDate);
        dateButton->setText(draft->date.isEmpty() ? QStringLiteral("Select Date") : draft->date);
        shown->changed();
    };
    // Run once by hand so that the parts and the button's text suit the draft before the first
    // edit.
    redraw();
    connect(toggle, &SegmentedSelector::chosen, &dialog, [draft, redraw](int value) {
        draft->selection = value;
        redraw();
    });
    connect(dateType, &QComboBox::currentIndexChanged, &dialog, [draft, redraw, dateType] {
        draft->dateType = dateType->currentData().toLongLong();
        redraw();
    });
    // `textEdited` reports the user's typing and not text set by code.
    connect(description, &QLineEdit::textEdited, &dialog, [draft, redraw](const QString &text) {
        draft->description = text;
        redraw();
    });
    connect(serialLot, &QLineEdit::textEdited, &dialog, [draft, redraw](const QString &text) {
        draft->serialLot = text;
        redraw();
    });
    // A slot cannot wait for the calendar, so the coroutine is handed to `Zone::spawn`. It gets
    // the guarded pointer, since the dialog may close first.
    connect(dateButton, &QPushButton::clicked, &dialog,
            [shown, draft, redraw] { Zone::spawn(pickTrackingDate(shown, draft, redraw)); });
    // Both callbacks read the draft at the time they are called, so they see the latest edits.
    // They get the whole draft, including entries of the kind now hidden, next to the selection
    // that says which kind was chosen.
    setApply(
        dialog, [draft] { return NonBHGTrackingRules::failures(*draft); },
        [draft] { return NonBHGTrackingRules::applied(*draft); });
}

#include "moc_NonBHGTrackingField.cpp"
