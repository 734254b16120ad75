#pragma once
// The title band of the record editors: a large description, a code line
// under it, a detail on the right, an optional photo at the left, an
// optional strip of tags and a row of small icon buttons whose meaning the
// owner decides. Its texts come from TViewModelHeader. It can carry a lookup
// (opened under its code and search buttons) that hands a picked record to
// the owner through FSearchObject.
//
// The lookup and the tag strip belong to other parts of the program: they
// are made through factories that the program installs once (without one,
// the header has none and skips them).

#include "Frame.h"
#include "Frame.Photo.h"
#include "iView.Lookup.h"

#include <array>
#include <functional>

class QGridLayout;
class QLabel;
class TAnchoredPopup;
class TDBObject;
class TGlyphButton;
class TViewModelHeader;

class TFrameHeader : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TLookupFactory = std::function<iHeaderLookup*(QWidget* aParent, iSearchObject* aOwner,
                                                        const QString& aDescriptionColumn)>;
    using TTagStripFactory = std::function<iTagStrip*(QWidget* aParent, const QString& aClassName)>;
    static void SetLookupFactory(TLookupFactory aFactory);
    static void SetTagStripFactory(TTagStripFactory aFactory);
    // A tag strip from the installed factory (nullptr without one); other
    // headers of the program make theirs through it too.
    static iTagStrip* MakeTagStrip(QWidget* aParent, const QString& aClassName);
    // The same, for a record's editor: it is told of each tag added or
    // removed, and the catalogue opens over aParentForTagSearch.
    static iTagStrip* MakeTagStrip(QWidget* aParent, const QString& aClassName, iObserver* aObserver,
                                   QWidget* aParentForTagSearch);

    TFrameHeader(QWidget* aParent, bool aShowPhoto, TPhotoKind aPhotoKind, TPhotoShape aPhotoShape,
                 const QString& aDescriptionColumn = QStringLiteral("Description"));
    ~TFrameHeader() override;

    // Photo, texts, tags and marks of the record shown (nullptr: none).
    void RefreshFrame(TDBObject* aObject, bool aShowEditButton, TPhoto* aPhoto);

    // Fixed arrangements of the icon buttons.
    void ConfigForNoSearch();
    void ConfigForSearchByNameOnly();
    void ConfigForPrint();
    void ConfigForFAsst();
    void ConfigForTrainingOrNutrition();

    void SetNewObjectTitle(const QString& aTitle);
    QString TagNames() const;
    void ReloadData();
    // The class the lookup searches.
    void SetFClassName(const QString& aClassName);

    void btnCodeClick();
    void btnSearchClick();
    bool IsLookupOpen() const;

    // iSearchObject: a pick goes to the owner and closes the lookup.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    // The glyph tint of the last-entry button by the days since the last
    // entry: none or up to 7 the font colour, 8 to 14 amber, 15 and more red.
    static QColor LastEntryColor(const TDateTime& aLastEntry, const TDateTime& aToday);
    // The icon columns' widths: Clear, Code, Search, options 1 to 4.
    std::array<int, 7> IconWidths() const { return FWidths; }

    iSearchObject* FSearchObject = nullptr;
    iObserver* FObserver = nullptr;

    TViewModelHeader* ViewModel() const { return FVMHeader; }
    TFramePhoto* const frmPhoto;
    iHeaderLookup* frmSmallSearch() const { return FLookup; }
    iTagStrip* frmTagNames() const { return FTagStrip; }

    QLabel* const lblDescription;
    QLabel* const lblCode;
    QLabel* const lblDetail;
    QWidget* const lytTags;
    TGlyphButton* const btnClear;
    TGlyphButton* const btnCode;
    TGlyphButton* const btnSearch;
    TGlyphButton* const btnOtherOptions;
    TGlyphButton* const btnOtherOptions2;
    TGlyphButton* const btnOtherOptions3;
    TGlyphButton* const btnOtherOptions4;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void ApplyWidths();
    void OpenLookup(TGlyphButton* aButton, TSmallSearchType aType, const QSize& aSize);
    TViewModelHeader* FVMHeader;
    QGridLayout* FGrid;
    iHeaderLookup* FLookup = nullptr;
    iTagStrip* FTagStrip = nullptr;
    TAnchoredPopup* FPopup = nullptr;
    std::array<int, 7> FWidths{42, 42, 42, 42, 42, 42, 42};
};
