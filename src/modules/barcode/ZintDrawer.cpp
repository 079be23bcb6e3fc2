/*
 * Turns a symbology name and its data into an SVG string, with zint computing the bars. A table
 * row gives each name its zint code, box size and accepted pattern; the data passes the pattern,
 * then the check digit test, then Codabar framing, before zint encodes it. Refused data or a zint
 * error gives an empty string. The vector zint fills is then written out as rectangles and texts.
 */
#include "ZXingZintModule.h"

#include <QRegularExpression>

#include <zint.h>

#include <memory>
#include <optional>

namespace {

struct Symbology {
    const char *name;
    int zint;
    int width;
    int height;
    // What the symbology accepts before zint sees it; zint checks the rest (check digits, GS1 syntax).
    const char *pattern;
    // Square modules: the symbol keeps its proportions inside the box instead of filling it.
    bool square = false;
    // Data of this length ends in its own check digit, verified here; zint gets the data without it.
    int checkedLength = 0;
};

// clang-format off
constexpr Symbology symbologies[] = {
    {"code 39", BARCODE_CODE39, 200, 80, R"([0-9A-Z \-.$/+%]+)"},
    {"code 93", BARCODE_CODE93, 200, 80, R"([\x00-\x7f]+)"},
    {"code 128", BARCODE_CODE128, 200, 80, R"([\x00-\xff]+)"},
    {"gs1-128", BARCODE_GS1_128, 200, 80, R"([\x00-\x7f]+)"},
    {"interleaved 2 of 5", BARCODE_C25INTER, 200, 80, R"((\d\d)+)"},
    {"ean-13", BARCODE_EANX, 200, 80, R"(\d{12,13})", false, 13},
    {"ean-8", BARCODE_EANX, 200, 80, R"(\d{7,8})", false, 8},
    {"upc-a", BARCODE_UPCA, 200, 80, R"(\d{11,12})", false, 12},
    {"upc-e", BARCODE_UPCE, 100, 80, R"(\d{6,8})", false, 8},
    {"codebar", BARCODE_CODABAR, 200, 80, R"([A-Da-d]?[0-9\-$:/.+]+[A-Da-d]?)"},
    {"qr code", BARCODE_QRCODE, 200, 200, R"(.+)", true},
    {"pdf417", BARCODE_PDF417, 200, 30, R"(.+)"},
    {"data matrix", BARCODE_DATAMATRIX, 200, 200, R"(.+)", true},
    {"aztec", BARCODE_AZTEC, 200, 200, R"(.+)", true},
};
// clang-format on
constexpr Symbology fallback{"", BARCODE_AZTEC, 200, 80, R"(.+)", true};

const Symbology &symbologyNamed(const QString &name)
{
    for (const Symbology &s : symbologies) {
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return s;
    }
    // An unknown name is not an error: its data is drawn as Aztec.
    return fallback;
}

bool accepts(const Symbology &s, const QString &data)
{
    // Anchored, so the whole data must match and not just a part; the dot also takes line breaks,
    // which 2D codes may hold. Empty data fails every pattern, as each needs at least one
    // character.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QLatin1String(s.pattern)),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(data).hasMatch();
}

// Codabar needs start and stop characters; data without them gets A and B.
QString withStartStop(const QString &data)
{
    static const QString marks = QStringLiteral("ABCD");
    // The size test keeps a lone "A" from counting as both start and stop. "a12b" becomes "A12B",
    // "1234" becomes "A1234B".
    const bool framed =
        data.size() > 1 && marks.contains(data.front().toUpper()) && marks.contains(data.back().toUpper());
    return framed ? data.toUpper() : QStringLiteral("A") + data + QStringLiteral("B");
}

// The GTIN check digit (mod 10, weights 3 and 1 from the right) of the digits.
int checkDigit(const QString &digits)
{
    // For 9638507, from the right: 21 + 0 + 15 + 8 + 9 + 6 + 27 = 86, so the digit is 4. The outer
    // modulo turns 10 into 0 when the sum is a multiple of ten.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits.at(digits.size() - 1 - i).digitValue() * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

// The UPC-A digits (without check digit) of a UPC-E number system digit and its six digits.
QString expandUpcE(const QString &code)
{
    // Expects seven digits and gives eleven; the last digit tells where the dropped zeros go.
    // 0123452 becomes 01220000345, 0123453 becomes 01230000045, 0123454 becomes 01234000005 and
    // 0123457 becomes 01234500007.
    const QString d = code.mid(1, 6);
    const QChar last = d.at(5);
    if (last <= QLatin1Char('2'))
        return code.left(1) + d.left(2) + last + QStringLiteral("0000") + d.mid(2, 3);
    if (last == QLatin1Char('3'))
        return code.left(1) + d.left(3) + QStringLiteral("00000") + d.mid(3, 2);
    if (last == QLatin1Char('4'))
        return code.left(1) + d.left(4) + QStringLiteral("00000") + d.mid(4, 1);
    return code.left(1) + d.left(5) + QStringLiteral("0000") + last;
}

// The data without its check digit when it carries a correct one; none when the digit is wrong.
std::optional<QString> withoutCheckDigit(const Symbology &s, const QString &data)
{
    // Twelve digits for ean-13 are not its checked length of 13, so they pass unchanged and zint
    // works out the digit.
    if (!s.checkedLength || data.size() != s.checkedLength)
        return data;
    const QString body = data.chopped(1);
    // A UPC-E check digit belongs to the expanded number, so the sum runs over that; the short
    // body is still what is returned.
    const QString gtin = s.zint == BARCODE_UPCE ? expandUpcE(body) : body;
    if (checkDigit(gtin) != data.back().digitValue())
        return std::nullopt;
    return body;
}

QString svgNumber(float value)
{
    // QString::number ignores the locale, so the decimal separator is a point, as SVG needs.
    return QString::number(value, 'g', 6);
}

QString svgOf(const zint_vector &vector, const Symbology &s, const QColor &ink)
{
    // The viewBox is in zint's units, the width and height are the table's. With "none" the bars
    // stretch to fill the box; with "meet" the scale is even, so a square symbol in the fallback's
    // 200 by 80 box is drawn 80 by 80 in the middle.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %3 %4\" preserveAspectRatio=\"%5\">")
                      .arg(s.width)
                      .arg(s.height)
                      .arg(svgNumber(vector.width), svgNumber(vector.height),
                           s.square ? QStringLiteral("xMidYMid meet") : QStringLiteral("none"));
    // name() gives #rrggbb: an ink's transparency is not carried over.
    svg += QStringLiteral("<g fill=\"%1\">").arg(ink.name());
    for (const zint_vector_rect *r = vector.rectangles; r; r = r->next) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                   .arg(svgNumber(r->x), svgNumber(r->y), svgNumber(r->width), svgNumber(r->height));
    }
    for (const zint_vector_string *t = vector.strings; t; t = t->next) {
        const char *anchor = t->halign == 1 ? "start" : t->halign == 2 ? "end" : "middle";
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(t->text), t->length);
        // One arg() call fills all five places at once, so a "%1" within the data's text is not
        // taken for a placeholder. The escaping keeps "<" and "&" in it from breaking the XML.
        svg +=
            QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"Helvetica, sans-serif\" font-size=\"%3\" "
                           "text-anchor=\"%4\">%5</text>")
                .arg(svgNumber(t->x), svgNumber(t->y), svgNumber(t->fsize), QLatin1String(anchor),
                     text.toHtmlEscaped());
    }
    svg += QStringLiteral("</g></svg>");
    return svg;
}

} // namespace

