/*
 * Builds the read-only widgets for one section, once, in the constructor: the type selects an add
 * method, which interprets the content and appends to `m_column`. A method that finds nothing to
 * draw returns without appending, and the empty column then marks the section as drawing nothing.
 * After construction only a picture has more to do: its hint appears once it is decoded, and a
 * double click opens the viewer. The content is not read again, so a changed section needs a new
 * widget.
 */
#include "PmSectionRender.h"

#include "PmImageViewer.h"
#include "PmPictureView.h"
#include "PmSectionLooks.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The colour is given as a member of the colour scheme, not as a fixed value, so callers name a
// role and BrandLook::ink() turns it into the ink.
QLabel *plainText(const QString &text, const QFont &font, QColor AppColorScheme::*role, QWidget *parent)
{
    QLabel *label = sectionTextLabel(text, font, parent);
    BrandLook::setInk(label, BrandLook::ink(role));
    return label;
}

// "Double-tap to zoom" on black at 54 % over the picture's bottom right corner.
class ZoomHint : public QWidget {
public:
    explicit ZoomHint(QWidget *parent) : QWidget(parent)
    {
        // Lets a double click on the hint reach the picture beneath it, which would otherwise not
        // open from that corner.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(6, 3, 8, 3);
        row->setSpacing(4);
        auto *icon = new QLabel(this);
        BrandLook::setGlyph(icon, QStringLiteral("zoom_in"), 12, [](const AppTheme &t) { return t.onScrim; });
        auto *text = new QLabel(QStringLiteral("Double-tap to zoom"), this);
        text->setObjectName(QStringLiteral("zoomHint"));
        text->setFont(BrandLook::textFont(10));
        BrandLook::setInk(text, [](const AppTheme &t) { return t.onScrim; });
        row->addWidget(icon);
        row->addWidget(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // A copy, because the alpha is changed and the theme's own scrim colour must stay as it
        // is.
        QColor ground = currentTheme().scrim;
        ground.setAlphaF(0.54);
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

} // namespace

PmSectionRender::PmSectionRender(const EmPMSectionModel &section, QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(6);
    const QString &type = section.type;
    // Types are matched exactly, including case. One that matches no branch adds nothing and ends
    // up with zero height below.
    if (type == QLatin1String("header"))
        addHeader(section.content);
    else if (type == QLatin1String("text"))
        addText(section.content);
    else if (type == QLatin1String("checklist"))
        addChecklist(section.content);
    else if (type == QLatin1String("callout"))
        addCallout(section.content);
    else if (type == QLatin1String("measurement") || type == QLatin1String("number_input"))
        addCapture(type, section.content);
    else if (type == QLatin1String("image"))
        addImage(section);
    else if (type == QLatin1String("divider"))
        addDivider(section.content);
    // Must come after the dispatch. The column is empty for an unknown type, a checklist that is
    // unreadable or has no items, a blank callout and an image without data; headers, texts,
    // capture boxes and dividers add a widget even for empty content.
    m_nothing = m_column->isEmpty();
    if (m_nothing)
        setFixedHeight(0);
}

// The colours are functions of the theme, evaluated when the box paints, so the box needs no
// restyling of its own. `parent` may be null if the caller hands the box to an owner, as
// addCapture() does.
PmValueBox *PmSectionRender::readingBox(QWidget *parent)
{
    auto *box = new PmValueBox({.size = {64, 30},
                                .textSize = 11,
                                .border = [](const AppTheme &t) { return t.colors.outline; },
                                .text = [](const AppTheme &t) { return t.colors.onSurfaceVariant; },
                                .filled = true,
                                .italic = false},
                               parent);
    box->setObjectName(QStringLiteral("readingBox"));
    return box;
}

void PmSectionRender::addHeader(const QString &content)
{
    QLabel *label = plainText(content, BrandLook::condensedFont(18), &AppColorScheme::onSurface, this);
    label->setObjectName(QStringLiteral("sectionHeader"));
    // An empty heading still takes its line.
    label->setMinimumHeight(label->fontMetrics().height());
    m_column->addWidget(label);
}

void PmSectionRender::addText(const QString &content)
{
    QLabel *label = plainText(content, BrandLook::textFont(13), &AppColorScheme::onSurface, this);
    label->setObjectName(QStringLiteral("sectionText"));
    m_column->addWidget(label);
}

void PmSectionRender::addChecklist(const QString &content)
{
    const std::optional<QStringList> items = PmSectionContent::readChecklist(content);
    // No value means the content could not be read as a checklist; a list with no items passes
    // this test but adds no rows.
    if (!items)
        return;
    for (const QString &item : *items) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *box = new QLabel(this);
        box->setObjectName(QStringLiteral("checklistTick"));
        BrandLook::setGlyph(box, QStringLiteral("check_box_outline_blank"), 18,
                            BrandLook::ink(&AppColorScheme::onSurfaceVariant));
        // Top alignment keeps the tick beside the first line when a long item wraps.
        row->addWidget(box, 0, Qt::AlignTop);
        QLabel *text = plainText(item, BrandLook::textFont(13), &AppColorScheme::onSurface, this);
        text->setObjectName(QStringLiteral("checklistItem"));
        row->addWidget(text, 1);
        m_column->addLayout(row);
    }
}

void PmSectionRender::addCallout(const QString &content)
{
    const PmSectionContent::Callout callout = PmSectionContent::readCallout(content);
    // Tested before the box is made. Without a placeholder the box would merely hide itself, and a
    // hidden widget would stay in the column.
    if (callout.text.trimmed().isEmpty())
        return;
    auto *box = new PmCalloutBox({.iconSize = 18, .textSize = 13, .trimmed = false, .placeholder = {}}, this);
    box->setObjectName(QStringLiteral("calloutBox"));
    box->showCallout(callout);
    m_column->addWidget(box);
}

void PmSectionRender::addCapture(const QString &type, const QString &content)
{
    // Only two types get here, so whatever is not a measurement is read as a number field.
    const bool measurement = type == QLatin1String("measurement");
    // The reading box is made without a parent because PmCaptureBox takes it over in its
    // constructor.
    auto *box = new PmCaptureBox(
        measurement ? QStringLiteral("straighten") : QStringLiteral("format_list_numbered"),
        {.titleSize = 13, .lineSize = 12, .noteSize = 11, .framed = true}, readingBox(nullptr), this);
    box->setObjectName(QStringLiteral("captureBox"));
    box->showText(measurement ? PmSectionContent::describe(PmSectionContent::readMeasurement(content))
                              : PmSectionContent::describe(PmSectionContent::readNumberField(content)));
    m_column->addWidget(box);
}

void PmSectionRender::addImage(const EmPMSectionModel &section)
{
    // A missing image and an empty string are treated alike: neither picture nor caption is added,
    // even if there is a description.
    const QString uri = section.imageData.value_or(QString());
    if (uri.isEmpty())
        return;
    const QString caption = section.imageDescription.value_or(QString());
    auto *picture = new PmPictureView(PmPictureView::Fit::Proportional, this);
    picture->setObjectName(QStringLiteral("sectionPicture"));
    auto *hint = new ZoomHint(picture);
    hint->hide();
    auto *over = new QGridLayout(picture);
    over->setContentsMargins(6, 6, 6, 6);
    over->addWidget(hint, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    // Connected before setUri(), so that a signal sent during that call is not missed. The hint
    // stays hidden if the picture turns out broken. It is both the picture's child and the
    // connection's context, so the captured pointers are not used after either is gone.
    connect(picture, &PmPictureView::decoded, hint,
            [picture, hint] { hint->setVisible(!picture->isBroken()); });
    // The image is fetched at the time of the click, not copied now, when nothing has been decoded
    // yet.
    connect(picture, &PmPictureView::doubleClicked, this,
            [this, picture, caption] { openViewer(picture->picture(), caption); });
    picture->setUri(uri);
    m_column->addWidget(picture);
    // A caption of spaces gets no label here, but the viewer still receives it as stored.
    if (!caption.trimmed().isEmpty()) {
        QFont font = BrandLook::textFont(12);
        font.setItalic(true);
        QLabel *label = plainText(caption, font, &AppColorScheme::onSurfaceVariant, this);
        label->setObjectName(QStringLiteral("pictureCaption"));
        m_column->addWidget(label);
    }
}

void PmSectionRender::addDivider(const QString &content)
{
    auto *rule = new PmDividerRule(this);
    rule->setObjectName(QStringLiteral("dividerRule"));
    rule->setLabel(content);
    m_column->addWidget(rule);
}

void PmSectionRender::openViewer(const QImage &picture, const QString &caption)
{
    // One viewer at a time: further double clicks are ignored until the present one has been
    // destroyed.
    if (m_viewer)
        return;
    // The window is the parent, not this widget, so the viewer can outlive the section that opened
    // it.
    m_viewer = new PmImageViewer(picture, caption, window());
    m_viewer->setAttribute(Qt::WA_DeleteOnClose);
    // Closing deletes the viewer, and this clears the pointer so that the next double click can
    // open a new one. With `this` as context, the lambda does not run once the section itself is
    // gone.
    connect(m_viewer, &QObject::destroyed, this, [this] { m_viewer = nullptr; });
    m_viewer->open();
}

#include "moc_PmSectionRender.cpp"
