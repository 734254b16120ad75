#pragma once
// The shared image lists: every icon of the program is one of our own SVG
// files in the framework's resource, addressed by (list, index) as the forms
// name them. An index keeps its place and name for good; screens refer to
// it by number. Icons are drawn in one colour and tinted where they are shown.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

enum class TImageListId {
    BaseCRUD,        // imgBaseCRUD, 24 x 24
    BaseMenu,        // imgBaseMenu, 24 x 24
    BaseDashboard,   // imgBaseDashboard, 24 x 24 drawn at 1.5
    FrameBase,       // imgListBase of the base frame
    DialogMenu,      // ilstMenu of the dialog
    DialogBitmaps,   // btmMenu of the dialog: pictures HTML messages show by name
    PageNavigation,  // imgMenu of the page navigator
    PhotoMenu,       // ilstMenu of the photo frame
    PhotoDefault,    // the photo frame's default pictures
    HeaderMenu,      // the record header's pictures
    SearchButton,    // the search button's pictures
    HeaderCustom,    // the customer header's pictures
    PhotoPreview,    // the photo preview's pictures
    NavigationItem,  // the step bar's status marks and tick
    NavigationItemV2,  // the second step bar's step pictures
};

class TViewModelImages {
public:
    static TViewModelImages& GetInstance();

    // "imgBaseCRUD", "imgBaseMenu", "imgBaseDashboard", "imgListBase",
    // "ilstMenu", "btmMenu", "imgMenu".
    static QString ListName(TImageListId aList);
    static bool ListByName(const QString& aName, TImageListId& aList);

    int Count(TImageListId aList) const;
    // Empty for an index outside the list.
    QString Name(TImageListId aList, int aIndex) const;
    QStringList Names(TImageListId aList) const;
    // -1 when the list has no image of that name.
    int IndexOf(TImageListId aList, const QString& aName) const;
    // ":/vantor/icons/<file>.svg"; empty outside the list.
    QString ResourcePath(TImageListId aList, int aIndex) const;
    // The list's drawing size (24 x 24; 36 x 36 for the dashboard list).
    QSize ImageSize(TImageListId aList) const;

    // The icon drawn in aTint (the drawing's own colour when invalid); a null
    // pixmap outside the list.
    QPixmap Pixmap(TImageListId aList, int aIndex, const QSize& aSize, const QColor& aTint = QColor(),
                   qreal aDevicePixelRatio = 1.0) const;
    QIcon Icon(TImageListId aList, int aIndex, const QColor& aTint = QColor()) const;

private:
    TViewModelImages() = default;
};
