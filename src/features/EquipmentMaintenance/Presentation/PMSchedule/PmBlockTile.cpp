/*
 * Builds the editor for one schedule section and keeps a working copy of that section in step with
 * the controls. The constructor chooses the editor by the section's type string. An edit travels
 * from a control's signal, for most types through a method that turns the editing state into a
 * content string, to write(), which replaces m_section and calls the owner's callback. Member
 * pointers are set by the builder of their own type and stay null otherwise, so methods such as
 * showPicture() and writeCallout() may run only on a tile of the matching type.
 */
#include "PmBlockTile.h"

#include "PmPictureView.h"
#include "PmSectionLooks.h"
#include "core/imagehelper/ImageDecode.h"
#include "core/models/ImageUploadModel.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmCalloutLook.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/BHGImageUpload.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextArea.h"
#include "widgets/FormTextField.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace {

struct TypeLook {
    QString label, icon;
};

// Looks the type up in a table built on the first call. A type outside the table gets "Block" and
// a general icon, so its tile still has a header that can be moved and removed.
TypeLook typeLook(const QString &type)
{
    static const QHash<QString, TypeLook> looks{
        {QStringLiteral("header"), {QStringLiteral("Header"), QStringLiteral("title")}},
        {QStringLiteral("text"), {QStringLiteral("Text"), QStringLiteral("notes")}},
        {QStringLiteral("checklist"), {QStringLiteral("Checklist"), QStringLiteral("checklist")}},
        {QStringLiteral("image"), {QStringLiteral("Image"), QStringLiteral("image")}},
        {QStringLiteral("callout"), {QStringLiteral("Callout"), QStringLiteral("announcement")}},
        {QStringLiteral("measurement"), {QStringLiteral("Measurement"), QStringLiteral("straighten")}},
        {QStringLiteral("number_input"),
         {QStringLiteral("Number Field"), QStringLiteral("format_list_numbered")}},
        {QStringLiteral("divider"), {QStringLiteral("Divider"), QStringLiteral("horizontal_rule")}},
    };
    return looks.value(type, {QStringLiteral("Block"), QStringLiteral("widgets")});
}

QToolButton *tileButton(const QString &name, const QString &icon, const QString &tip, BrandLook::Ink ink,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    BrandLook::setIcon(button, icon, std::move(ink));
    return button;
}

// Makes a one-line field filled with the stored text. The caller connects to it afterwards, so
// this first filling is not taken for an edit and does not write the section back.
FormTextField *tileField(const char *name, const QString &icon, const QString &label, const QString &hint,
                         const QString &text, QWidget *parent)
{
    auto *f = new FormTextField(QLatin1String(name), icon, label, {}, parent);
    if (!hint.isEmpty())
        f->lineEdit()->setPlaceholderText(hint);
    f->setText(text);
    return f;
}

// The multi-line counterpart of tileField(). Filling the text before the caller connects matters
// here, because a plain text edit's textChanged also fires for text set by code.
FormTextArea *tileArea(const char *name, const QString &icon, const QString &label, int lines,
                       const QString &text, QWidget *parent)
{
    auto *a = new FormTextArea(QLatin1String(name), icon, label, lines, parent);
    a->setText(text);
    return a;
}

// The field shows `fewest` lines while its text is short and grows with it up to `most`, scrolling beyond.
void growWithText(FormTextArea *area, int fewest, int most)
{
    QPlainTextEdit *edit = area->textEdit();
    // With bounds of 3 and 5, one line of text gives a height for 3 lines, four lines give 4, and
    // nine give 5.
    const auto fit = [edit, fewest, most] {
        // The plain-text layout counts the document's height in lines, wrapped lines included.
        const int lines = std::clamp(int(edit->document()->size().height()), fewest, most);
        edit->setFixedHeight(BrandLook::fieldHeight(edit, lines));
    };
    // Listening to the layout's size rather than to the text also catches lines that wrap anew
    // when the field's width changes. With the edit as context, the connection ends when the edit
    // is destroyed.
    QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     edit, fit);
    // The text was set before the connection was made, so the first height has to be worked out by
    // hand.
    fit();
}

} // namespace

