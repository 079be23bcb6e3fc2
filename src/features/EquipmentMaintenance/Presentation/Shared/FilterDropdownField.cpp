/*
 * Stacks a progress bar, a failure text, a drop-down and a message in one column, and setEntries
 * decides from the state of the entries which of them show. A choice leaves through picked; the
 * owner keeps the value and hands it back with the next setEntries, which fills the drop-down from
 * scratch.
 */
#include "FilterDropdownField.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Its open menu, frame included, is at least as wide as the window (and, as every drop-down's, inside it).
class WideMenuCombo : public QComboBox {
public:
    // The view sits in a popup container whose frame adds to the width on both sides, so it is
    // subtracted: in a window 400 wide with a frame of 1, the view gets 398. Worked out at each
    // opening, as the window may have been resized.
    void showPopup() override
    {
        const auto *menu = qobject_cast<const QFrame *>(view()->parentWidget());
        view()->setMinimumWidth(window()->width() - (menu ? 2 * menu->frameWidth() : 0));
        QComboBox::showPopup();
    }
};

} // namespace

FilterDropdownField::FilterDropdownField(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    m_loading = new QProgressBar;
    m_loading->setObjectName(objectName + QStringLiteral("_loading"));
    // Equal limits of 0 turn the bar into a busy indicator without a percentage.
    m_loading->setRange(0, 0);
    m_loading->setTextVisible(false);
    m_loading->setFixedHeight(4);
    m_failed = BrandLook::label(QString(), BrandLook::textFont(13), &AppColorScheme::error);
    m_failed->setObjectName(objectName + QStringLiteral("_failed"));
    m_failed->setWordWrap(true);
    m_combo = new WideMenuCombo;
    m_combo->setObjectName(objectName);
    m_combo->setMinimumHeight(44);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_error = BrandLook::label(QString(), BrandLook::textFont(12), &AppColorScheme::error);
    m_error->setObjectName(objectName + QStringLiteral("_error"));
    m_error->hide();
    // Emitted only when the user chooses an entry, not by setCurrentIndex, so an owner may call
    // setEntries in answer to picked without causing a loop.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        const QString id = m_combo->itemData(index).toString();
        Q_EMIT picked(id.isEmpty() ? QStringLiteral("0") : id);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_loading);
    column->addWidget(m_failed);
    column->addWidget(m_combo);
    column->addWidget(m_error);
}

void FilterDropdownField::setEntries(const AsyncValue<QList<DropdownItemModel>> &entries,
                                     const DropdownItemModel &first, const QString &value,
                                     const std::optional<DropdownItemModel> &held)
{
    m_loading->setVisible(entries.isLoading());
    m_failed->setVisible(entries.hasError());
    m_failed->setText(m_failurePrefix + entries.errorText());
    const bool ready = !entries.isLoading() && !entries.hasError();
    m_combo->setVisible(ready);
    if (!ready) {
        // The message belongs to the drop-down, which has just been hidden.
        m_error->hide();
        return;
    }
    // Clearing and filling change the current index several times; listeners of the combo box must
    // not take that for choices.
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_combo->addItem(first.Text, first.ID);
    for (const DropdownItemModel &item : entries.value())
        m_combo->addItem(item.Text, item.ID);
    // Has to come after the loop, since it searches the entries just added and would otherwise
    // produce a duplicate.
    if (held && m_combo->findData(held->ID) < 0)
        m_combo->addItem(held->Text, held->ID);
    const int chosen = m_combo->findData(value);
    // findData gives -1 for an unknown value, which falls back to index 0, the `first` entry.
    m_combo->setCurrentIndex(chosen < 0 ? 0 : chosen);
}

bool FilterDropdownField::showsField() const
{
    // Reads the combo box's own hidden flag. isVisible() would also be false while the form itself
    // is not on screen yet.
    return !m_combo->isHidden();
}

void FilterDropdownField::showError(const std::optional<QString> &error)
{
    BrandLook::showFieldError(m_combo, m_error, showsField() ? error : std::nullopt);
}

#include "moc_FilterDropdownField.cpp"
