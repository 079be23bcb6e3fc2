/*
 * Keeps the chosen value of a drop-down apart from the drop-down itself, so the choice can be set
 * before the entries arrive and survives their reloading. The progress bar and the drop-down share
 * one row and take turns being visible. A user's choice either becomes the new value and is
 * signalled, or, for the "Add New" entry, is undone before the add page opens.
 */
#include "RegistryFilter.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QProgressBar>

namespace {

const QString addNewValue = QStringLiteral("AddNew");

} // namespace

RegistryFilter::RegistryFilter(Setup setup, QWidget *parent) : QWidget(parent), m_setup(std::move(setup))
{
    const QString name = m_setup.label.toLower();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(name + QStringLiteral("FilterLoading"));
    // An equal minimum and maximum make Qt show a busy indicator instead of a percentage.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_bar->setFixedSize(m_setup.barWidth, 3);
    row->addWidget(m_bar, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(name + QStringLiteral("Filter"));
    m_combo->setToolTip(m_setup.label);
    m_combo->hide();
    row->addWidget(m_combo, 1);
    // QComboBox emits activated for the user's choices only, so the setCurrentIndex() calls in
    // this class don't signal a choice.
    connect(m_combo, &QComboBox::activated, this, Zone::wrap([this](int index) { choose(index); }));
    followTheme(m_combo, [this](const AppTheme &theme) { tintAddNew(theme); });
}

void RegistryFilter::setEntries(const std::optional<QList<DropdownItemModel>> &entries)
{
    m_bar->setVisible(!entries);
    m_combo->setVisible(bool(entries));
    if (!entries)
        return;
    m_combo->clear();
    m_combo->addItem(QStringLiteral("All ") + m_setup.label.toLower() + QStringLiteral("s"),
                     QStringLiteral("0"));
    for (const DropdownItemModel &item : *entries)
        m_combo->addItem(item.Text, item.ID);
    if (CCommon::getUserProfileMenuAccessByMenuCode(m_setup.addRight, QStringLiteral("EQM")).canCreate()) {
        m_combo->addItem(QStringLiteral("Add New"), addNewValue);
        tintAddNew(currentTheme());
    }
    // findData() gives -1 for a value not among the entries; the drop-down then shows the "All"
    // entry at 0 while m_value stays as it was.
    m_combo->setCurrentIndex(std::max(0, m_combo->findData(m_value)));
}

void RegistryFilter::tintAddNew(const AppTheme &theme)
{
    // The entry is missing before the first load and without the create right, yet a theme change
    // still comes through here.
    const int at = m_combo->findData(addNewValue);
    if (at < 0)
        return;
    m_combo->setItemIcon(at, MaterialIcon::icon(QStringLiteral("add"), theme.colors.primary));
    m_combo->setItemData(at, theme.info.color, Qt::ForegroundRole);
}

// A value with no entry yet is just remembered; the next setEntries() selects it.
void RegistryFilter::setValue(const QString &value)
{
    m_value = value;
    const int index = m_combo->findData(value);
    if (index >= 0)
        m_combo->setCurrentIndex(index);
}

QSize RegistryFilter::sizeHint() const
{
    return {QWidget::sizeHint().width(), m_combo->sizeHint().height()};
}

void RegistryFilter::choose(int index)
{
    const QString value = m_combo->itemData(index).toString();
    if (value != addNewValue) {
        m_value = value.isEmpty() ? QStringLiteral("0") : value;
        Q_EMIT chosen(m_value);
        return;
    }
    // By now the drop-down already shows "Add New", so the entry of the kept value is put back.
    m_combo->setCurrentIndex(std::max(0, m_combo->findData(m_value)));
    AppShell::show(m_setup.addPage);
}

#include "moc_RegistryFilter.cpp"