// Copies the section first, since the builders read m_section, then adds the header and the one
// editor that fits the type. The type is read once here and the editor is not rebuilt later. A
// type that matches no branch keeps the header alone, and its content is left as it was.
PmBlockTile::PmBlockTile(const EmPMSectionModel &section, Changed onChanged, std::function<void()> onRemove,
                         QWidget *parent)
    : QFrame(parent), m_section(section), m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("blockTile"));
    setProperty("role", "card");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 8, 12);
    column->setSpacing(8);
    // Must come before the editors: it makes m_badge, which buildCallout() relies on.
    buildHeader(column, std::move(onRemove));
    const QString &type = section.type;
    if (type == QLatin1String("header") || type == QLatin1String("text") || type == QLatin1String("divider"))
        buildTextBody(column);
    else if (type == QLatin1String("checklist"))
        buildChecklist(column);
    else if (type == QLatin1String("callout"))
        buildCallout(column);
    else if (type == QLatin1String("measurement"))
        buildMeasurement(column);
    else if (type == QLatin1String("number_input"))
        buildNumberField(column);
    else if (type == QLatin1String("image"))
        buildImage(column);
}

// Adds the row shared by all types. The tile neither moves nor removes itself: the handle is
// merely offered through dragHandle(), and a click on the remove button is passed to the owner.
void PmBlockTile::buildHeader(QVBoxLayout *column, std::function<void()> onRemove)
{
    const TypeLook look = typeLook(m_section.type);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    auto *icon = new QLabel(this);
    BrandLook::setGlyph(icon, look.icon, 15, BrandLook::ink(&AppColorScheme::primary));
    row->addWidget(icon);
    QLabel *label =
        BrandLook::label(look.label, BrandLook::textFont(12, QFont::Bold), &AppColorScheme::onSurface, this);
    label->setObjectName(QStringLiteral("blockLabel"));
    row->addWidget(label);
    // Other types leave m_badge null. The label has no text yet; showLevel() gives it its words
    // and colours.
    if (m_section.type == QLatin1String("callout")) {
        // The callout's badge: the level in capitals on the level's badge colours.
        m_badge = new QLabel(this);
        m_badge->setObjectName(QStringLiteral("calloutBadge"));
        m_badge->setTextFormat(Qt::PlainText);
        m_badge->setFont(BrandLook::textFont(9, QFont::Bold));
        m_badge->setContentsMargins(6, 2, 6, 2);
        // The row already puts 6 between its widgets, so 8 - 6 = 2 more makes a gap of 8 between
        // label and badge.
        row->addSpacing(8 - row->spacing());
        row->addWidget(m_badge);
    }
    row->addStretch();
    m_handle = tileButton(QStringLiteral("dragHandle"), QStringLiteral("drag_indicator"),
                          QStringLiteral("Move"), BrandLook::ink(&AppColorScheme::onSurfaceVariant), this);
    row->addWidget(m_handle);
    QToolButton *remove = tileButton(QStringLiteral("removeBlock"), QStringLiteral("close"),
                                     QStringLiteral("Remove"), BrandLook::ink(&AppColorScheme::error), this);
    // onRemove must hold a callable, because a click on an empty std::function would throw.
    connect(remove, &QToolButton::clicked, this, std::move(onRemove));
    row->addWidget(remove);
    column->addLayout(row);
}

