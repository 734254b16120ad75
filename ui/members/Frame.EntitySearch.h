#pragma once
// The quick entity search: a small panel that finds one person or company
// by name (a list to choose from), by customer code, or by the number of an
// identification card typed in or read by a card reader, and hands the
// whole entity to its host (iSearchEntity). The top bar and the record
// headers hold it in a popup; it never closes that popup itself (the close
// button asks the host through iCancelSearchEntity).
//
// Every lookup runs in the background; only the newest search's answer is
// shown or handed over.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Enum.Helper.Client.h"
#include "EnumHelper.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TColorButton;
class TGlyphButton;
class TViewModelEntitySearch;

class TFrameEntitySearch : public TfrFrame {
    Q_OBJECT
public:
    TFrameEntitySearch(QWidget* aParent, iSearchEntity* aSearchEntity, iCancelSearchEntity* aCancelSearchEntity,
                       bool aShowEntityType = false);
    ~TFrameEntitySearch() override;

    // Prepares the panel for a mode (each time the host opens it).
    void RefreshFrame(TEntitySearchType aSearchType);
    // Looks a card up and hands its member over (nothing for a card of nobody or of a company).
    void SearchByCardNumber(const QString& aCardId);
    // Starts a name search of the kind searched.
    void RefreshEntityList(const QString& aName);
    void RefreshObjEntity(const QString& aCustomCod);
    void RefreshObjEntity(qint64 aEntityId);
    // Reads the entity found last again and hands it over.
    void RefreshObjEntity();
    void LoadObjEntity();

    TEntityTypeEnum EntityType() const { return FEntityType; }
    void SetEntityType(TEntityTypeEnum aValue) { FEntityType = aValue; }
    TEntitySearchType SearchType() const { return FSearchType; }
    TDBObject* Entity() const { return FEntity; }
    TViewModelEntitySearch* ViewModel() const { return FVMEntitySearch; }

    // The kind of the last lookup started (what a search of the fields led to).
    enum class TLookup { None, Names, Code, Id, Card };
    TLookup LastLookup() const { return FLastLookup; }

    // What the name field, the code field and "CONFIRMAR" do.
    void NameSearchClick();
    void CodeSearchClick();
    void btnConfirmClick();
    void PickItem(int aRow);

    QLabel* lblTitleHeader;
    TGlyphButton* btnClose;
    QLineEdit* edCodClient;
    TGlyphButton* ceSearchCode;
    TGlyphButton* seSearchByName;
    QComboBox* cmbEntityType;
    QLineEdit* edGetClients;
    TGlyphButton* seGetClients;
    QLineEdit* sbMember;
    QListWidget* lbMemberSearch;
    TColorButton* btnConfirm;

private:
    // A code-shaped text: the entity of that code, else a name search of the text.
    void SearchCodeThenName(const QString& aCode, const QString& aText);
    void ShowFound(TDBObject* aEntity);
    void FillList();
    static bool IsWholeNumber(const QString& aText);
    TViewModelEntitySearch* FVMEntitySearch;
    iSearchEntity* FSearchEntity;
    iCancelSearchEntity* FCancelSearchEntity;
    TEntitySearchType FSearchType = TEntitySearchType::ByNameOrCode;
    TEntityTypeEnum FEntityType = TEntityTypeEnum::Member;
    TDBObject* FEntity = nullptr;
    TLookup FLastLookup = TLookup::None;
    QWidget* FCodeRow;
    QWidget* FNamePart;
    QWidget* FKindRow;
};
