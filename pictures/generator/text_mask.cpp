// Draws the lines white on transparent and reads back the alpha channel.
#include "text_mask.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace corvala::picture_gen {

std::vector<float> text_mask(int width, int height, const std::vector<TextLine>& lines) {
    // Transparent, premultiplied pixels mean that, once white text is drawn, each pixel's alpha
    // alone holds the text's coverage.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting has ended before the pixels are read
        // back below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const TextLine& line : lines) {
            QFont font(QString::fromStdString(line.family));
            font.setPixelSize(line.pixel_size);
            font.setBold(line.bold);
            font.setItalic(line.italic);
            font.setLetterSpacing(QFont::AbsoluteSpacing, line.letter_spacing);
            font.setHintingPreference(QFont::PreferNoHinting);
            painter.setFont(font);
            QString text = QString::fromStdString(line.text);
            // The measured width includes the letter spacing after the last letter; taking one
            // spacing off centres the visible glyphs on centre_x.
            qreal w = QFontMetricsF(font).horizontalAdvance(text) - line.letter_spacing;
            QPainterPath path;
            // The path starts at the baseline, half the text's width left of its centre.
            path.addText(line.centre_x - w / 2, line.baseline_y, font, text);
            painter.fillPath(path, Qt::white);
        }
    }
    // One coverage value per pixel, row-major, so pixel (x, y) lies at y * width + x.
    std::vector<float> mask(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            mask[static_cast<size_t>(y) * width + x] = qAlpha(row[x]) / 255.0f;
    }
    return mask;
}

}  // namespace corvala::picture_gen
