#include "ProductionCodeWidget.h"

#include "DimmedDialog.h"
#include "core/theme/ThemeNotifier.h"
#include "features/OrderFulfillment/State/BuildListRules.h"
#include "lib/ui/FlowLayout.h"
#include "widgets/BrandLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int fieldLabelWidth = 80;
constexpr int codeDialogWidth = 420;
const QString noChoice = QStringLiteral("—");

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
    if (!initial.isEmpty() && list->findData(initial) < 0)
        list->addItem(initial, initial);
    list->setCurrentIndex(qMax(0, list->findData(initial)));
    return list;
}

} // namespace

ProductionCodeWidget::ProductionCodeWidget(const ProductProductionCodeModel &code, QString defaultProductCode,
                                           Changed onChanged, QWidget *parent)
    : QWidget(parent), _currentPCode(code), m_defaultProductCode(std::move(defaultProductCode)),
      m_onChanged(std::move(onChanged)), m_box(new QPushButton(this)), m_message(new QLabel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_box->setObjectName(QStringLiteral("productionCodeBox"));
    BrandLook::setIcon(m_box, QStringLiteral("qr_code"), BrandLook::ink(&AppColorScheme::primary));
    connect(m_box, &QPushButton::clicked, this, &ProductionCodeWidget::openDialog);
    column->addWidget(m_box);
    m_message->setObjectName(QStringLiteral("productionCodeError"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setFont(BrandLook::textFont(11));
    BrandLook::setInk(m_message, BrandLook::ink(&AppColorScheme::error));
    m_message->hide();
    column->addWidget(m_message);
    followTheme(this, [this](const AppTheme &) { showCode(); });
}

void ProductionCodeWidget::showCode()
{
    const AppColorScheme &c = currentThemeColors();
    const bool complete = BuildListRules::isComplete(_currentPCode);
    m_box->setText(complete ? BuildListRules::productionCodeText(_currentPCode)
                            : QStringLiteral("Tap to select"));
    const QColor border = m_failed ? c.error : complete ? c.primary : c.outline;
    const QColor fill = complete ? BrandLook::withAlpha(c.primary, 0.08) : QColor(Qt::transparent);
    m_box->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: 1px solid %3;"
                                        " border-radius: 8px; padding: 6px; text-align: left; }")
                             .arg((complete ? c.primary : c.onSurfaceVariant).name(),
                                  fill.name(QColor::HexArgb), border.name()));
}

bool ProductionCodeWidget::validate()
{
    m_failed = !BuildListRules::isComplete(_currentPCode);
    m_message->setText(QStringLiteral("Production code is required"));
    m_message->setVisible(m_failed);
    showCode();
    return !m_failed;
}

void ProductionCodeWidget::apply(const ProductProductionCodeModel &code)
{
    _currentPCode = code;
    if (m_onChanged)
        m_onChanged(code);
    showCode();
}

