// Captions in every script a user may type draw with real glyphs in the
// show's caption box: fontconfig finds a font for each character that
// Liberation Sans lacks, and emoji come out in colour.
//
// A missing glyph is the glyph 0 of whichever font the text engine settled
// on: fonts keep their missing-glyph box ("notdef") there, and Qt draws it
// when no font on the fallback list has the character. The glyph runs of the
// box's own font and text are what the box draws, so none of their glyphs
// may be 0.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QLineEdit>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "saver/scene/show_text_boxes.h"
#include "tests/support/program_runner.h"

namespace corvala {
namespace {

struct Caption {
    const char* name;
    const char* text;
    bool colour;  // drawn in colours of its own, not the box's white on navy
};

void PrintTo(const Caption& c, std::ostream* os) { *os << c.name; }

// The missing-glyph boxes among the glyphs the box's text is drawn with,
// counted per font; empty when there are none.
std::string missing_glyphs(const QLineEdit& box) {
    QTextLayout layout(box.text(), box.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::string missing;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const auto boxes = std::count(glyphs.begin(), glyphs.end(), 0u);
        if (boxes == 0) continue;
        missing += std::to_string(boxes) + " in " + run.rawFont().familyName().toStdString() + "; ";
    }
    return missing;
}

// Pixels whose red and green differ: the box's white on navy (and every
// blend of the two) keeps them equal.
int coloured_pixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - qGreen(p)) > 48;
        }
    }
    return count;
}

class CaptionFont : public testing::TestWithParam<Caption> {};

TEST_P(CaptionFont, DrawsEveryCharacterWithARealGlyph) {
    QWidget top;
    top.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    top.setGeometry(0, 0, 800, 60);
    QLineEdit* box = make_caption_box(&top);
    box->setText(QString::fromUtf8(GetParam().text));
    box->setGeometry(0, 0, 800, 60);
    box->show();
    top.show();
    ASSERT_TRUE(test::pump_until([&] { return top.windowHandle()->isExposed(); }, 10000));

    EXPECT_EQ(missing_glyphs(*box), "");
    const QImage drawn = box->grab().toImage();
    if (GetParam().colour) {
        EXPECT_GT(coloured_pixels(drawn), 20) << "emoji drawn without their colours";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CaptionFont,
    testing::Values(Caption{"Latin", "Frohe Weihnachten, joyeux Noël!", false},
                    Caption{"ChineseSimplified", "雪花飘落，圣诞快乐！", false},
                    Caption{"ChineseTraditional", "雪花飄落，聖誕快樂！", false},
                    Caption{"Japanese", "メリークリスマス、雪だるまを作ろう", false},
                    Caption{"Korean", "메리 크리스마스, 눈사람을 만들자", false},
                    Caption{"Emoji", "🎄⛄🎁🎅", true}, Caption{"Mixed", "Snow 雪 눈 ゆき 🎄", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvala
