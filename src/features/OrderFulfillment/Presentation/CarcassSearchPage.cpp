/*
 * Lets the user search for a carcass by identifier, slaughter date and weight, and closes with the
 * record picked. The inputs are gathered by form(), which decides whether a search is possible and
 * builds its request; _search() hands that to the scanner notifier. The page and the results sheet
 * watch the same provider, so results reach the cards without passing through the page, which only
 * raises the sheet and refreshes its controls. showForm() derives the look of those controls from
 * the inputs and the loading flag.
 */
#include "CarcassSearchPage.h"

#include "CarcassScanResultsSheet.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "features/OrderFulfillment/State/CarcassSearchForm.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DraggableSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double searchSheetLowest = 0.12;
constexpr double searchSheetRaised = 0.45;

QLabel *dimmed(const QString &text, QWidget *parent)
{
    auto *label = BrandLook::label(text, BrandLook::textFont(12), &AppColorScheme::onSurfaceVariant, parent);
    label->setWordWrap(true);
    return label;
}

QLabel *fieldLabel(const QString &text, QWidget *parent)
{
    return BrandLook::label(text, BrandLook::textFont(13, QFont::DemiBold), &AppColorScheme::onSurface,
                            parent);
}

} // namespace

CarcassSearchPage::CarcassSearchPage(const Pages::CarcassSearchPage &page, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("carcassSearchPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Plant Orders"), QStringLiteral("Search Carcass"),
                                        nullptr, {}, nullptr, this));
    auto *body = new QWidget(this);
    column->addWidget(body, 1);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyColumn->addWidget(scroll);

    auto *form = new QWidget;
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(16, 16, 16, 120); // the collapsed sheet covers no control
    fields->setSpacing(6);
    fields->addWidget(dimmed(QStringLiteral("Fill in one or more fields to search."), form));
    fields->addSpacing(10);

    fields->addWidget(
        fieldLabel(m_page.isBeefBison ? QStringLiteral("Serial Number") : QStringLiteral("Carcass #"), form));
    m_identifier = new QLineEdit(form);
    m_identifier->setObjectName(QStringLiteral("carcassIdentifierField"));
    if (m_page.isBeefBison) {
        // The validator blocks other characters however they are entered, while the input hint
        // below only suggests a keyboard. The identifier of the other layout is free text.
        m_identifier->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_identifier));
        m_identifier->setInputMethodHints(Qt::ImhDigitsOnly);
        m_identifier->setPlaceholderText(QStringLiteral("e.g. 12345"));
    } else {
        m_identifier->setPlaceholderText(QStringLiteral("Enter carcass #"));
    }
    fields->addWidget(m_identifier);
    fields->addSpacing(10);

    fields->addWidget(fieldLabel(QStringLiteral("Slaughter Date"), form));
    m_date = new QPushButton(form);
    m_date->setObjectName(QStringLiteral("carcassDateButton"));
    m_date->setProperty("role", "outlined");
    m_date->setMinimumHeight(48);
    // The icon, the date and the clear button lie inside the date button. A click on the labels
    // falls through to it and opens the calendar, while the clear button takes its own clicks and
    // so only clears the date.
    auto *dateRow = new QHBoxLayout(m_date);
    dateRow->setContentsMargins(12, 0, 6, 0);
    auto *calendarIcon = new QLabel(m_date);
    BrandLook::setGlyph(calendarIcon, QStringLiteral("calendar_today"), 18,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    dateRow->addWidget(calendarIcon);
    m_dateText = new QLabel(m_date);
    m_dateText->setObjectName(QStringLiteral("carcassDateText"));
    dateRow->addWidget(m_dateText, 1);
    m_clearDate = new QToolButton(m_date);
    m_clearDate->setObjectName(QStringLiteral("carcassDateClear"));
    m_clearDate->setAutoRaise(true);
    m_clearDate->setToolTip(QStringLiteral("Clear"));
    BrandLook::setIcon(m_clearDate, QStringLiteral("close"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    dateRow->addWidget(m_clearDate);
    fields->addWidget(m_date);
    fields->addSpacing(10);

    fields->addWidget(fieldLabel(QStringLiteral("Weight (lbs)"), form));
    m_weight = new QLineEdit(form);
    m_weight->setObjectName(QStringLiteral("carcassWeightField"));
    // Digits with at most one point: "450.5", "450." and ".5" can be typed, "4.5.0" cannot. A lone
    // point passes as well, so the text is not certain to be a number.
    m_weight->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), m_weight));
    m_weight->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_weight->setPlaceholderText(QStringLiteral("e.g. 450.5"));
    // The suffix sits inside the field's right end; a layout in the field would set its height.
    m_weightSuffix = dimmed(QStringLiteral("lbs"), m_weight);
    // Wrapping is turned off before adjustSize(), so the label takes the width of its text on one
    // line. That width sets the text margin below, which keeps typed digits from running under the
    // suffix.
    m_weightSuffix->setWordWrap(false);
    m_weightSuffix->adjustSize();
    m_weight->setTextMargins(0, 0, m_weightSuffix->width() + 12, 0);
    // Installed after the suffix exists, because the filter moves it on each resize of the field.
    m_weight->installEventFilter(this);
    fields->addWidget(m_weight);
    fields->addSpacing(16);

    m_searchButton = new QPushButton(form);
    m_searchButton->setObjectName(QStringLiteral("carcassSearchButton"));
    m_searchButton->setProperty("role", "filled");
    m_searchButton->setMinimumHeight(44);
    auto *buttonRow = new QHBoxLayout(m_searchButton);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    m_searching = new ProgressRing(16, 2, {}, m_searchButton);
    buttonRow->addWidget(m_searching);
    buttonRow->addStretch();
    fields->addWidget(m_searchButton);
    m_hint = dimmed(QStringLiteral("Enter at least one field above to enable search."), form);
    m_hint->setObjectName(QStringLiteral("carcassSearchHint"));
    m_hint->setAlignment(Qt::AlignHCenter);
    fields->addWidget(m_hint);
    fields->addStretch();
    scroll->setWidget(form);

    // The sheet is a child of the body but not in its layout, so it lies over the form; raise()
    // below keeps it above the scroll area. It starts at its lowest position.
    m_sheet = new DraggableSheet(body, {.min = searchSheetLowest,
                                        .start = searchSheetLowest,
                                        .max = 0.92,
                                        .snaps = {searchSheetRaised, 0.92}});
    m_sheet->setObjectName(QStringLiteral("carcassSearchSheet"));
    auto *sheetColumn = new QVBoxLayout(m_sheet);
    sheetColumn->setContentsMargins(0, 0, 0, 0);
    QPointer<CarcassSearchPage> self(this);
    auto *results =
        new CarcassScanResultsSheet({.headerLabel = QStringLiteral("Back to Search"),
                                     .latestNoteAllowed = false,
                                     .onSelect =
                                         [self](const ZURivuzeModel &record) {
                                             // Pops only while this page is the current one. A
                                             // selection that comes late, when the page is gone or
                                             // another page lies on top, must not close the wrong
                                             // page.
                                             Navigator *navigator = AppNavigator::navigatorKey();
                                             if (self && navigator && navigator->currentPage() == self)
                                                 navigator->pop(QVariant::fromValue(record));
                                         },
                                     .onHeaderAction =
                                         [self] {
                                             if (self)
                                                 self->_collapseSheet();
                                         }},
                                    m_sheet);
    m_sheet->addDragHandle(results->dragArea());
    sheetColumn->addWidget(results);
    m_sheet->raise();

    // A state change with records in it raises the sheet, also after the user has collapsed it.
    // The form is refreshed on every change, because the loading flag alters the button.
    m_state = ProviderContainer::current().watch(carcassScannerProvider, this, [this] {
        if (!m_state->state().results.isEmpty())
            m_sheet->animateTo(searchSheetRaised,
                               ProviderContainer::current().read(carcassLookupTimingsProvider).sheetRaise);
        showForm();
    });
    connect(m_identifier, &QLineEdit::textChanged, this, [this] { showForm(); });
    connect(m_weight, &QLineEdit::textChanged, this, [this] { showForm(); });
    // Return in either field starts the search without going through the button, so a disabled
    // button does not stop it; _search() itself turns away a form without a request.
    connect(m_identifier, &QLineEdit::returnPressed, this, Zone::wrap([this] { _search(); }));
    connect(m_weight, &QLineEdit::returnPressed, this, Zone::wrap([this] { _search(); }));
    connect(m_searchButton, &QPushButton::clicked, this, Zone::wrap([this](bool) { _search(); }));
    connect(m_date, &QPushButton::clicked, this, [this] { pickDate(); });
    connect(m_clearDate, &QToolButton::clicked, this, [this] {
        m_slaughterDate.clear();
        showForm();
    });
    showForm();
}

