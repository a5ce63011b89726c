// The catalogue's icon library: a program that links only it finds the
// catalogue's window icon in both sizes and none of the screen saver's
// pictures.
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/picture_names.h"

namespace {

TEST(CatalogueIcon, LoadsInBothSizes) {
    QImage large(corvala::pictures::catalogue_icon.large);
    QImage small(corvala::pictures::catalogue_icon.small);
    ASSERT_FALSE(large.isNull());
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(large.size(), QSize(32, 32));
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_LE(large.colorCount(), 16);
    EXPECT_LE(small.colorCount(), 16);
}

TEST(CatalogueIcon, CarriesNothingOfTheScreenSaver) {
    EXPECT_TRUE(QImage(corvala::pictures::scene_paths[0]).isNull());
    EXPECT_TRUE(QImage(corvala::pictures::saver_icon.large).isNull());
}

}  // namespace
