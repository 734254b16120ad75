#include "ViewModel.Images.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <utility>
#include <vector>

namespace {

// One image: the name the forms know it by and the drawing it shows.
struct TImage {
    const char* Name;
    const char* File;
};

const std::vector<TImage> kBaseCRUD = {
    {"Cancel", "x"},           {"Add", "plus"},
    {"AddSimple", "plus-thin"}, {"Info", "info"},
    {"More", "dots-h"},        {"Email", "mail"},
    {"Print", "printer"},      {"video", "video"},
    {"down", "chevron-down"},  {"Edit", "pencil"},
    {"Copy", "copy"},          {"Remove", "trash"},
    {"Pin", "pin"},            {"Order", "sort-lines"},
    {"Up", "chevron-up"},      {"Search", "search"},
    {"Pin2", "pin-outline"},   {"ArrowUp", "arrow-up"},
    {"ArrowDown", "arrow-down"}, {"ArrowLeft", "arrow-left"},
    {"ArrowRight", "arrow-right"}, {"DropDownControl", "caret-down"},
    {"CC", "card"},            {"EntityGroup", "users"},
    {"Calculator", "calculator"}, {"Empty", "empty"},
    {"Import", "import"},      {"Send", "send"},
    {"Help", "help"},          {"Clipboard", "clipboard"},
    {"Unlocked", "unlock"},    {"Locked", "lock"},
    {"Confirm", "check"},      {"CalculatorSmall", "calculator"},
    {"ClassXMember", "user-class"}, {"Delete", "minus-circle"},
    {"Star", "star"},          {"History_small", "history"},
    {"Barcode", "barcode"},    {"Folder", "folder"},
    {"Image", "image"},        {"Back", "undo"},
    {"Change", "swap"},        {"Schedul", "calendar"},
    {"Payment", "money"},      {"Leaf", "leaf"},
    {"Edit2", "pencil-square"}, {"AddRound", "plus-circle"},
    {"Repeat", "repeat"},      {"Link", "link"},
    {"external-link", "external"},
};

const std::vector<TImage> kBaseMenu = {
    {"Back", "chevron-left"},   {"Next", "chevron-right"},
    {"New", "plus"},            {"Delete", "trash"},
    {"Close", "x"},             {"Cancel", "x-circle"},
    {"Save", "save"},           {"Misc", "dots-v"},
    {"Confirm", "check"},       {"Cash", "cash"},
    {"Export", "export"},       {"Filter", "filter"},
    {"DropDownControl", "caret-down"}, {"FirstPage", "first"},
    {"LastPage", "last"},       {"SortDesc", "sort-desc"},
    {"SortAsc", "sort-asc"},    {"SwitchOn", "switch-on"},
    {"SwitchOff", "switch-off"}, {"ZoomIn", "zoom-in"},
    {"ZoomOut", "zoom-out"},    {"15min", "clock-15"},
    {"30min", "clock-30"},      {"60min", "clock-60"},
    {"DropUpControl", "caret-up"}, {"Edit", "pencil"},
    {"RemoveFill", "trash-fill"}, {"Send", "send"},
    {"Up_small", "chevron-up"}, {"Down_small", "chevron-down"},
    {"Left_small", "chevron-left"}, {"Right_small", "chevron-right"},
    {"Schedul_today", "calendar-today"}, {"Schedul_converter", "calendar-swap"},
    {"Week_view", "view-week"}, {"Staff_view", "view-staff"},
    {"Studio_view", "view-studio"}, {"List_view", "view-list"},
    {"EventList", "event-list"}, {"TaskList", "task-list"},
    {"User", "user"},           {"Import", "import"},
    {"Dot", "dot"},             {"SessioPT", "dumbbell"},
};

const std::vector<TImage> kBaseDashboard = {
    {"plus", "plus"},           {"circle", "circle"},
    {"previstas-dadas", "ratio"}, {"poragendar-confirmar", "calendar-check"},
    {"previstas-dadas-", "ratio-minus"}, {"block", "block"},
    {"3dotsVert", "dots-v"},    {"3dotsHoriz", "dots-h"},
    {"calendar", "calendar"},   {"search", "search"},
    {"Warning", "warning"},     {"EmptyData", "empty-data"},
    {"FailConnection", "no-connection"}, {"Calculator", "calculator"},
    {"Money", "money"},         {"Multibanco", "atm"},
    {"Transferencia", "transfer"}, {"Debito", "card"},
    {"Help", "help"},
};

const std::vector<TImage> kFrameBase = {
    {"OK", "check"}, {"BaseInfo", "info"}, {"BaseHelpSmalll", "help"}, {"OKv2", "check-circle"}, {"Close", "x"},
};

const std::vector<TImage> kDialogMenu = {
    {"Help", "help"}, {"Ok", "check-circle"}, {"down", "chevron-down"}, {"Cancel", "x"},
    {"Edit", "pencil"}, {"Copy", "copy"}, {"Remove", "trash"}, {"HelpFull", "help-full"},
};

const std::vector<TImage> kDialogBitmaps = {
    {"Help", "help"},     {"Ok", "check-circle"}, {"down", "chevron-down"},     {"Cancel", "x"},
    {"Edit", "pencil"},   {"Copy", "copy"},       {"Remove", "trash"},          {"HelpFull", "help-full"},
    {"HelpFullSmall", "help-full"}, {"Clipboard", "clipboard"},
};

const std::vector<TImage> kPageNavigation = {
    {"First", "first"}, {"Back", "chevron-left"}, {"Next", "chevron-right"}, {"Last", "last"},
};

const std::vector<TImage> kPhotoMenu = {
    {"Remove", "trash"}, {"Search", "folder"}, {"Camera", "camera"}, {"New1", "badge-1"},
    {"New2", "badge-2"}, {"New3", "badge-3"}, {"NoNew", "empty"},
};

const std::vector<TImage> kPhotoDefault = {
    {"NoPhoto", "user"}, {"NoGenericPhoto", "image"},
};

const std::vector<TImage> kHeaderMenu = {
    {"Search", "search"},   {"Clear", "x"},         {"CardRead", "card"},     {"Trash", "trash"},
    {"Print", "printer"},   {"Evolution", "chart-line"}, {"DotV", "dots-v"},  {"DotH", "dots-h"},
    {"Sms", "message"},     {"Event", "calendar"},  {"TaskX", "task-list"},   {"Access", "door"},
    {"Add", "plus"},        {"DropDown", "caret-down"}, {"dropbox", "cloud"},
};

const std::vector<TImage> kSearchButton = {
    {"Search", "search"}, {"Down", "caret-down"},
};

const std::vector<TImage> kHeaderCustom = {
    {"Search", "search"}, {"Clear", "x"}, {"CardRead", "card"}, {"Trash", "trash"}, {"Show", "eye"}, {"Hide", "eye-off"},
};

const std::vector<TImage> kPhotoPreview = {
    {"Previous", "chevron-left"}, {"Next", "chevron-right"}, {"Close", "x"}, {"Add", "plus"}, {"Remove", "trash"},
};

const std::vector<TImage> kNavigationItem = {
    {"Ok", "check-circle"}, {"Error", "x-circle"}, {"Load", "loader"}, {"Warning", "warning"}, {"Tick", "check"},
};

const std::vector<TImage> kNavigationItemV2 = {
    {"Selected", "disc"}, {"Incompleted", "ring"}, {"Completed", "check-circle"},
    {"CompletedWithWarning", "warning"}, {"Canceled", "x-circle"},
};

const std::vector<TImage>& imagesOf(TImageListId aList) {
    switch (aList) {
    case TImageListId::BaseCRUD: return kBaseCRUD;
    case TImageListId::BaseMenu: return kBaseMenu;
    case TImageListId::BaseDashboard: return kBaseDashboard;
    case TImageListId::FrameBase: return kFrameBase;
    case TImageListId::DialogMenu: return kDialogMenu;
    case TImageListId::DialogBitmaps: return kDialogBitmaps;
    case TImageListId::PageNavigation: return kPageNavigation;
    case TImageListId::PhotoMenu: return kPhotoMenu;
    case TImageListId::PhotoDefault: return kPhotoDefault;
    case TImageListId::HeaderMenu: return kHeaderMenu;
    case TImageListId::SearchButton: return kSearchButton;
    case TImageListId::HeaderCustom: return kHeaderCustom;
    case TImageListId::PhotoPreview: return kPhotoPreview;
    case TImageListId::NavigationItem: return kNavigationItem;
    case TImageListId::NavigationItemV2: return kNavigationItemV2;
    }
    return kBaseCRUD;
}

const TImage* imageAt(TImageListId aList, int aIndex) {
    const auto& list = imagesOf(aList);
    if (aIndex < 0 || aIndex >= int(list.size())) return nullptr;
    return &list[size_t(aIndex)];
}

const std::pair<TImageListId, const char*> kListNames[] = {
    {TImageListId::BaseCRUD, "imgBaseCRUD"},     {TImageListId::BaseMenu, "imgBaseMenu"},
    {TImageListId::BaseDashboard, "imgBaseDashboard"}, {TImageListId::FrameBase, "imgListBase"},
    {TImageListId::DialogMenu, "ilstMenu"},      {TImageListId::DialogBitmaps, "btmMenu"},
    {TImageListId::PageNavigation, "imgMenu"},
    {TImageListId::PhotoMenu, "Frame.Photo.ilstMenu"}, {TImageListId::PhotoDefault, "Frame.Photo.iNoPhoto"},
    {TImageListId::HeaderMenu, "Frame.Header.imgList"}, {TImageListId::SearchButton, "Frame.SearchWithButtonAndPopup.imgList"},
    {TImageListId::HeaderCustom, "Frame.HeaderCustom.imgList"}, {TImageListId::PhotoPreview, "Frame.PhotoPreview.imgList"},
    {TImageListId::NavigationItem, "Frame.NavigationItem.imgList"},
    {TImageListId::NavigationItemV2, "Frame.NavigationItemV2.imgList"},
};

}  // namespace