// Serves the three types whose content is the typed text itself, with no format around it. Text
// gets a growing multi-line area; header and divider share a single-line field, and a divider also
// gets a preview of its rule.
void PmBlockTile::buildTextBody(QVBoxLayout *column)
{
    const QString &type = m_section.type;
    if (type == QLatin1String("text")) {
        m_contentArea = tileArea("textContent", QStringLiteral("notes"), QStringLiteral("Text content"), 3,
                                 m_section.content, this);
        growWithText(m_contentArea, 3, 5);
        // textChanged carries no text, so the handler reads it back from the area.
        connect(m_contentArea->textEdit(), &QPlainTextEdit::textChanged, this,
                [this] { write({.content = m_contentArea->text()}); });
        column->addWidget(m_contentArea);
        return;
    }
    const bool header = type == QLatin1String("header");
    m_contentField =
        header ? tileField("sectionHeading", QStringLiteral("title"), QStringLiteral("Section heading"),
                           QStringLiteral("e.g. Pre-Inspection Safety Check"), m_section.content, this)
               : tileField("dividerLabel", QStringLiteral("label"), QStringLiteral("Label (optional)"),
                           QStringLiteral("e.g. End of Pre-checks"), m_section.content, this);
    if (header) {
        // Starts from the field's own font, so that just the weight changes.
        QFont bold = m_contentField->lineEdit()->font();
        bold.setBold(true);
        m_contentField->lineEdit()->setFont(bold);
    }
    column->addWidget(m_contentField);
    if (!header) {
        m_rule = new PmDividerRule(this);
        m_rule->setObjectName(QStringLiteral("dividerPreview"));
        // The field was filled before its signal was connected, so the preview needs the stored
        // label given to it here.
        m_rule->setLabel(m_section.content);
        column->addWidget(m_rule);
    }
    // One handler serves both types; m_rule is null for a header, hence the test.
    connect(m_contentField, &FormTextField::edited, this, [this](const QString &text) {
        if (m_rule)
            m_rule->setLabel(text);
        write({.content = text});
    });
}

// Lays out one row per task with the add button below. The order of m_checklistCtrls is the order
// of the tasks, and the section's content is put together from that list alone.
void PmBlockTile::buildChecklist(QVBoxLayout *column)
{
    m_checklistRows = new QVBoxLayout;
    m_checklistRows->setSpacing(6);
    column->addLayout(m_checklistRows);
    // Content that cannot be read as a checklist is treated like an empty list. The stored text
    // stays in m_section until the first change replaces it.
    const QStringList items = PmSectionContent::readChecklist(m_section.content).value_or(QStringList());
    // A checklist always offers a row to type into; its content is written only on the first change.
    for (const QString &item : items.isEmpty() ? QStringList{QString()} : items)
        addChecklistRow(item);
    auto *add = new QPushButton(QStringLiteral("Add Item"), this);
    add->setObjectName(QStringLiteral("addChecklistItem"));
    add->setProperty("role", "outlined");
    BrandLook::setIcon(add, QStringLiteral("add"), BrandLook::ink(&AppColorScheme::primary));
    connect(add, &QPushButton::clicked, this, [this] {
        // Adding a row does not write by itself, so the write follows and takes the new, still
        // empty task into account.
        addChecklistRow({});
        writeChecklist();
        // The next task is typed at once; left on the button, a space would add another row.
        QLineEdit *added = m_checklistCtrls.last();
        // A child added to a layout that is already on screen is normally shown on a later pass of
        // the event loop. Showing the row now lets its field take the focus at once.
        added->parentWidget()->show();
        added->setFocus(Qt::OtherFocusReason);
    });
    column->addWidget(add, 0, Qt::AlignLeft);
}

