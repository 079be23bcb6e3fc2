/*
 * Edits a carcass copy, shown either as a grid of mode buttons or as a form, depending on the
 * copy's mode. Changes, whether typed, picked or looked up, go through edit(), which alters the
 * copy, redraws the widgets from it and then emits changed(). The copy is therefore the source of
 * truth and the widgets only mirror it. Search, barcode and tag lookups run as coroutines that
 * push a page and wait for a register record; they guard against this widget being destroyed in
 * the meantime.
 */
#include "CarcassDialogContent.h"

#include "CarcassBarcodeScannerPage.h"
#include "CarcassSearchPage.h"
#include "TagScannerPage.h"
#include "core/CCommon.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/RunClock.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/FocusMoves.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using CarcassEditMode = CarcassDialogCopy::DialogMode;
using CarcassDialogRules::ModeButton;

constexpr int carcassModeButtonHeight = 52;
constexpr int carcassDateHeight = 44;

// `tone` points to a member of AppTheme rather than to a colour, so the same look can be resolved
// against whichever theme is current.
struct CarcassModeLook {
    const char *name;
    const char *icon;
    const AppTone AppTheme::*tone;
};

CarcassModeLook carcassModeLook(ModeButton button)
{
    switch (button) {
    case ModeButton::Search:
        return {"carcassInfoSearch", "search", &AppTheme::info};
    case ModeButton::Barcode:
        return {"carcassInfoBarcode", "qr_code_scanner", &AppTheme::assigned};
    case ModeButton::ScanOcr:
        return {"carcassInfoScanOcr", "document_scanner", &AppTheme::ready};
    case ModeButton::Manual:
        break;
    }
    // Manual leaves the switch and ends here, which gives the function a result for every value.
    return {"carcassInfoManual", "edit", &AppTheme::neutral};
}

QLabel *carcassFieldLabel(const QString &text)
{
    return BrandLook::label(text, BrandLook::textFont(12, QFont::DemiBold), &AppColorScheme::onSurfaceVariant);
}

// `field` with "lbs" after it.
QWidget *withPoundsSuffix(QLineEdit *field)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    // The field was created as a child of the dialog content; adding it to this layout makes
    // `line` its parent, so it shows and hides with the row.
    row->addWidget(field, 1);
    row->addWidget(BrandLook::label(QStringLiteral("lbs"), BrandLook::textFont(13), &AppColorScheme::onSurfaceVariant));
    return line;
}

} // namespace

// The grid is built on `m_buttons`, so that member has to be declared before `m_buttonGrid`:
// members initialize in declaration order, not in the order listed here.
CarcassDialogContent::CarcassDialogContent(CarcassDialogCopy copy, BHGCarcassModel current, QWidget *parent)
    : QWidget(parent), m_copy(std::move(copy)), m_current(std::move(current)), m_buttons(new QWidget(this)),
      m_buttonGrid(new QGridLayout(m_buttons))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_buttonGrid->setContentsMargins(0, 0, 0, 0);
    m_buttonGrid->setSpacing(10);
    column->addWidget(m_buttons);
    // Must come before redraw(), which uses the fields made here.
    m_fields = buildFields();
    column->addWidget(m_fields);
    redraw();
}

