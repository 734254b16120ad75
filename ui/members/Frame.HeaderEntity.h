#pragma once
// The band at the top of the person and company editors and of the sales
// screen: photo, short name, code, a detail line, the member's state, the
// tags, and buttons to find another person by name, code or card (the quick
// entity search in a popup) or, in its customer form, a card field, a
// client search field and the member picker.
//
// The host sets FSearchEntity (it receives whatever a search finds), and for
// tags FObserver and FParentForTagSearch, then calls one Configure....

#include "Frame.h"
#include "iView.Refresh.h"

#include "Enum.Helper.Client.h"
#include "EnumHelper.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class TAnchoredPopup;
class TColorButton;
class TCustomView;
class TFrameEntitySearch;
class TFrameMemberSearch;
class TFramePhoto;
class TGlyphButton;
class TPhoto;
class TViewModelHeaderEntity;
class iTagStrip;

class TFrameHeaderEntity : public TfrFrame, public iSearchEntity, public iCancelSearchEntity {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject* aObject)>;

    TFrameHeaderEntity(QWidget* aParent, const QString& aShortcutText, TFrameShortcut aFrameShortcut, bool aShowPhoto,
                       THeaderDetailType aHeaderDetailType, bool aShowRGPD, bool aShowState, QWidget* aAdvancedSearchParent = nullptr,
                       const QString& aAdvancedSearchClassName = QStringLiteral("TCustomView"));
    ~TFrameHeaderEntity() override;

    // The header of a company's or a supplier's editor on aRow (84 high): the
    // name, the tax payer number and the search for another record, whose
    // pick goes to aSearch; aConfigure sets which search.
    static TFrameHeaderEntity* TaxPayerHeader(QWidget* aRow, QWidget* aEditor, iSearchEntity* aSearch,
                                              void (TFrameHeaderEntity::*aConfigure)());

    void RefreshFrame(TDBObject* aObject, bool aShowEtitPhoto, TPhoto* aPhoto);
    void ReloadData();
    QString TagNames() const;

    // iSearchEntity / iCancelSearchEntity (the quick search and the picker).
    void SearchEntity(TDBObject* aEntity) override;
    void CancelSearchEntity() override;

    void ConfigureSearchForMember();
    void ConfigureSearchForTrainer();
    void ConfigureSearchForStaff();
    void ConfigureSearchForManager();
    void ConfigureSearchForEnterpr();
    void ConfigureSearchForNutrio();
    void ConfigureSearchForSaleMan();
    void ConfigureSearchForProspec();
    void ConfigureSearchForSupplie();
    void ConfigureSearchForRGPD(TEntityTypeEnum aEntityType);
    void ConfigureSearchForCustom();
    void ConfigureSearchMemberForNutrition();
    void ShowSearchForCustom();
    void HideSearchForCustom();
    void ShowWarningButton();
    void HideWarningButton();

    // Button actions, as the user clicks them.
    void btnCardReadClick();
    void btnSearchEntityClick();
    void btnCardRead2Click();
    // The card field shown (in the client search field's place) or hidden, empty.
    void ShowCardField(bool aShow);
    void btnSearchEntity2Click();
    void sebSearchClientClick();
    void NameClick();
    bool IsSearchOpen() const;
    bool IsPickerShown() const;
    int BasicColumnWidth(int aColumn) const { return FBasic[std::size_t(aColumn)]; }
    int AdvancedColumnWidth(int aColumn) const { return FAdvanced[std::size_t(aColumn)]; }
    bool IsAdvanced() const;

    iSearchEntity* FSearchEntity = nullptr;
    iObserver* FObserver = nullptr;
    QWidget* FParentForTagSearch = nullptr;

    TViewModelHeaderEntity* ViewModel() const { return FVMHeaderEntity; }
    TDBObject* EntityID() const { return FEntityID; }
    TFrameEntitySearch* frmEntitySearch() const { return FEntitySearch; }
    TFrameMemberSearch* frmCustomSearch() const { return FCustomSearch; }
    iTagStrip* frmTagNames() const { return FTagStrip; }
    TFramePhoto* frmPhoto() const { return FPhoto; }
    TAnchoredPopup* pppSearch() const { return FPopup; }

    QWidget* gplBackground;
    QLabel* lblName;
    QLabel* lblCustomBi;
    QWidget* lytLink;
    QLabel* lblCustomCod;
    QLabel* lblDetail;
    TColorButton* btnChangeState;
    TColorButton* btnShowRGPD;
    TGlyphButton* btnCardRead;
    TGlyphButton* btnSearchEntity;
    QLabel* lblSearchEntity;
    QWidget* gplAdvancedSearch;
    QLabel* lblName2;
    QLabel* lblCustomBi2;
    QWidget* lytLink2;
    QLabel* lblCustomCod2;
    QLabel* lblDetail2;
    QWidget* lytTags;
    QLineEdit* edtSearchCard;
    TGlyphButton* btnCardRead2;
    TGlyphButton* btnSearchEntity2;
    QLineEdit* edtSearchClient;
    TGlyphButton* btnWarning;
    QFrame* gplSelectClient;

    // Set by the sales screen: what the warning button does (else the card field).
    std::function<void()> OnWarningClick;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void OpenSearch(QWidget* aAnchor, TEntitySearchType aType, const QSize& aSize);
    void SetBasicWidth(int aColumn, int aWidth);
    void SetAdvancedWidth(int aColumn, int aWidth);
    void ConfigureOther(TEntityTypeEnum aKind, const QString& aSearchLabel, bool aSearchButton);
    void MakeTags();
    void ShowAdvanced();
    void CloseClientSearch();
    void ShowTexts();

    TViewModelHeaderEntity* FVMHeaderEntity;
    TDBObject* FEntityID = nullptr;
    TFrameShortcut fFrameShortcut;
    bool FShowPhoto;
    TFramePhoto* FPhoto = nullptr;
    TFrameEntitySearch* FEntitySearch;
    TFrameMemberSearch* FCustomSearch = nullptr;
    iTagStrip* FTagStrip = nullptr;
    TAnchoredPopup* FPopup;
    QGridLayout* FBasicGrid;
    QGridLayout* FAdvancedGrid;
    std::array<int, 6> FBasic{128, 0, 140, 90, 42, 160};
    std::array<int, 7> FAdvanced{128, 0, 0, 42, 42, 200, 0};
    bool FClientSearchOpen = false;
    std::shared_ptr<TCustomView> FPicked;  // the picker's record handed on last
};