// Appends a row and its field, then renumbers. It does not write the section, so buildChecklist()
// can fill in stored tasks without reporting a change; a caller that really alters the list must
// call writeChecklist() itself. Everything in the row is a child of the row widget and goes when
// the row is deleted.
void PmBlockTile::addChecklistRow(const QString &text)
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("checklistRow"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *tick = new QLabel(row);
    BrandLook::setGlyph(tick, QStringLiteral("check_box_outline_blank"), 18,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    line->addWidget(tick);
    auto *caption = BrandLook::label({}, BrandLook::textFont(12, QFont::DemiBold),
                                     &AppColorScheme::onSurfaceVariant, row);
    caption->setObjectName(QStringLiteral("taskLabel"));
    line->addWidget(caption);
    auto *edit = new QLineEdit(text, row);
    edit->setObjectName(QStringLiteral("taskField"));
    line->addWidget(edit, 1);
    QToolButton *remove =
        tileButton(QStringLiteral("removeTask"), QStringLiteral("remove_circle_outline"),
                   QStringLiteral("Remove item"), BrandLook::ink(&AppColorScheme::error), row);
    line->addWidget(remove);
    m_checklistCtrls.append(edit);
    m_checklistRows->addWidget(row);
    // textEdited fires for the user's typing and not for text set by code.
    connect(edit, &QLineEdit::textEdited, this, [this] { writeChecklist(); });
    connect(remove, &QToolButton::clicked, this, [this, row, edit] {
        // The index is taken before the removal, since afterwards the field can no longer be found
        // in the list.
        const qsizetype at = m_checklistCtrls.indexOf(edit);
        m_checklistCtrls.removeOne(edit);
        // The focus goes on to the task that takes the row's place (or the one above), not wherever the
        // focus chain leads from a hidden row.
        if (row->isAncestorOf(QApplication::focusWidget())) {
            // After the removal, the same index names the task that moved up. Of three tasks,
            // removing the second (at = 1) leads to the former third. Removing the third (at = 2)
            // finds nothing at 2 and falls back to index 1. Removing a sole task finds nothing at
            // 0 or -1, as value() then gives null, and the focus goes to the add button.
            if (QLineEdit *next = m_checklistCtrls.value(at, m_checklistCtrls.value(at - 1)))
                next->setFocus(Qt::OtherFocusReason);
            else if (auto *add = findChild<QPushButton *>(QStringLiteral("addChecklistItem")))
                add->setFocus(Qt::OtherFocusReason);
        }
        // The row contains the button whose click is being handled, so it must outlive this
        // handler and is deleted from the event loop. Hiding it meanwhile takes it out of the
        // layout.
        row->deleteLater();
        row->hide();
        // Both steps read m_checklistCtrls, which no longer holds the removed field, although the
        // row itself still exists.
        renumberChecklist();
        writeChecklist();
    });
    renumberChecklist();
}

// Numbers the tasks from 1 in list order, in the caption and the placeholder alike; once the
// second of three is removed, the former "Task 3" reads "Task 2". The caption is found by its
// object name and used without a null test, so the name here must match the one set in
// addChecklistRow(), and each field must stay a direct child of its row.
void PmBlockTile::renumberChecklist()
{
    for (int i = 0; i < m_checklistCtrls.size(); ++i) {
        const QString label = QStringLiteral("Task %1").arg(i + 1);
        m_checklistCtrls[i]->setPlaceholderText(label);
        m_checklistCtrls[i]->parentWidget()->findChild<QLabel *>(QStringLiteral("taskLabel"))->setText(label);
    }
}

// Splits the content into a level and a message. The level is held in m_level, not read from the
// chooser, so editing the message of a callout whose level is not on offer writes that level back
// unchanged.
void PmBlockTile::buildCallout(QVBoxLayout *column)
{
    const PmSectionContent::Callout callout = PmSectionContent::readCallout(m_section.content);
    m_level = callout.level;
    m_levelChooser = new QComboBox(this);
    m_levelChooser->setObjectName(QStringLiteral("calloutLevel"));
    // Stays -1 when no entry matches. The index is then set outright, because a combo box selects
    // its first item by itself when items are added to an empty one.
    int chosen = -1;
    for (const PmCalloutLook::Level &level : PmCalloutLook::levels()) {
        if (level.value == m_level)
            chosen = m_levelChooser->count();
        // The label is what the user sees; the value travels as item data and is what ends up in
        // the content.
        m_levelChooser->addItem(
            MaterialIcon::icon(QStringLiteral("flag"), currentThemeColors().onSurfaceVariant), level.label,
            level.value);
    }
    // A level outside the five is kept, with no choice shown, until the user picks one.
    m_levelChooser->setCurrentIndex(chosen);
    m_levelChooser->setPlaceholderText(QStringLiteral("Level"));
    // activated reports the user's choices, not index changes made by code, so setting the index
    // above does not write the section.
    connect(m_levelChooser, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        m_level = m_levelChooser->itemData(index).toString();
        writeCallout();
    });
    column->addWidget(BrandLook::label(QStringLiteral("Level"), BrandLook::textFont(12, QFont::DemiBold),
                                       &AppColorScheme::onSurfaceVariant, this));
    column->addWidget(m_levelChooser);
    m_calloutTextCtrl =
        tileArea("calloutMessage", QStringLiteral("chat"), QStringLiteral("Message"), 2, callout.text, this);
    growWithText(m_calloutTextCtrl, 2, 4);
    connect(m_calloutTextCtrl->textEdit(), &QPlainTextEdit::textChanged, this, [this] { writeCallout(); });
    column->addWidget(m_calloutTextCtrl);
    m_calloutPreview = new PmCalloutBox({.iconSize = 16,
                                         .textSize = 12,
                                         .trimmed = true,
                                         .placeholder = QStringLiteral("Preview — enter a message above")},
                                        this);
    m_calloutPreview->setObjectName(QStringLiteral("calloutPreview"));
    column->addWidget(m_calloutPreview);
    // The preview is filled directly here; going through writeCallout() would report a change
    // before the user has made one.
    m_calloutPreview->showCallout(callout);
    // showLevel() puts fixed colours into a style sheet, which would not follow a theme change, so
    // it is hooked to the theme. Nothing else in this builder fills the badge.
    followTheme(m_badge, [this](const AppTheme &) { showLevel(); });
}