// Built from the widgets at each call, so there is no second copy of the inputs to keep in step.
// The date is the exception: it lives in m_slaughterDate, and the label only displays it.
CarcassSearchForm CarcassSearchPage::form() const
{
    return {m_identifier->text(), m_weight->text(), m_slaughterDate, m_page.isBeefBison,
            m_page.animalCategory};
}

bool CarcassSearchPage::_hasAnyInput() const
{
    return form().hasAnyInput();
}

void CarcassSearchPage::_search()
{
    const std::optional<Json> request = form().request();
    if (!request)
        return;
    // The search is not awaited here. The sheet goes up at once, so its progress line is visible
    // during the search, and so is a message when no records come back; the watcher above raises
    // it only for records.
    Zone::spawn(m_state->search(*request));
    m_sheet->animateTo(searchSheetRaised,
                       ProviderContainer::current().read(carcassLookupTimingsProvider).sheetRaise);
}

void CarcassSearchPage::_collapseSheet()
{
    m_sheet->animateTo(searchSheetLowest,
                       ProviderContainer::current().read(carcassLookupTimingsProvider).sheetCollapse);
}

// Reads m_state, so it must not run before the constructor has set it. It has to be called after
// each change of m_slaughterDate, which sends no signal of its own. With only a date set, the
// search button is enabled and the hint hidden; once loading starts, the button is disabled and
// the ring replaces its icon.
void CarcassSearchPage::showForm()
{
    const bool loading = m_state->state().isLoading;
    m_dateText->setText(m_slaughterDate.isEmpty() ? QStringLiteral("Select Date") : m_slaughterDate);
    BrandLook::setInk(m_dateText, BrandLook::ink(m_slaughterDate.isEmpty() ? &AppColorScheme::onSurfaceVariant
                                                                           : &AppColorScheme::onSurface));
    m_clearDate->setVisible(!m_slaughterDate.isEmpty());
    m_searchButton->setText(loading ? QStringLiteral("Searching…") : QStringLiteral("Search"));
    if (loading)
        m_searchButton->setIcon({});
    else
        BrandLook::setIcon(m_searchButton, QStringLiteral("search"),
                           BrandLook::ink(&AppColorScheme::onPrimary));
    m_searching->setVisible(loading);
    m_searchButton->setEnabled(_hasAnyInput() && !loading);
    m_hint->setVisible(!_hasAnyInput());
}