QString ZXingZintModule::buildBarcode(const QString &symbology, const QString &data, const QColor &ink)
{
    const Symbology &s = symbologyNamed(symbology);
    if (!accepts(s, data))
        return {};
    const std::optional<QString> checked = withoutCheckDigit(s, data);
    if (!checked)
        return {};
    const QString input = s.zint == BARCODE_CODABAR ? withStartStop(*checked) : *checked;
    // Freed on each return; the vector belongs to the symbol, so the SVG must be built while it
    // lives.
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = s.zint;
    // Lets application identifiers be written as (01) instead of zint's usual [01].
    if (s.zint == BARCODE_GS1_128 && input.startsWith(QLatin1Char('(')))
        symbol->input_mode = GS1_MODE | GS1PARENS_MODE;
    // The code 128 pattern admits nothing above \xff, so Latin-1 loses nothing and "é" stays one
    // byte, where UTF-8 would make it two.
    const QByteArray bytes = s.zint == BARCODE_CODE128 ? input.toLatin1() : input.toUtf8();
    const auto *source = reinterpret_cast<const unsigned char *>(bytes.constData());
    // Codes below ZINT_ERROR are warnings; the symbol is still drawn.
    if (ZBarcode_Encode(symbol.get(), source, int(bytes.size())) >= ZINT_ERROR)
        return {};
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return {};
    return svgOf(*symbol->vector, s, ink);
}

#include "moc_ZXingZintModule.cpp"