// Parses the content into m_measure, which stays the editing state from then on: the fields alter
// it, and both the preview and the content are made from it.
void PmBlockTile::buildMeasurement(QVBoxLayout *column)
{
    m_measure = PmSectionContent::readMeasurement(m_section.content);
    FormTextField *label =
        tileField("measureLabel", QStringLiteral("label"), QStringLiteral("Measurement label"),
                  QStringLiteral("e.g. Belt tension"), m_measure.label, this);
    FormTextField *expected =
        tileField("measureExpected", QStringLiteral("straighten"), QStringLiteral("Expected value / range"),
                  QStringLiteral("e.g. 50-60 or 55"), m_measure.expected, this);
    FormTextField *unit = tileField("measureUnit", QStringLiteral("square_foot"), QStringLiteral("Unit"),
                                    QStringLiteral("lbs, °C, psi …"), m_measure.unit, this);
    FormTextField *note =
        tileField("measureNote", QStringLiteral("notes"), QStringLiteral("Note / tolerance (optional)"),
                  QStringLiteral("e.g. ±5 lbs acceptable"), m_measure.note, this);
    // Pairs each field with the member it edits, so one loop can connect all four. Typing in the
    // unit field, for example, sets m_measure.unit and then writes the whole measurement, with the
    // other three members as they were.
    const std::pair<FormTextField *, QString PmSectionContent::Measurement::*> fields[] = {
        {label, &PmSectionContent::Measurement::label},
        {expected, &PmSectionContent::Measurement::expected},
        {unit, &PmSectionContent::Measurement::unit},
        {note, &PmSectionContent::Measurement::note}};
    for (const auto &[f, member] : fields)
        connect(f, &FormTextField::edited, this, [this, member](const QString &text) {
            m_measure.*member = text;
            writeMeasurement();
        });
    column->addWidget(label);
    auto *row = new QHBoxLayout;
    // The expected value and the unit share the row's width 3 to 2.
    row->addWidget(expected, 3);
    row->addWidget(unit, 2);
    column->addLayout(row);
    column->addWidget(note);
    auto *box = new PmValueBox({.size = {56, 28},
                                .textSize = 11,
                                .border = [](const AppTheme &t) { return t.colors.outline; },
                                .text = [](const AppTheme &t) { return t.colors.onSurfaceVariant; },
                                .filled = false,
                                .italic = false});
    box->setObjectName(QStringLiteral("previewBox"));
    m_capturePreview =
        new PmCaptureBox(QStringLiteral("straighten"),
                         {.titleSize = 12, .lineSize = 11, .noteSize = 10, .framed = false}, box, this);
    m_capturePreview->setObjectName(QStringLiteral("measurementPreview"));
    column->addWidget(m_capturePreview);
    // Shows the stored values before any edit. The preview stays hidden as long as the measurement
    // has nothing to say.
    m_capturePreview->showText(PmSectionContent::describe(m_measure));
    m_capturePreview->setVisible(PmSectionContent::saysSomething(m_measure));
}