void ProductionCodeWidget::openDialog()
{
    if (!isVisible())
        return;
    auto *dialog = new DimmedDialog(this);
    dialog->setPlacement([](const QSize &window, const QFrame &card) {
        const int width = qMin(codeDialogWidth, window.width() - 24);
        const int wanted = card.hasHeightForWidth() ? card.heightForWidth(width) : card.sizeHint().height();
        const int height = qMin(wanted, window.height() - 24);
        return QRect((window.width() - width) / 2, (window.height() - height) / 2, width, height);
    });
    dialog->setObjectName(QStringLiteral("productionCodeDialog"));
    // The dialog lives on the window: it goes with the row it edits.
    connect(this, &QObject::destroyed, dialog, &DimmedDialog::dismiss);
    QFrame *card = dialog->card();
    auto *column = new QVBoxLayout(card);
    auto *title = new QHBoxLayout;
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("qr_code"), 20, BrandLook::ink(&AppColorScheme::primary));
    title->addWidget(icon);
    title->addWidget(BrandLook::label(QStringLiteral("Production Code"), BrandLook::textFont(16, QFont::Bold),
                                      &AppColorScheme::onSurface),
                     1);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("productionCodeClose"));
    close->setToolTip(QStringLiteral("Close"));
    close->setProperty("role", "text");
    BrandLook::setIcon(close, QStringLiteral("close"), BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    connect(close, &QPushButton::clicked, dialog, &DimmedDialog::dismiss);
    title->addWidget(close);
    column->addLayout(title);

    QStringList months;
    for (char letter = 'A'; letter <= 'L'; ++letter)
        months << QString(QLatin1Char(letter));
    QStringList batches;
    for (int n = 0; n <= 19; ++n)
        batches << QString::number(n);
    const QString code =
        _currentPCode.productCode.isEmpty() ? m_defaultProductCode : _currentPCode.productCode;
    QComboBox *month = choice("productionMonth", months, _currentPCode.month);
    QComboBox *day = choice("productionDay", twoDigits(), _currentPCode.day);
    QComboBox *product = choice("productionProductCode", twoDigits(), code);
    QComboBox *batch = choice("productionBatch", batches, _currentPCode.batchNumber);
    auto *lists = new QWidget;
    auto *flow = new FlowLayout(lists, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QComboBox *> fields[] = {{QStringLiteral("Month"), month},
                                                      {QStringLiteral("Day"), day},
                                                      {QStringLiteral("Code"), product},
                                                      {QStringLiteral("Batch #"), batch}};
    for (const auto &[label, list] : fields) {
        auto *cell = new QWidget;
        auto *cellColumn = new QVBoxLayout(cell);
        cellColumn->setContentsMargins(0, 0, 0, 0);
        cellColumn->addWidget(FieldLabel(label));
        cellColumn->addWidget(list);
        flow->addWidget(cell);
    }
    column->addWidget(lists);

    auto *errors = BrandLook::label({}, BrandLook::textFont(12), &AppColorScheme::onErrorContainer);
    errors->setObjectName(QStringLiteral("productionCodeErrors"));
    errors->setTextFormat(Qt::PlainText);
    errors->setWordWrap(true);
    errors->hide();
    followTheme(errors, [errors](const AppTheme &theme) {
        errors->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; padding: 8px; }")
                                  .arg(theme.colors.errorContainer.name()));
    });
    column->addWidget(errors);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("productionCodeCancel"));
    cancel->setProperty("role", "outlined");
    connect(cancel, &QPushButton::clicked, dialog, &DimmedDialog::dismiss);
    buttons->addWidget(cancel);
    auto *applyButton = new QPushButton(QStringLiteral("Apply"));
    applyButton->setObjectName(QStringLiteral("productionCodeApply"));
    applyButton->setProperty("role", "filled");
    BrandLook::setIcon(applyButton, QStringLiteral("check"), BrandLook::ink(&AppColorScheme::onPrimary));
    connect(applyButton, &QPushButton::clicked, this, [this, dialog, month, day, product, batch, errors] {
        const ProductProductionCodeModel chosen = ProductProductionCodeModel::empty().copyWith(
            month->currentData().toString(), day->currentData().toString(), product->currentData().toString(),
            batch->currentData().toString());
        const QStringList messages = BuildListRules::productionCodeMessages(chosen);
        if (!messages.isEmpty()) {
            errors->setText(QStringLiteral("Please fix the following errors:\n• ") +
                            messages.join(QStringLiteral("\n• ")));
            errors->show();
            dialog->place();
            return;
        }
        apply(chosen);
        dialog->dismiss();
    });
    buttons->addWidget(applyButton);
    column->addLayout(buttons);
    dialog->place();
    dialog->show();
    dialog->raise();
    // Shown, the lists take their style's height: measured again.
    QTimer::singleShot(0, dialog, &DimmedDialog::place);
    month->setFocus();
}

#include "moc_ProductionCodeWidget.cpp"