QWidget *CarcassDialogContent::buildFields()
{
    auto *fields = new QWidget(this);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_back = new QPushButton(fields);
    m_back->setObjectName(QStringLiteral("carcassInfoBack"));
    m_back->setProperty("role", "text");
    // Restoring works from `m_current`, the value given at construction, so edits made since then
    // do not affect what it goes back to.
    connect(m_back, &QPushButton::clicked, this,
            [this] { edit([this](CarcassDialogCopy &c) { CarcassDialogRules::restore(c, m_current); }); });
    column->addWidget(m_back, 0, Qt::AlignLeft);

    m_serial = textField("carcassInfoSerial", QStringLiteral("Enter serial number"), &CarcassDialogCopy::serialNumber);
    m_serialRow = BrandLook::labelled(carcassFieldLabel(QStringLiteral("Serial Number")), m_serial);
    column->addWidget(m_serialRow);
    m_number = textField("carcassInfoNumber", QStringLiteral("Enter carcass #"), &CarcassDialogCopy::carcassNumber);
    m_numberRow = BrandLook::labelled(carcassFieldLabel(QStringLiteral("Carcass #")), m_number);
    column->addWidget(m_numberRow);

    m_date = new QPushButton(fields);
    m_date->setObjectName(QStringLiteral("carcassInfoDate"));
    m_date->setProperty("role", "outlined");
    m_date->setMinimumHeight(carcassDateHeight);
    BrandLook::setIcon(m_date, QStringLiteral("calendar_today"), BrandLook::ink(&AppColorScheme::primary));
    connect(m_date, &QPushButton::clicked, this, [this] { Zone::spawn(pickDate()); });
    column->addWidget(BrandLook::labelled(carcassFieldLabel(QStringLiteral("Slaughter Date")), m_date));

    m_weight = weightField("carcassInfoWeight", QString(), &CarcassDialogCopy::weight);
    column->addWidget(
        BrandLook::labelled(carcassFieldLabel(QStringLiteral("Weight (lbs)")), withPoundsSuffix(m_weight)));

    // The custom number and the captured weight share one container, so redraw() can hide both at
    // once for other animals.
    m_beefRows = new QWidget(fields);
    auto *beef = new QVBoxLayout(m_beefRows);
    beef->setContentsMargins(0, 0, 0, 0);
    beef->setSpacing(10);
    m_custom = textField("carcassInfoCustom", QStringLiteral("Enter custom number"), &CarcassDialogCopy::customNumber);
    beef->addWidget(BrandLook::labelled(carcassFieldLabel(QStringLiteral("Custom Number")), m_custom));
    auto *capturedHeading = new QWidget;
    auto *headingRow = new QHBoxLayout(capturedHeading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->addWidget(carcassFieldLabel(QStringLiteral("Captured Weight")));
    auto *badge = new QLabel(QStringLiteral("Scale reading"));
    badge->setObjectName(QStringLiteral("carcassInfoScaleBadge"));
    badge->setFont(BrandLook::textFont(10, QFont::DemiBold));
    followTheme(badge, [badge](const AppTheme &theme) {
        badge->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 1px 6px; }")
                .arg(AppThemeBuilder::css(theme.info.onContainer),
                     AppThemeBuilder::css(theme.info.container)));
    });
    headingRow->addWidget(badge);
    headingRow->addStretch();
    m_captured = weightField("carcassInfoCaptured", QStringLiteral("Enter scale reading"),
                             &CarcassDialogCopy::capturedWeight);
    beef->addWidget(BrandLook::labelled(capturedHeading, withPoundsSuffix(m_captured)));
    column->addWidget(m_beefRows);
    return fields;
}

QLineEdit *CarcassDialogContent::textField(const char *name, const QString &hint, QString CarcassDialogCopy::*text)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(hint);
    // textEdited fires for the user's typing but not for setText, so redraw() can write into the
    // field without starting another edit. `text` selects the member of the copy that this field
    // feeds.
    connect(field, &QLineEdit::textEdited, this,
            [this, text](const QString &typed) { edit([&](CarcassDialogCopy &c) { c.*text = typed; }); });
    return field;
}

QLineEdit *CarcassDialogContent::weightField(const char *name, const QString &hint, QString CarcassDialogCopy::*text)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(hint);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(field, &QLineEdit::textEdited, this, [this, field, text](const QString &typed) {
        // The rule may return something other than what was typed. The field is then corrected
        // first, and the same text goes into the copy, so field and copy agree when redraw()
        // compares them. The correction raises no textEdited, so this handler does not run again.
        const QString held = CarcassDialogRules::heldWeight(typed);
        if (held != typed)
            field->setText(held);
        edit([&](CarcassDialogCopy &c) { c.*text = held; });
    });
    return field;
}

