#pragma once

// Printed carcass tags as a camera would see them: black lines of text on white, around the middle of the
// picture where the tag scanner's window lies.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

inline QImage tagPicture(const QStringList &lines, const QSize &size = {900, 1200})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(52);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    constexpr int lineHeight = 90;
    const int top = int(size.height() * 0.43) - int(lines.size()) * lineHeight / 2;
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(0, top + i * lineHeight, size.width(), lineHeight), Qt::AlignCenter, lines[i]);
    return image;
}