TViewModelImages& TViewModelImages::GetInstance() {
    static TViewModelImages instance;
    return instance;
}

QString TViewModelImages::ListName(TImageListId aList) {
    for (const auto& [id, name] : kListNames)
        if (id == aList) return QString::fromLatin1(name);
    return QString();
}

bool TViewModelImages::ListByName(const QString& aName, TImageListId& aList) {
    for (const auto& [id, name] : kListNames) {
        if (aName == QLatin1String(name)) {
            aList = id;
            return true;
        }
    }
    return false;
}

int TViewModelImages::Count(TImageListId aList) const { return int(imagesOf(aList).size()); }

QString TViewModelImages::Name(TImageListId aList, int aIndex) const {
    const TImage* image = imageAt(aList, aIndex);
    return image ? QString::fromLatin1(image->Name) : QString();
}

QStringList TViewModelImages::Names(TImageListId aList) const {
    QStringList out;
    for (const TImage& image : imagesOf(aList)) out << QString::fromLatin1(image.Name);
    return out;
}

int TViewModelImages::IndexOf(TImageListId aList, const QString& aName) const {
    const auto& list = imagesOf(aList);
    for (size_t i = 0; i < list.size(); ++i)
        if (aName == QLatin1String(list[i].Name)) return int(i);
    return -1;
}