bool CarcassSearchPage::eventFilter(QObject *watched, QEvent *event)
{
    // Keeps the suffix 12 pixels from the right edge and centred vertically. In a field of 300 by
    // 40 a suffix of 18 by 16 goes to x = 270, y = 12.
    if (watched == m_weight && event->type() == QEvent::Resize)
        m_weightSuffix->move(m_weight->width() - m_weightSuffix->width() - 12,
                             (m_weight->height() - m_weightSuffix->height()) / 2);
    // The event is passed on, so the field still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void CarcassSearchPage::pickDate()
{
    const QDate today = ProviderContainer::current().read(runClockProvider).today();
    // An empty date text gives an invalid QDate, and the calendar then opens on today. The format
    // must match the one used to store the picked date below.
    const QDate set = QDate::fromString(m_slaughterDate, QStringLiteral("yyyy-MM-dd"));
    QPointer<CarcassSearchPage> self(this);
    // The page and the dates are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures would live in the lambda object, which is gone once this statement
    // ends. The calendar is given 1 January 2000 and today as its limits.
    Zone::spawn([](QPointer<CarcassSearchPage> page, QDate initial, QDate last) -> QCoro::Task<> {
        QCoro::Task<std::optional<QDate>> picking =
            CalendarDialog::pick(page, initial, QDate(2000, 1, 1), last);
        const std::optional<QDate> picked = co_await std::move(picking);
        // The page may have been closed while the calendar was open, so the pointer is checked
        // again after the wait. Without a picked date the earlier one stays.
        if (page && picked) {
            page->m_slaughterDate = picked->toString(QStringLiteral("yyyy-MM-dd"));
            page->showForm();
        }
    }(self, set.isValid() ? set : today, today));
}

#include "moc_CarcassSearchPage.cpp"
