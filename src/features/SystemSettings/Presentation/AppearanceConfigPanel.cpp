/*
 * Draws the appearance settings as one scrolling column and rebuilds the whole column whenever the
 * theme or background notifier reports a change. A click starts a coroutine that asks a notifier
 * to store the choice. On success the panel does nothing more itself, because the notifier's
 * change leads back to rebuild(), while a failure shows a message. The tiles, thumbnails and
 * preview paint themselves from values fixed when they were built, so a new selection appears
 * through new widgets and not through updated ones. Object names carry the keyboard focus from the
 * old widgets to the new ones, so they must stay unique and stable.
 */
#include "AppearanceConfigPanel.h"

#include "SettingsWidgets.h"
#include "core/CCNotifiers.h"
#include "core/imagehelper/ImageDecode.h"
#include "core/session/UserSession.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"
#include "widgets/GalleryImagePicker.h"
#include "widgets/ToggleSwitch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

using namespace SettingsWidgets;

namespace {

// Shared by setDarkMode() and setPalette(), which show it when the notifier answers that the
// choice was not stored.
const QString themeNotStored = QStringLiteral("The theme could not be saved.");

// One palette of the grid: its colour in a circle (checked when selected), its accent and its label.
class PaletteTile : public QAbstractButton {
public:
    // The selection is passed in and kept for the tile's life. Tiles are in no button group, so
    // nothing unchecks the old one on a click; the rebuilt grid does that.
    PaletteTile(const AppPaletteInfo &info, bool selected, const AppTheme &theme, QWidget *parent)
        : QAbstractButton(parent), m_info(info), m_selected(selected), m_theme(theme)
    {
        // rebuild() finds the tile again by this name to give the focus back, so the key must
        // differ between palettes.
        setObjectName(QStringLiteral("palette_") + info.key);
        setText(info.label);
        setAccessibleName(info.label);
        setCheckable(true);
        setChecked(selected);
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent() places its parts by fixed heights within these 96 pixels: circle 10 to 54,
        // accent bar 60 to 64, label 68 to 92. Change them together.
        setFixedSize(90, 96);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto &c = m_theme.colors;
        // The widest pen is 2 pixels and is centred on this edge, so it reaches 1 pixel outwards.
        // The inset of 1 keeps it within the widget.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        // A selected tile is tinted with its own palette colour, at an opacity that depends on the
        // brightness of the current theme; the others share one neutral fill.
        const QColor fill =
            m_selected ? AppThemeBuilder::withOpacity(m_info.primary, AppThemeBuilder::tileTint(c.isDark))
                       : c.surfaceContainerHighest;
        // Selection wins over focus: a selected tile keeps its 2 pixel border when focused, and
        // the thin outline marks focus on unselected tiles.
        p.setPen(m_selected ? QPen(m_info.primary, 2) : (hasFocus() ? QPen(c.outline, 1) : Qt::NoPen));
        p.setBrush(fill);
        p.drawRoundedRect(box, 12, 12);
        // Centred across the tile: at a width of 90 the circle starts at x = 45 - 22 = 23 and ends
        // at 67.
        const QRectF circle(width() / 2.0 - 22, 10, 44, 44);
        // The halo is 3 pixels larger on each side and is painted before the circle, which covers
        // its middle and leaves a translucent ring.
        if (m_selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppThemeBuilder::withOpacity(m_info.primary, 0.35));
            p.drawEllipse(circle.adjusted(-3, -3, 3, 3));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(m_info.primary);
        p.drawEllipse(circle);
        // The icon goes on top of the circle, so it must be drawn after it. Half of its 24 pixels
        // is taken off the centre (45, 32), which puts its corner at (33, 20). Its ink is derived
        // from the palette colour beneath, not from the current theme.
        if (m_selected)
            p.drawPixmap(circle.center() - QPointF(12, 12),
                         MaterialIcon::pixmap(QStringLiteral("check"), AppThemeBuilder::inkOn(m_info.primary),
                                              24, devicePixelRatioF()));
        // The pen is still off from the circle, so the bar gets no border.
        p.setBrush(m_info.accent);
        p.drawRoundedRect(QRectF(width() / 2.0 - 14, 60, 28, 4), 2, 2);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(m_selected ? QFont::Bold : QFont::Medium);
        p.setFont(font);
        // The selected palette is the theme's, whose primary reads on the tile in both brightnesses.
        p.setPen(m_selected ? c.primary : c.onSurfaceVariant);
        p.drawText(QRectF(0, 68, width(), 24), Qt::AlignCenter, m_info.label);
    }

private:
    AppPaletteInfo m_info;
    // Painting goes by this and not by isChecked(), which a click flips at once. The look
    // therefore changes when the panel is rebuilt from the stored state.
    bool m_selected;
    // Held by reference, not copied: the theme passed in must outlive the tile. rebuild() hides
    // the old content before its delayed deletion, so replaced tiles are not painted again.
    const AppTheme &m_theme;
};

// A background choice: the picture cropped to fill, its label on a dark strip, a check when selected.
class BgThumbnail : public QAbstractButton {
public:
    // The file is read in the background, so the constructor returns before there is a picture and
    // the thumbnail first appears as a plain fill with its label.
    BgThumbnail(const QString &name, const QString &label, const QString &file, bool selected,
                const AppTheme &theme, QWidget *parent)
        : QAbstractButton(parent), m_selected(selected), m_theme(theme)
    {
        setObjectName(name);
        setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setChecked(selected);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(100);
        setMinimumWidth(80);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        // The task runs on its own after the constructor returns; load() itself checks whether the
        // thumbnail still exists when the picture arrives.
        Zone::spawn(load(file));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The widest border is 2.5 pixels, which reaches 1.25 outwards from this edge, so an inset
        // of 1.5 keeps it within the widget.
        const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath clip;
        clip.addRoundedRect(box, 10, 10);
        // Rounds the corners of the fill, the picture and the label strip alike, as all three are
        // drawn while the clip is set.
        p.setClipPath(clip);
        p.fillRect(box, m_theme.colors.surfaceContainerHighest);
        // Null until load() has finished, and also when decoding gave no image; the fill above
        // then stays visible.
        if (!m_picture.isNull()) {
            // The picture is scaled until it covers the widget, then centred so the excess falls
            // outside. A 400x200 picture in a 160x100 thumbnail becomes 200x100 and is drawn at x
            // = (160 - 200) / 2 = -20, losing 20 pixels on each side.
            const QImage scaled =
                m_picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.drawImage(QPointF((width() - scaled.width()) / 2.0, (height() - scaled.height()) / 2.0),
                        scaled);
        }
        const QRectF strip(box.left(), box.bottom() - 24, box.width(), 24);
        p.fillRect(strip, m_theme.scrim);
        QFont font = this->font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(m_theme.onScrim);
        p.drawText(strip, Qt::AlignCenter, text());
        // The border is centred on the clip's edge, so with the clip still set its outer half
        // would be cut away.
        p.setClipping(false);
        // A selected thumbnail already has the strongest border, so focus is drawn just on the
        // others, with the same colour but 1.5 pixels wide instead of 2.5.
        const bool focusShown = hasFocus() && !m_selected;
        p.setPen(m_selected ? QPen(m_theme.colors.primary, 2.5)
                            : QPen(focusShown ? m_theme.colors.primary : m_theme.colors.outline,
                                   focusShown ? 1.5 : 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 10, 10);
        if (m_selected) {
            // The badge lies 6 pixels in from the top and right edges. The 14 pixel icon is offset
            // by 3 to sit in the middle of its 20 pixels: 3 + 14 + 3.
            const QRectF badge(box.right() - 26, box.top() + 6, 20, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(m_theme.colors.primary);
            p.drawEllipse(badge);
            p.drawPixmap(badge.topLeft() + QPointF(3, 3),
                         MaterialIcon::pixmap(QStringLiteral("check"), m_theme.colors.onPrimary, 14,
                                              devicePixelRatioF()));
        }
    }

private:
    // Decoded off the event loop at thumbnail size.
    QCoro::Task<> load(QString file)
    {
        // The thumbnail can be deleted during the decoding, as any rebuild replaces it. The
        // pointer then turns null and the result is dropped. The file name is taken by value
        // because the coroutine outlives the caller's string.
        QPointer<BgThumbnail> self(this);
        // The worker captures the file name alone and does not touch the widget, which belongs to
        // the GUI thread.
        QFuture<QImage> decoding =
            QtConcurrent::run([file] { return ImageDecode::covering(file, QSize(400, 200)); });
        const QImage picture = co_await decoding;
        if (!self)
            co_return;
        // The coroutine resumes on the thread that awaited, so the widget may be changed here.
        // Without update() the picture would wait for the next unrelated repaint.
        m_picture = picture;
        update();
    }

    bool m_selected;
    const AppTheme &m_theme;
    QImage m_picture;
};

// The theme of a palette drawn with its own colours, whatever the page around it uses.
class ThemePreview : public QWidget {
public:
    // Builds a complete theme of its own from the palette and brightness, so painting needs
    // nothing from the notifiers.
    ThemePreview(AppColorPalette palette, bool isDark, QWidget *parent)
        : QWidget(parent), m_theme(AppThemeBuilder::build(palette, isDark)),
          m_icon(AppPaletteInfo::of(palette).icon)
    {
        setObjectName(QStringLiteral("themePreview"));
        // The parts painted below end at y = 168 (the button from 132, 36 high), which leaves 22
        // pixels of surface under them.
        setFixedHeight(190);
    }
    const AppTheme &theme() const { return m_theme; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto &c = m_theme.colors;
        const qreal dpr = devicePixelRatioF();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        // Stays set for the whole painting, so the app bar's top corners are rounded along with
        // the surface.
        p.setClipPath(clip);
        p.fillRect(rect(), c.surface);
        const QRect bar(0, 0, width(), 48);
        p.fillRect(bar, c.primary);
        p.drawPixmap(12, 12, MaterialIcon::pixmap(QStringLiteral("menu"), c.onPrimary, 24, dpr));
        QFont title(QStringLiteral("Barlow Condensed"));
        title.setPixelSize(18);
        title.setWeight(QFont::DemiBold);
        p.setFont(title);
        p.setPen(c.onPrimary);
        // The text keeps 48 pixels free on both sides, enough for the 24 pixel icons that stand 12
        // pixels from the edges.
        p.drawText(bar.adjusted(48, 0, -48, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarnel"));
        p.drawPixmap(width() - 36, 12, MaterialIcon::pixmap(m_icon, c.onPrimary, 24, dpr));
        // Two cards share the width less three gaps of 12. At a width of 300 each is (300 - 36) /
        // 2 = 132 wide; they start at 12 and 156, and the second ends at 288.
        const int cardWidth = (width() - 36) / 2;
        miniCard(p, QRect(12, 60, cardWidth, 60), QStringLiteral("shopping_bag"), QStringLiteral("Orders"),
                 c.primary);
        miniCard(p, QRect(24 + cardWidth, 60, cardWidth, 60), QStringLiteral("local_shipping"),
                 QStringLiteral("Fulfillment"), c.secondary);
        const QRectF confirm(12, 132, width() - 24, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(c.primary);
        p.drawRoundedRect(confirm, 10, 10);
        p.setPen(c.onPrimary);
        QFont label = font();
        label.setWeight(QFont::DemiBold);
        p.setFont(label);
        p.drawText(confirm, Qt::AlignCenter, QStringLiteral("Confirm Order"));
    }

private:
    // Uses one colour for icon, text and tint. The tint is that colour at 10 percent, blended over
    // the surface into the card's fill.
    void miniCard(QPainter &p, const QRect &box, const QString &icon, const QString &label,
                  const QColor &color)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(AppThemeBuilder::blend(AppThemeBuilder::withOpacity(color, 0.1), m_theme.colors.surface));
        p.drawRoundedRect(box, 8, 8);
        // The 18 pixel icon is centred by taking 9 off the middle and starts 10 pixels in. The
        // text begins at 34, which leaves a gap of 6 after the icon's end at 28.
        p.drawPixmap(box.left() + 10, box.center().y() - 9,
                     MaterialIcon::pixmap(icon, color, 18, devicePixelRatioF()));
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(QFont::DemiBold);
        p.setFont(font);
        p.setPen(color);
        p.drawText(box.adjusted(34, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    }

    AppTheme m_theme;
    QString m_icon;
};

} // namespace

// Reports one interaction to the session's idle service, then subscribes to both notifiers. The
// first rebuild() comes last because it reads both watches and adds to the layout.
AppearanceConfigPanel::AppearanceConfigPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("appearanceConfigPanel"));
    ProviderContainer &run = ProviderContainer::current();
    run.read(userSessionProvider).idleService().registerInteraction();
    m_theme = run.watch(themeProvider, this, [this] { rebuild(); });
    m_background = run.watch(backgroundImageProvider, this, [this] { rebuild(); });
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// Looks at the disk on each call, so a stored path whose file has been deleted counts as no custom
// picture.
bool AppearanceConfigPanel::hasCustomImage() const
{
    const auto &path = m_background->state().path;
    return path && QFile::exists(*path);
}

void AppearanceConfigPanel::rebuild()
{
    // The old content may be running the click that changed the state: it goes once that has returned.
    const QString focused = focusWidget() ? focusWidget()->objectName() : QString();
    int scrolled = 0;
    // Null on the first call from the constructor, when there is nothing to take away.
    if (m_content) {
        if (auto *scroll = m_content->findChild<QScrollArea *>())
            scrolled = scroll->verticalScrollBar()->value();
        m_content->hide();
        // Detaching takes the old content out of the panel and its layout at once, although its
        // deletion waits for the event loop.
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = buildContent();
    m_layout->addWidget(m_content);
    if (auto *scroll = m_content->findChild<QScrollArea *>())
        scroll->verticalScrollBar()->setValue(scrolled);
    // The same control exists again under the same name unless the change removed it, as with the
    // remove button once the custom picture is gone. Then no focus is set.
    if (!focused.isEmpty())
        if (auto *again = m_content->findChild<QWidget *>(focused))
            again->setFocus();
}

// Returns one widget that owns the entire column, so rebuild() can replace everything by swapping
// this single child.
QWidget *AppearanceConfigPanel::buildContent()
{
    auto *holder = new QWidget(this);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent, since scrolling() is what places it inside the holder.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(0);
    column->addWidget(header(QStringLiteral("Theme Mode"), content));
    column->addWidget(buildThemeMode(content));
    column->addWidget(header(QStringLiteral("Color Theme"), content));
    column->addWidget(buildPaletteGrid(content));
    column->addWidget(header(QStringLiteral("Background Image"), content));
    column->addWidget(buildBackgroundCard(content));
    column->addWidget(header(QStringLiteral("Preview"), content));
    QFrame *preview = card(content);
    const ThemeState &state = m_theme->state();
    auto *previewBox = new QWidget(preview);
    auto *previewLayout = new QVBoxLayout(previewBox);
    previewLayout->setContentsMargins(12, 12, 12, 12);
    // Built from the notifier's current palette and brightness, so the preview follows each
    // rebuild.
    previewLayout->addWidget(new ThemePreview(state.palette, state.isDark, previewBox));
    preview->layout()->addWidget(previewBox);
    column->addWidget(preview);
    column->addStretch();
    holderLayout->addWidget(scrolling(content, holder));
    return holder;
}

// Icon, texts and switch all come from one reading of the state, so they agree with each other
// until the next rebuild.
QWidget *AppearanceConfigPanel::buildThemeMode(QWidget *parent)
{
    const bool dark = m_theme->state().isDark;
    QFrame *mode = card(parent);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    row->addWidget(iconLabel(dark ? QStringLiteral("dark_mode") : QStringLiteral("light_mode"), 22, mode));
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(dark ? QStringLiteral("Dark Mode") : QStringLiteral("Light Mode"), mode);
    title->setObjectName(QStringLiteral("themeModeTitle"));
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    texts->addWidget(title);
    texts->addWidget(
        new QLabel(dark ? QStringLiteral("Using dark theme") : QStringLiteral("Using light theme"), mode));
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(QString(), mode);
    toggle->setObjectName(QStringLiteral("darkModeSwitch"));
    toggle->setAccessibleName(QStringLiteral("Dark Mode"));
    toggle->setChecked(dark);
    row->addWidget(toggle);
    // A plain QLayout cannot take a nested layout, so this relies on card() using a QVBoxLayout.
    static_cast<QVBoxLayout *>(mode->layout())->addLayout(row);
    // Listens to clicked, which setChecked() does not emit, so setting the switch from the state
    // cannot start a store.
    connect(toggle, &QCheckBox::clicked, this, [this](bool on) { Zone::spawn(setDarkMode(on)); });
    return mode;
}

// The tiles have a fixed size, so three of them need 3 * 90 pixels plus two gaps and two margins
// of 12, 318 in all.
QWidget *AppearanceConfigPanel::buildPaletteGrid(QWidget *parent)
{
    QFrame *box = card(parent);
    auto *gridHost = new QWidget(box);
    gridHost->setObjectName(QStringLiteral("paletteGrid"));
    auto *grid = new QGridLayout(gridHost);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(12);
    // Rows wrap at three tiles: the panel is at least as wide as a phone.
    constexpr int perRow = 3;
    const AppTheme &theme = m_theme->theme();
    const auto &all = AppPaletteInfo::all();
    for (int i = 0; i < all.size(); ++i) {
        auto *tile = new PaletteTile(all[i], all[i].palette == m_theme->state().palette, theme, gridHost);
        // Tiles fill row by row: index 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        grid->addWidget(tile, i / perRow, i % perRow);
        // Copied for the lambda, which runs long after the loop index has changed.
        const AppColorPalette palette = all[i].palette;
        connect(tile, &QAbstractButton::clicked, this, [this, palette] { Zone::spawn(setPalette(palette)); });
    }
    // Column 3 lies past the last tile and holds nothing. It takes up the spare width, so the
    // tiles stay together on the left.
    grid->setColumnStretch(perRow, 1);
    box->layout()->addWidget(gridHost);
    return box;
}

QWidget *AppearanceConfigPanel::buildBackgroundCard(QWidget *parent)
{
    const BgImageState &state = m_background->state();
    // Tested once per build, so the second thumbnail, the caption of the choose button and the
    // remove button cannot disagree if the file disappears meanwhile.
    const bool custom = hasCustomImage();
    const AppTheme &theme = m_theme->theme();
    QFrame *box = card(parent);
    auto *inner = new QWidget(box);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    auto *thumbs = new QHBoxLayout;
    thumbs->setSpacing(12);
    auto *original =
        new BgThumbnail(QStringLiteral("originalThumbnail"), QStringLiteral("Original"),
                        BackgroundImageNotifier::builtInImage(), state.useOriginal, theme, inner);
    thumbs->addWidget(original);
    // The flag means "use the original": true here, false for the custom picture.
    connect(original, &QAbstractButton::clicked, this, [this] { Zone::spawn(setActive(true)); });
    if (custom) {
        // Dereferencing the path is allowed here because hasCustomImage() has found it set.
        auto *mine = new BgThumbnail(QStringLiteral("customThumbnail"), QStringLiteral("My Image"),
                                     *state.path, !state.useOriginal, theme, inner);
        thumbs->addWidget(mine);
        connect(mine, &QAbstractButton::clicked, this, [this] { Zone::spawn(setActive(false)); });
    }
    column->addLayout(thumbs);
    auto *buttons = new QHBoxLayout;
    auto *choose =
        new QPushButton(MaterialIcon::icon(QStringLiteral("image"), theme.colors.primary),
                        custom ? QStringLiteral("Change My Image") : QStringLiteral("Choose Image"), inner);
    choose->setObjectName(QStringLiteral("chooseImageButton"));
    choose->setProperty("role", "outlined");
    // Lets Enter press the button while it has the focus; a push button otherwise reacts to Space.
    choose->setAutoDefault(true);
    buttons->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, [this] { Zone::spawn(pickImage()); });
    if (custom) {
        auto *remove =
            new QPushButton(MaterialIcon::icon(QStringLiteral("delete_outline"), theme.colors.error),
                            QStringLiteral("Remove My Image"), inner);
        remove->setObjectName(QStringLiteral("removeImageButton"));
        remove->setProperty("role", "outlined");
        remove->setAutoDefault(true);
        // Colours the caption to match the icon, which was given the error colour when it was
        // created.
        remove->setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(theme.colors.error)));
        buttons->addWidget(remove);
        connect(remove, &QPushButton::clicked, this, [this] { Zone::spawn(removeCustomImage()); });
    }
    column->addLayout(buttons);
    auto *hint = new QLabel(
        QStringLiteral(
            "Tap a thumbnail to switch. Reverts to Original automatically if app data is cleared."),
        inner);
    hint->setWordWrap(true);
    QFont small = hint->font();
    small.setPixelSize(11);
    hint->setFont(small);
    column->addWidget(hint);
    box->layout()->addWidget(inner);
    return box;
}

// Does nothing further on success, as the notifier's change rebuilds the panel.
QCoro::Task<> AppearanceConfigPanel::setDarkMode(bool isDark)
{
    // Taken before the await, because the panel can be closed while the choice is being stored.
    // The notifier is also fetched first, so no member is read after the await without a check.
    QPointer<AppearanceConfigPanel> self(this);
    ThemeNotifier &theme = *m_theme;
    const bool stored = co_await theme.setDarkMode(isDark);
    if (!stored && self) {
        CCNotifiers(self).showErrorMessage(themeNotStored);
        // The click has already flipped the switch although the state did not change; building it
        // anew puts it back.
        rebuild();
    }
}

// Works like setDarkMode(): the rebuild after a failure restores the checked state that the click
// flipped on the tile.
QCoro::Task<> AppearanceConfigPanel::setPalette(AppColorPalette palette)
{
    QPointer<AppearanceConfigPanel> self(this);
    ThemeNotifier &theme = *m_theme;
    const bool stored = co_await theme.setPalette(palette);
    if (!stored && self) {
        CCNotifiers(self).showErrorMessage(themeNotStored);
        rebuild();
    }
}

// Here the result is the other way round: a value means failure and holds the message to show,
// while an empty one means success.
QCoro::Task<> AppearanceConfigPanel::setActive(bool useOriginal)
{
    QPointer<AppearanceConfigPanel> self(this);
    BackgroundImageNotifier &background = *m_background;
    const BackgroundImageNotifier::Failure failure = co_await background.setActive(useOriginal);
    if (failure && self) {
        CCNotifiers(self).showErrorMessage(*failure);
        // The clicked thumbnail is checkable and has flipped its state, so it is built again from
        // the unchanged setting.
        rebuild();
    }
}

// A failure needs no rebuild, unlike in setActive(): the remove button has no checked state to put
// back.
QCoro::Task<> AppearanceConfigPanel::removeCustomImage()
{
    QPointer<AppearanceConfigPanel> self(this);
    BackgroundImageNotifier &background = *m_background;
    const BackgroundImageNotifier::Failure failure = co_await background.removeCustomImage();
    if (failure && self)
        CCNotifiers(self).showErrorMessage(*failure);
}

// Nothing of the panel is used after the await, so this coroutine keeps no guard pointer.
QCoro::Task<> AppearanceConfigPanel::pickImage()
{
    // The picker shows a failed copy or write itself.
    co_await GalleryImagePicker::pickBackground(this);
}

#include "moc_AppearanceConfigPanel.cpp"
