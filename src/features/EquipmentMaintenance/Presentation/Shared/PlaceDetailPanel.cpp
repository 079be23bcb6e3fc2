/*
 * Shows one place record as an action strip above a scrolling body and carries out its deletion.
 * The constructor builds all widgets once from the setup, which the panel keeps because the delete
 * steps read their texts and callbacks from it later. A delete runs from the strip's button
 * through confirmDelete() to the coroutine deleteNow(). Both the answer to the question and the
 * server's reply may arrive after the panel has gone, so each is checked against a QPointer first.
 */
#include "PlaceDetailPanel.h"

#include "PanelActionButton.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/TNPhotoGallery.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *placeSectionHeader(const QString &title)
{
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("sectionHeader"));
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; letter-spacing: 0.4px;"));
    return label;
}

// A figure's card: the icon, the value large and bold, the label small and muted.
QFrame *statCard(const PlaceDetailPanel::Stat &stat)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("statCard"));
    followTheme(card, [card](const AppTheme &theme) {
        const AppColorScheme &c = theme.colors;
        // The second rule reaches the label by its object name, so it also applies to the
        // statLabel that is added to the card further down.
        card->setStyleSheet(
            QStringLiteral("QFrame#statCard { background: %1; border: 1px solid %2; border-radius: 10px; }"
                           " QLabel#statLabel { color: %3; }")
                .arg(AppThemeBuilder::css(AppThemeBuilder::withOpacity(c.primaryContainer, 0.3)),
                     AppThemeBuilder::css(c.outlineVariant), AppThemeBuilder::css(c.onSurfaceVariant)));
    });
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(4);
    auto *icon = new QLabel(card);
    BrandLook::setGlyph(icon, stat.icon, 22, BrandLook::ink(&AppColorScheme::primary));
    column->addWidget(icon);
    auto *value = new QLabel(stat.value, card);
    value->setObjectName(QStringLiteral("statValue"));
    value->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 20px;"));
    column->addWidget(value);
    auto *label = new QLabel(stat.label, card);
    label->setObjectName(QStringLiteral("statLabel"));
    // This sets only the size; the colour comes from the card's style sheet and so follows the
    // theme.
    label->setStyleSheet(QStringLiteral("font-size: 12px;"));
    column->addWidget(label);
    return card;
}

} // namespace

PlaceDetailPanel::PlaceDetailPanel(Setup setup, QWidget *parent) : QWidget(parent), m_setup(std::move(setup))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The constructor's argument has already been moved from, so actionStrip() and content() read
    // m_setup instead.
    column->addWidget(actionStrip());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("placeDetailScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the body would keep its own size instead of following the panel's width, and
    // the stretch at its end would have no height to fill.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content());
    column->addWidget(scroll, 1);
}

QWidget *PlaceDetailPanel::actionStrip()
{
    const UserProfileAccessModel rights =
        CCommon::getUserProfileMenuAccessByMenuCode(m_setup.rightsMenu, QStringLiteral("EQM"));
    // Being embedded is not enough: without a close action the strip falls back to Back. The two
    // are exclusive, and if back is empty too, neither button appears.
    const bool beside = m_setup.embedded && m_setup.onClose;
    // The rights take effect through null functions, since an action that is not set gets no
    // button. The delete lambda is wrapped in std::function explicitly because a lambda and
    // nullptr have no common type for the conditional.
    return panelActionStrip(
        QStringLiteral("placeActions"),
        {.close = beside ? m_setup.onClose : nullptr,
         .back = beside ? nullptr : m_setup.back,
         .edit = rights.canEdit() ? m_setup.edit : nullptr,
         .workOrder = m_setup.workOrder,
         .schedule = m_setup.schedule,
         .remove = rights.canDelete() ? std::function<void()>([this] { confirmDelete(); }) : nullptr});
}

QWidget *PlaceDetailPanel::content()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("placeDetailBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 40);
    column->setSpacing(8);
    if (!m_setup.images.isEmpty()) {
        QStringList urls;
        // An image without a thumbnail URL still adds an empty entry, so the gallery's positions
        // match those in the image list.
        for (const EMImageModel &image : m_setup.images)
            urls << image.imageThumbURL.value_or(QString());
        auto *gallery = new TNPhotoGallery(urls, body);
        gallery->setObjectName(QStringLiteral("placeGallery"));
        column->addWidget(gallery, 0, Qt::AlignHCenter);
        column->addSpacing(16);
    }
    column->addWidget(placeSectionHeader(m_setup.detailsTitle));
    column->addWidget(new DetailsCard(QStringLiteral("detailsCard"), m_setup.rows, DetailsCardLooks::panel));
    column->addSpacing(16);
    column->addWidget(placeSectionHeader(QStringLiteral("Summary")));
    auto *stats = new QHBoxLayout;
    stats->setSpacing(10);
    // Each card gets the same stretch, so the figures share the row's width evenly, limited only
    // by their minimum widths.
    for (const Stat &stat : m_setup.stats)
        stats->addWidget(statCard(stat), 1);
    column->addLayout(stats);
    column->addStretch();
    return body;
}

void PlaceDetailPanel::confirmDelete()
{
    // The question is answered later, possibly after the panel has been replaced, so the callback
    // holds a guarded pointer rather than `this`.
    CCommon::confirm(
        this, m_setup.deleteTitle, m_setup.deleteMessage,
        [self = QPointer(this)] {
            if (self)
                Zone::spawn(self->deleteNow());
        },
        QStringLiteral("Delete"), ConfirmKind::Destructive);
}

QCoro::Task<> PlaceDetailPanel::deleteNow()
{
    // If the panel goes while the server answers, the coroutine ends without a message and without
    // afterDelete(), because both would need members of the panel.
    QPointer<PlaceDetailPanel> self(this);
    const BaseResult result = co_await m_setup.remove();
    if (!self)
        co_return;
    if (result.Status == 1) {
        // afterDelete() comes last because it may remove this panel, on which the message is
        // raised.
        CCNotifiers(this).showSuccessMessage(m_setup.deletedText);
        m_setup.afterDelete();
    } else {
        CCNotifiers(this).showErrorMessage(result.Message);
    }
}

#include "moc_PlaceDetailPanel.cpp"
