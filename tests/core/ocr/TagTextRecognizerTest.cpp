// Tesseract comes from the text module, which loads on the first reading only: a run that never reads a tag
// never maps Tesseract and the libraries it brings.

#include "core/ocr/TagTextRecognizer.h"

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

bool tesseractMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libtesseract");
}

// Read once, before any case can load the module: a loaded library stays mapped.
const bool tesseractMappedAtStart = tesseractMapped();

QImage printedTag(const QString &text)
{
    QImage tag(900, 200, QImage::Format_RGB32);
    tag.fill(Qt::white);
    QPainter p(&tag);
    QFont font;
    font.setPixelSize(72);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(tag.rect(), Qt::AlignCenter, text);
    return tag;
}

} // namespace

TEST(TagTextRecognizer, LoadsTesseractOnTheFirstReadingAndReadsAPrintedLine)
{
    ASSERT_FALSE(tesseractMappedAtStart);
    const QList<TagTextRecognizer::Line> lines =
        TagTextRecognizer::recognize(printedTag(QStringLiteral("LOT 4821")));
    EXPECT_TRUE(tesseractMapped());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().text.contains(QStringLiteral("4821"))) << lines.first().text.toStdString();
    // Where the line stands in the picture: the middle band, not the whole tag.
    EXPECT_GT(lines.first().box.top(), 20);
    EXPECT_LT(lines.first().box.bottom(), 180);
}

TEST(TagTextRecognizer, ANullPictureIsAnError)
{
    EXPECT_THROW(TagTextRecognizer::recognize(QImage()), TagTextRecognizer::Error);
}