QString TViewModelImages::ResourcePath(TImageListId aList, int aIndex) const {
    const TImage* image = imageAt(aList, aIndex);
    return image ? QStringLiteral(":/vantor/icons/%1.svg").arg(QLatin1String(image->File)) : QString();
}

QSize TViewModelImages::ImageSize(TImageListId aList) const {
    return aList == TImageListId::BaseDashboard ? QSize(36, 36) : QSize(24, 24);
}

QPixmap TViewModelImages::Pixmap(TImageListId aList, int aIndex, const QSize& aSize, const QColor& aTint,
                                 qreal aDevicePixelRatio) const {
    const QString path = ResourcePath(aList, aIndex);
    if (path.isEmpty() || aSize.isEmpty()) return QPixmap();
    const QString key = QStringLiteral("vantor-icon:%1:%2x%3:%4:%5")
                            .arg(path)
                            .arg(aSize.width())
                            .arg(aSize.height())
                            .arg(aTint.isValid() ? aTint.name(QColor::HexArgb) : QStringLiteral("-"))
                            .arg(aDevicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;

    QPixmap pixmap(aSize * aDevicePixelRatio);
    pixmap.setDevicePixelRatio(aDevicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return QPixmap();
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(aSize)));
        if (aTint.isValid()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(aSize)), aTint);
        }
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon TViewModelImages::Icon(TImageListId aList, int aIndex, const QColor& aTint) const {
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        const QPixmap p = Pixmap(aList, aIndex, QSize(side, side), aTint);
        if (!p.isNull()) icon.addPixmap(p);
    }
    return icon;
}