void CarcassDialogContent::buildModeButtons()
{
    const bool beefBison = CarcassDialogRules::isBeefBisonLayout(m_copy.carcassType);
    // The buttons are kept until the beef/bison answer differs from the one they were built for,
    // so returning to the grid does not normally recreate them.
    if (m_buttonsBeefBison == beefBison)
        return;
    m_buttonsBeefBison = beefBison;
    // takeAt hands the layout item to the caller, which must delete it; the widget is separate.
    // deleteLater keeps a button alive until control is back in the event loop, so it would not be
    // destroyed inside its own click signal.
    while (QLayoutItem *item = m_buttonGrid->takeAt(0)) {
        item->widget()->deleteLater();
        delete item;
    }
    const QList<QList<ModeButton>> rows = CarcassDialogRules::buildModeButtons(m_copy.carcassType);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const ModeButton which = rows[r][c];
            const CarcassModeLook look = carcassModeLook(which);
            auto *button = new QPushButton(CarcassDialogRules::modeButtonText(which), m_buttons);
            button->setObjectName(QLatin1String(look.name));
            button->setFixedHeight(carcassModeButtonHeight);
            button->setFont(BrandLook::textFont(14, QFont::DemiBold));
            // The tone is copied into the callback because `look` ends with this loop pass, while
            // the callback is used again on later theme changes.
            BrandLook::setIcon(button, QLatin1String(look.icon),
                               [tone = look.tone](const AppTheme &theme) { return (theme.*tone).onContainer; });
            followTheme(button, [button, tone = look.tone](const AppTheme &theme) {
                const AppTone &tint = theme.*tone;
                button->setStyleSheet(
                    QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                                   " border-radius: 10px; }")
                        .arg(AppThemeBuilder::css(tint.onContainer), AppThemeBuilder::css(tint.container),
                             AppThemeBuilder::css(tint.color)));
            });
            connect(button, &QPushButton::clicked, this, [this, which] { modeChosen(which); });
            // A button alone in its row spans both columns; in a row of two, each takes one.
            m_buttonGrid->addWidget(button, r, c, 1, rows[r].size() == 1 ? 2 : 1);
            // A layout shows a new child of a shown box only on a later turn.
            button->show();
        }
    }
}

void CarcassDialogContent::redraw()
{
    const bool none = m_copy.mode == CarcassEditMode::none;
    m_buttons->setVisible(none);
    m_fields->setVisible(!none);
    // The form is hidden in this mode, so its fields may keep old texts; they are refreshed the
    // next time a mode is set.
    if (none) {
        buildModeButtons();
        return;
    }
    const bool manual = m_copy.mode == CarcassEditMode::manual;
    const bool beefBison = CarcassDialogRules::isBeefBisonLayout(m_copy.carcassType);
    m_back->setText(manual ? QStringLiteral("Back") : QStringLiteral("Clear / Change"));
    BrandLook::setIcon(m_back, manual ? QStringLiteral("arrow_back") : QStringLiteral("close"),
                       BrandLook::ink(&AppColorScheme::primary));
    m_serialRow->setVisible(beefBison);
    m_numberRow->setVisible(!beefBison);
    m_beefRows->setVisible(beefBison);
    const std::pair<QLineEdit *, QString CarcassDialogCopy::*> texts[] = {
        {m_serial, &CarcassDialogCopy::serialNumber}, {m_number, &CarcassDialogCopy::carcassNumber},
        {m_weight, &CarcassDialogCopy::weight},       {m_custom, &CarcassDialogCopy::customNumber},
        {m_captured, &CarcassDialogCopy::capturedWeight}};
    for (const auto &[field, text] : texts) {
        // setText moves the cursor to the end, so it is skipped when nothing differs. Typing 5
        // after the 1 in "140" gives "1540" in both field and copy, and the cursor stays behind
        // the 5.
        if (field->text() != m_copy.*text)
            field->setText(m_copy.*text);
    }
    // Outside manual mode these values come from a register record and are shown locked; the
    // weight has a rule of its own.
    for (QLineEdit *field : {m_serial, m_number, m_custom})
        field->setEnabled(manual);
    m_weight->setEnabled(CarcassDialogRules::isWeightEditable(m_copy));
    // The scale reading is always typed, whatever filled the rest.
    m_captured->setEnabled(true);
    m_date->setEnabled(manual);
    const QString noDate = manual ? QStringLiteral("Select Date") : QStringLiteral("—");
    m_date->setText(m_copy.slaughterDate.isEmpty() ? noDate : m_copy.slaughterDate);
}