// Works as buildMeasurement() does, with m_number as the state. Min and max are kept as text,
// exactly as typed, and are not compared with each other.
void PmBlockTile::buildNumberField(QVBoxLayout *column)
{
    m_number = PmSectionContent::readNumberField(m_section.content);
    FormTextField *label = tileField("numLabel", QStringLiteral("label"), QStringLiteral("Reading label"),
                                     QStringLiteral("e.g. Motor temperature"), m_number.label, this);
    FormTextField *min =
        tileField("numMin", QStringLiteral("south"), QStringLiteral("Min"), {}, m_number.min, this);
    FormTextField *max =
        tileField("numMax", QStringLiteral("north"), QStringLiteral("Max"), {}, m_number.max, this);
    FormTextField *unit = tileField("numUnit", QStringLiteral("square_foot"), QStringLiteral("Unit"),
                                    QStringLiteral("°C, RPM …"), m_number.unit, this);
    // Only a sign, digits and points; whether they make a number is not checked.
    for (FormTextField *bound : {min, max}) {
        // The pattern has to match the whole text, so "-12.5" can be typed while the letter in
        // "12a" is refused. "1-2" and "1.2.3" also pass, so code that reads the bounds must not
        // count on a number. The validator belongs to the field and goes with it.
        bound->lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.]*")), bound));
        // A hint for on-screen keyboards; the validator does the restricting.
        bound->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
    const std::pair<FormTextField *, QString PmSectionContent::NumberField::*> fields[] = {
        {label, &PmSectionContent::NumberField::label},
        {min, &PmSectionContent::NumberField::min},
        {max, &PmSectionContent::NumberField::max},
        {unit, &PmSectionContent::NumberField::unit}};
    for (const auto &[f, member] : fields)
        connect(f, &FormTextField::edited, this, [this, member](const QString &text) {
            m_number.*member = text;
            writeNumberField();
        });
    column->addWidget(label);
    auto *row = new QHBoxLayout;
    for (FormTextField *f : {min, max, unit})
        row->addWidget(f, 1);
    column->addLayout(row);
    // Border and text share one opacity, 120 / 255.0, or about 0.47. The divisor must stay a
    // floating-point number, since whole-number division would give 0.
    const auto faint = [](const AppTheme &t) { return BrandLook::withAlpha(t.colors.primary, 120 / 255.0); };
    auto *box = new PmValueBox(
        {.size = {72, 28}, .textSize = 11, .border = faint, .text = faint, .filled = false, .italic = true});
    box->setObjectName(QStringLiteral("previewBox"));
    m_capturePreview =
        new PmCaptureBox(QStringLiteral("format_list_numbered"),
                         {.titleSize = 12, .lineSize = 11, .noteSize = 10, .framed = false}, box, this);
    m_capturePreview->setObjectName(QStringLiteral("numberFieldPreview"));
    column->addWidget(m_capturePreview);
    m_capturePreview->showText(PmSectionContent::describe(m_number));
    m_capturePreview->setVisible(PmSectionContent::saysSomething(m_number));
}

