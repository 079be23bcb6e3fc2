/*
 * A tracking field for a production code made of month, day, product code and batch number. The
 * base class TrackingFieldOf holds the value and gets its texts from the constructor; this class
 * supplies the value's text, its completeness and the dialog's content. fillDialog puts four lists
 * into the dialog and hands over two functions that read them, one for the failure messages and
 * one for the new value. The rules themselves are in BuildListRules.
 */
#include "ProductionCodeWidget.h"

#include "features/OrderFulfillment/State/BuildListRules.h"
#include "lib/ui/FlowLayout.h"
#include "widgets/BrandLook.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Shared by the labels and the lists, so each label is as wide as the list it belongs to.
constexpr int fieldLabelWidth = 80;
const QString noChoice = QStringLiteral("—");

// "01" to "31", padded with a zero. Serves both the day and the product code.
QStringList twoDigits()
{
    QStringList values;
    for (int n = 1; n <= 31; ++n)
        values << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return values;
}

// A column label of the code dialog: its text centred in a box 80 wide.
QLabel *FieldLabel(const QString &text)
{
    auto *label =
        BrandLook::label(text, BrandLook::textFont(12, QFont::DemiBold), &AppColorScheme::onSurfaceVariant);
    label->setFixedWidth(fieldLabelWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// "—" for none, then `values`; a stored value the list does not offer is shown as it is until changed.
QComboBox *choice(const char *name, const QStringList &values, const QString &initial)
{
    auto *list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    list->setFixedWidth(fieldLabelWidth);
    list->addItem(noChoice, QString());
    for (const QString &value : values)
        list->addItem(value, value);
    // The match is on the exact string: a stored "7" is not found among "01" to "31", so it is
    // added as an entry of its own at the end.
    if (!initial.isEmpty() && list->findData(initial) < 0)
        list->addItem(initial, initial);
    // findData gives -1 when nothing matches; qMax turns that into 0, the "—" entry.
    list->setCurrentIndex(qMax(0, list->findData(initial)));
    return list;
}

} // namespace

ProductionCodeWidget::ProductionCodeWidget(const ProductProductionCodeModel &code, QString defaultProductCode,
                                           Changed onChanged, QWidget *parent)
    : TrackingFieldOf(code, std::move(onChanged),
                      {.name = QStringLiteral("productionCode"),
                       .title = QStringLiteral("Production Code"),
                       .titleIcon = QStringLiteral("qr_code"),
                       .formMessage = QStringLiteral("Production code is required"),
                       .failuresHeading = QStringLiteral("Please fix the following errors:")},
                      parent),
      m_defaultProductCode(std::move(defaultProductCode))
{
    // Left to this constructor because the base constructor runs before m_defaultProductCode is
    // set and cannot reach this class's overrides.
    showValue();
}

bool ProductionCodeWidget::isComplete() const
{
    return BuildListRules::isComplete(currentValue());
}

QString ProductionCodeWidget::valueText() const
{
    return BuildListRules::productionCodeText(currentValue());
}

QString ProductionCodeWidget::boxIcon() const
{
    return QStringLiteral("qr_code");
}

// Fills the dialog from the current value, which is only read here; the selections become a value
// when the functions given to setApply run.
void ProductionCodeWidget::fillDialog(TrackingDialog &dialog)
{
    // One letter for each month, A for the first to L for the twelfth.
    QStringList months;
    for (char letter = 'A'; letter <= 'L'; ++letter)
        months << QString(QLatin1Char(letter));
    // Batches run from "0" to "19" without padding, unlike the days, so a stored "05" would appear
    // as an extra entry.
    QStringList batches;
    for (int n = 0; n <= 19; ++n)
        batches << QString::number(n);
    const ProductProductionCodeModel &current = currentValue();
    // The default only preselects the list when no product code is stored.
    const QString code = current.productCode.isEmpty() ? m_defaultProductCode : current.productCode;
    QComboBox *month = choice("productionMonth", months, current.month);
    QComboBox *day = choice("productionDay", twoDigits(), current.day);
    QComboBox *product = choice("productionProductCode", twoDigits(), code);
    QComboBox *batch = choice("productionBatch", batches, current.batchNumber);
    auto *lists = new QWidget;
    auto *flow = new FlowLayout(lists, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QComboBox *> fields[] = {{QStringLiteral("Month"), month},
                                                      {QStringLiteral("Day"), day},
                                                      {QStringLiteral("Code"), product},
                                                      {QStringLiteral("Batch #"), batch}};
    for (const auto &[label, list] : fields)
        flow->addWidget(BrandLook::labelled(FieldLabel(label), list, -1));
    dialog.contentLayout()->addWidget(lists);

    // Captures the list pointers by value, as the lambda outlives this method. It reads the item
    // data instead of the shown text, so "—" comes out as an empty string.
    const auto chosen = [month, day, product, batch] {
        return ProductProductionCodeModel::empty().copyWith(
            month->currentData().toString(), day->currentData().toString(), product->currentData().toString(),
            batch->currentData().toString());
    };
    // The failures stay until the next Apply, as the lists change.
    setApply(
        dialog, [chosen] { return BuildListRules::productionCodeMessages(chosen()); }, chosen);
}

#include "moc_ProductionCodeWidget.cpp"
