#pragma once

// The procedure-section widgets on a page of their own in the root window, as a form embeds them.

#include "ScreenFixture.h"
#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"

#include <QBuffer>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

class PmSectionsFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        replaceSplash();
    }

    // Pushes a page that holds `widget` at the top of a scrolling column, `width` wide.
    template <typename W> W *showOnPage(W *widget, int width = 480)
    {
        auto *page = new QScrollArea;
        auto *inside = new QWidget;
        auto *column = new QVBoxLayout(inside);
        column->addWidget(widget);
        column->addStretch();
        page->setWidget(inside);
        page->setWidgetResizable(true);
        navigator().push(page);
        app->resize(width, 900);
        EXPECT_TRUE(TestUtils::waitUntil([widget] { return widget->isVisible(); }));
        return widget;
    }

    static EmPMSectionModel section(const QString &type, const QString &content)
    {
        EmPMSectionModel s = EmPMSectionModel::ofType(type, 1);
        s.content = content;
        return s;
    }
    static QByteArray pictureFile(QSize size, const char *format = "PNG")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }
    static QString pictureUri(QSize size = {40, 20})
    {
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pictureFile(size).toBase64());
    }
};