void CarcassDialogContent::edit(const std::function<void(CarcassDialogCopy &)> &change)
{
    // The order matters: listeners to changed() find the copy and the widgets already in
    // agreement.
    change(m_copy);
    redraw();
    Q_EMIT changed();
}

void CarcassDialogContent::populateFromModel(const ZURivuzeModel &record, bool beefBisonLayout)
{
    edit([&](CarcassDialogCopy &c) { CarcassDialogRules::populateFromModel(c, record, beefBisonLayout); });
}

void CarcassDialogContent::modeChosen(ModeButton button)
{
    if (button == ModeButton::Manual) {
        // edit() redraws at once and makes the form visible, which has to happen before focus
        // moves, since a hidden field cannot take it.
        edit(&CarcassDialogRules::chooseManual);
        // The fields took the place of the pressed button: the first of them is typed in next.
        FocusMoves::toFirstField(m_fields);
        return;
    }
    Zone::spawn(lookUp(button));
}

QCoro::Task<> CarcassDialogContent::lookUp(ModeButton button)
{
    QPointer<CarcassDialogContent> self(this);
    // Layout and type are read before the first wait, so the record is later filled in by the
    // layout the lookup began with.
    const bool beefBison = CarcassDialogRules::isBeefBisonLayout(m_copy.carcassType);
    const QString type = m_copy.carcassType;
    QWidget *page = nullptr;
    switch (button) {
    case ModeButton::Search:
        page = new CarcassSearchPage({type, beefBison});
        break;
    case ModeButton::Barcode: {
        const QString answer = co_await CCommon::isDataLogicDevice();
        // The dialog may have been closed while the device was being asked. Destroyed or merely
        // hidden, it no longer wants a scanner page opened.
        if (!self || !self->isVisible())
            co_return;
        // Any answer other than exactly "SUPPORTED" opens the page with the camera alone and no
        // toggle.
        page = new CarcassBarcodeScannerPage({answer == QLatin1String("SUPPORTED"), type});
        break;
    }
    case ModeButton::ScanOcr:
        page = new TagScannerPage({type});
        break;
    case ModeButton::Manual:
        // Manual needs no page, and modeChosen deals with it before getting here.
        co_return;
    }
    Navigator *navigator = AppNavigator::navigatorKey();
    // With no navigator to take the page, it has no parent to delete it, so that is done here.
    if (!navigator) {
        delete page;
        co_return;
    }
    const QVariant chosen = co_await navigator->pushForResult(page);
    // Leaving the page without a choice yields a variant of another type, or an empty one, and the
    // copy stays as it was.
    if (self && chosen.metaType() == QMetaType::fromType<ZURivuzeModel>())
        self->populateFromModel(chosen.value<ZURivuzeModel>(), beefBison);
}

QCoro::Task<> CarcassDialogContent::pickDate()
{
    QPointer<CarcassDialogContent> self(this);
    // Today is both the latest day on offer and the starting day when none is set.
    const QDate today = ProviderContainer::current().read(runClockProvider).today();
    // An empty text or an impossible day such as February 30 parses to an invalid date, and the
    // calendar then opens on today.
    const QDate set = QDate::fromString(m_copy.slaughterDate, QStringLiteral("yyyy-MM-dd"));
    QCoro::Task<std::optional<QDate>> picking =
        CalendarDialog::pick(this, set.isValid() ? set : today, QDate(2000, 1, 1), today);
    const std::optional<QDate> picked = co_await std::move(picking);
    // A cancelled dialog returns no date and changes nothing. A picked day is stored in the same
    // format that is parsed above, so it can be reopened.
    if (self && picked)
        self->edit([&](CarcassDialogCopy &c) { c.slaughterDate = picked->toString(QStringLiteral("yyyy-MM-dd")); });
}

#include "moc_CarcassDialogContent.cpp"