// Builds both states of the tile at once: the large add button for a section without a picture,
// and the area with picture, description and change button for one that has it. showPicture() then
// decides which is visible. Both buttons open the same upload.
void PmBlockTile::buildImage(QVBoxLayout *column)
{
    m_addPicture = new QPushButton(QStringLiteral("Tap to add image"), this);
    m_addPicture->setObjectName(QStringLiteral("addPicture"));
    m_addPicture->setProperty("role", "outlined");
    m_addPicture->setFixedHeight(120);
    m_addPicture->setIconSize(QSize(32, 32));
    BrandLook::setIcon(m_addPicture, QStringLiteral("add_a_photo"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    connect(m_addPicture, &QPushButton::clicked, this, &PmBlockTile::openUpload);
    column->addWidget(m_addPicture);

    m_pictureArea = new QWidget(this);
    auto *area = new QVBoxLayout(m_pictureArea);
    area->setContentsMargins(0, 0, 0, 0);
    m_picture = new PmPictureView(PmPictureView::Fit::Cropped, m_pictureArea);
    m_picture->setObjectName(QStringLiteral("tilePicture"));
    area->addWidget(m_picture);
    m_imgDescCtrl =
        tileField("imageDescription", QStringLiteral("notes"), QStringLiteral("Image description"), {},
                  m_section.imageDescription.value_or(QString()), m_pictureArea);
    // The description has a field of its own in the section, beside the content, and this write
    // leaves the picture data alone.
    connect(m_imgDescCtrl, &FormTextField::edited, this,
            [this](const QString &text) { write({.imageDescription = text}); });
    area->addWidget(m_imgDescCtrl);
    auto *change = new QPushButton(QStringLiteral("Change Image"), m_pictureArea);
    change->setObjectName(QStringLiteral("changePicture"));
    change->setProperty("role", "outlined");
    BrandLook::setIcon(change, QStringLiteral("swap_horiz"), BrandLook::ink(&AppColorScheme::primary));
    connect(change, &QPushButton::clicked, this, &PmBlockTile::openUpload);
    area->addWidget(change, 0, Qt::AlignLeft);
    column->addWidget(m_pictureArea);
    showPicture();
}

// Brings the tile in line with m_section.imageData; a missing value and an empty one both mean no
// picture. It reads the section, so a new picture must have gone through write() before this is
// called.
void PmBlockTile::showPicture()
{
    const QString uri = m_section.imageData.value_or(QString());
    m_addPicture->setVisible(uri.isEmpty());
    m_pictureArea->setVisible(!uri.isEmpty());
    if (!uri.isEmpty())
        m_picture->setUri(uri);
}

// Opens the upload page and hands the saved picture to takePicture(). Without a navigator the
// click does nothing.
void PmBlockTile::openUpload()
{
    Navigator *navigator = AppNavigator::navigatorKey();
    if (!navigator)
        return;
    ImageUploadModel model = ImageUploadModel::empty();
    model.bresp = BaseResult{2, {}, {}};
    model.hasDescription = false;
    // takePicture() replaces the section's description with the one that comes back, so the
    // present one is sent along.
    model.description = m_section.imageDescription.value_or(QString());
    // The tile may be gone by the time the user saves, so the callback holds a guarded pointer and
    // then skips the work.
    navigator->push(new BHGImageUpload(model, [self = QPointer(this)](const ImageUploadModel &saved) {
        if (self)
            Zone::spawn(self->takePicture(saved));
        // Returned without waiting for the picture to be fitted, which goes on in the spawned
        // coroutine.
        return BaseResult{1, {}, {}};
    }));
}

// Stores a saved upload in the section. The model is taken by value because the coroutine can
// outlive the callback's reference to it. With no picture data in the model, uri stays unset, so
// just the description is replaced and the current picture remains.
QCoro::Task<> PmBlockTile::takePicture(ImageUploadModel saved)
{
    // Made before the wait, while the tile is certain to exist; afterwards it tells whether `this`
    // may still be used.
    QPointer<PmBlockTile> self(this);
    std::optional<QString> uri;
    const QString base64 = saved.base64String.value_or(QString());
    if (!base64.isEmpty()) {
        // Pictures travel inline in every work order made from the schedule: kept to a modest size, off
        // the event loop.
        QFuture<QByteArray> fitting = QtConcurrent::run([base64] {
            // Runs on a worker thread, so it works on its own copy of the text and touches no
            // member of the tile.
            return ImageDecode::fittedJpeg(QByteArray::fromBase64(base64.toLatin1()), pictureBox,
                                           pictureQuality);
        });
        // Control returns to the event loop here, and the tile can be destroyed before the result
        // arrives. No member may be used until the check below has passed.
        const QByteArray jpeg = co_await fitting;
        if (!self)
            co_return;
        // An empty result means no fitted JPEG was produced, and the upload is then stored as it
        // came, under its own file type. Otherwise the type is "jpeg", whatever was uploaded.
        uri = jpeg.isEmpty() ? PmSectionContent::pictureUri(saved.fileType.value_or(QString()), base64)
                             : PmSectionContent::pictureUri(QStringLiteral("jpeg"),
                                                            QString::fromLatin1(jpeg.toBase64()));
    }
    const QString description = saved.description.value_or(QString());
    // Picture and description go in together, so the owner gets one change and not two. The write
    // comes before the refresh because showPicture() reads the new picture from m_section.
    write({.imageData = uri, .imageDescription = description});
    m_imgDescCtrl->setText(description);
    showPicture();
}

// The last step of every edit. Fields not named in the changes keep their values.
void PmBlockTile::write(const EmPMSectionModel::Changes &changes)
{
    m_section = m_section.copyWith(changes);
    // The callback sees the section already updated, by reference to the tile's own copy. It must
    // hold a callable and must not destroy the tile on the spot, since takePicture() goes on using
    // members after this call.
    m_onChanged(m_section);
}

// Rebuilds the whole content from the fields in list order. Empty tasks are passed on too, and a
// removed row must already be out of m_checklistCtrls or its text would be written again.
void PmBlockTile::writeChecklist()
{
    QStringList items;
    for (const QLineEdit *edit : std::as_const(m_checklistCtrls))
        items << edit->text();
    write({.content = PmSectionContent::writeChecklist(items)});
}

// Refreshes the preview and the badge from the same level and message that are then written, so
// all three agree. Used for a new level as well as for a changed message.
void PmBlockTile::writeCallout()
{
    const PmSectionContent::Callout callout{m_level, m_calloutTextCtrl->text()};
    m_calloutPreview->showCallout(callout);
    showLevel();
    write({.content = PmSectionContent::write(callout)});
}

// Takes the level from m_level and the colours from the current theme, so it must run again
// whenever either changes. It needs m_badge, which callout tiles alone have.
void PmBlockTile::showLevel()
{
    const PmCalloutLook look = PmCalloutLook::of(m_level, currentThemeColors());
    m_badge->setText(PmCalloutLook::badgeLabel(m_level));
    m_badge->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 4px;")
            .arg(AppThemeBuilder::css(look.badgeBackground), AppThemeBuilder::css(look.badgeText)));
}

// Expects m_measure to hold the edit already. The preview appears with the first text worth
// showing and disappears again when the fields no longer say anything.
void PmBlockTile::writeMeasurement()
{
    m_capturePreview->showText(PmSectionContent::describe(m_measure));
    m_capturePreview->setVisible(PmSectionContent::saysSomething(m_measure));
    write({.content = PmSectionContent::write(m_measure)});
}

// The same sequence for m_number. Both types use m_capturePreview, which is no conflict because a
// tile has a single type for life.
void PmBlockTile::writeNumberField()
{
    m_capturePreview->showText(PmSectionContent::describe(m_number));
    m_capturePreview->setVisible(PmSectionContent::saysSomething(m_number));
    write({.content = PmSectionContent::write(m_number)});
}

#include "moc_PmBlockTile.cpp"
