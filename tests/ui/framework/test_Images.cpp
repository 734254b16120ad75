// The shared image lists: the names and places the forms refer to, and a
// drawing of our own behind every one.

#include "ViewModel.Images.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

// Pins the contents of the shared image lists and the way their drawings are painted. A table
// gives a size and some known names for each list, and a single loop takes every row through the
// lookups by list name, by index and by image name, then past both ends of the list, then over the
// drawing behind every index. A second test paints one image with and without a colour and
// compares single pixels. Both go through the one instance from GetInstance, while the mapping
// between list ids and list names is static.
TEST(ViewModelImagesTest, ListsHoldTheirImagesUnderTheirNamesAndPlaces) {
    auto& images = TViewModelImages::GetInstance();
    struct TCase {
        TImageListId List;
        const char* ListName;
        int Count;
        // Index and name pairs picked from the list, not its whole contents; Count is what notices
        // an image added or removed elsewhere in it.
        std::vector<std::pair<int, const char*>> Spots;
    };
    const TCase cases[] = {
        {TImageListId::BaseCRUD, "imgBaseCRUD", 51, {{0, "Cancel"}, {15, "Search"}, {25, "Empty"}, {50, "external-link"}}},
        {TImageListId::BaseMenu, "imgBaseMenu", 44, {{0, "Back"}, {13, "FirstPage"}, {21, "15min"}, {43, "SessioPT"}}},
        {TImageListId::BaseDashboard, "imgBaseDashboard", 19, {{0, "plus"}, {4, "previstas-dadas-"}, {18, "Help"}}},
        {TImageListId::FrameBase, "imgListBase", 5, {{0, "OK"}, {2, "BaseHelpSmalll"}, {4, "Close"}}},
        {TImageListId::DialogMenu, "ilstMenu", 8, {{0, "Help"}, {3, "Cancel"}, {7, "HelpFull"}}},
        {TImageListId::DialogBitmaps, "btmMenu", 10, {{8, "HelpFullSmall"}, {9, "Clipboard"}}},
        {TImageListId::PageNavigation, "imgMenu", 4, {{0, "First"}, {3, "Last"}}},
        {TImageListId::PhotoMenu, "Frame.Photo.ilstMenu", 7, {{0, "Remove"}, {2, "Camera"}, {3, "New1"}, {6, "NoNew"}}},
        {TImageListId::PhotoDefault, "Frame.Photo.iNoPhoto", 2, {{0, "NoPhoto"}, {1, "NoGenericPhoto"}}},
        {TImageListId::HeaderMenu, "Frame.Header.imgList", 15, {{0, "Search"}, {4, "Print"}, {11, "Access"}, {14, "dropbox"}}},
        {TImageListId::SearchButton, "Frame.SearchWithButtonAndPopup.imgList", 2, {{0, "Search"}, {1, "Down"}}},
        {TImageListId::HeaderCustom, "Frame.HeaderCustom.imgList", 6, {{2, "CardRead"}, {4, "Show"}, {5, "Hide"}}},
        {TImageListId::PhotoPreview, "Frame.PhotoPreview.imgList", 5, {{0, "Previous"}, {3, "Add"}, {4, "Remove"}}},
        {TImageListId::NavigationItem, "Frame.NavigationItem.imgList", 5, {{0, "Ok"}, {3, "Warning"}, {4, "Tick"}}},
        {TImageListId::NavigationItemV2, "Frame.NavigationItemV2.imgList", 5,
         {{0, "Selected"}, {1, "Incompleted"}, {4, "Canceled"}}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TViewModelImages::ListName(c.List), QString::fromLatin1(c.ListName));
        TImageListId found{};
        // Stops the test here, since after a failed lookup found would hold only its initial value
        // and the next comparison would mean nothing.
        ASSERT_TRUE(TViewModelImages::ListByName(QString::fromLatin1(c.ListName), found));
        EXPECT_EQ(found, c.List);
        EXPECT_EQ(images.Count(c.List), c.Count) << c.ListName;
        for (const auto& [index, name] : c.Spots) {
            EXPECT_EQ(images.Name(c.List, index), QString::fromLatin1(name)) << c.ListName << " " << index;
            // The way back from name to index must land on the same place, so a name occurring
            // twice can be pinned only where IndexOf finds it.
            EXPECT_EQ(images.IndexOf(c.List, QString::fromLatin1(name)), index) << c.ListName << " " << name;
        }
        EXPECT_TRUE(images.Name(c.List, -1).isEmpty());
        // Valid indexes run from 0 to Count - 1: imgMenu has 4 images, so 3 gives "Last" and 4
        // must give an empty name, an empty path and a null pixmap.
        EXPECT_TRUE(images.Name(c.List, c.Count).isEmpty());
        EXPECT_TRUE(images.ResourcePath(c.List, c.Count).isEmpty());
        EXPECT_TRUE(images.Pixmap(c.List, c.Count, QSize(24, 24)).isNull());
        // Every image has a drawing that renders.
        for (int i = 0; i < c.Count; ++i) {
            const QString path = images.ResourcePath(c.List, i);
            ASSERT_TRUE(QFile::exists(path)) << c.ListName << " " << i << " " << path.toStdString();
            EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
        }
    }
    TImageListId none{};
    EXPECT_FALSE(TViewModelImages::ListByName(QStringLiteral("imgOutra"), none));
}

TEST(ViewModelImagesTest, APixmapIsTintedWithTheColourAsked) {
    auto& images = TViewModelImages::GetInstance();
    const QImage plain = images.Pixmap(TImageListId::BaseMenu, 2, QSize(48, 48)).toImage();  // a plus
    const QImage green = images.Pixmap(TImageListId::BaseMenu, 2, QSize(48, 48), QColor(0x50, 0xAF, 0x00)).toImage();
    ASSERT_EQ(plain.size(), QSize(48, 48));
    const QColor centrePlain = plain.pixelColor(24, 24);
    const QColor centreGreen = green.pixelColor(24, 24);
    // Opacity is checked on its own because rgb() leaves alpha out: a fully transparent pixel
    // would also compare equal to black on the next line.
    EXPECT_EQ(centrePlain.alpha(), 255);
    EXPECT_EQ(centrePlain.rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(centreGreen.rgb(), QColor(0x50, 0xAF, 0x00).rgb());
    // The colour may reach only what the drawing covers; filling the whole pixmap would pass the
    // centre check and fail here.
    EXPECT_EQ(green.pixelColor(2, 2).alpha(), 0) << "outside the drawing stays transparent";
}
