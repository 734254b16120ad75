#pragma once
// The member's recurring discount: none, an individual discount from the
// catalogue, or a discount group shared with other members (its discount
// applies once enough of them are active). A group is joined through one
// of its members, created, or managed in the group editor.

#include "Frame.h"
#include "ViewModel.EntDocV2.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class TCustomView;
class TEntDoc;
class TFrameDiscGrpCRUD;
class TFrameMemberSearch;
class TLookupButton;
class TOverlayPopup;

class TFrameEntDocDiscounV2 : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    using TDoAfterSaveDiscGrp = std::function<void()>;
    using TDoAfterAddDiscGrp = std::function<void(const TDiscGrpData&)>;
    static inline const QString SaveFirst = QStringLiteral("Guarde as alterações antes de gerir o grupo de desconto.");
    static inline const QString LeftGroup =
        QStringLiteral("A ficha está desatualizada e o cliente já não se encontra no grupo de desconto. Feche e volte a abrir.");
    static inline const QString MembersText = QStringLiteral("<p style=\"color: #000000;\"><b>Clientes ativos no grupo: </b>%1</p>");

    TFrameEntDocDiscounV2(QWidget* aParent, iObserver* aObserver, TDoAfterSaveDiscGrp aDoAfterSaveDiscGrp,
                          TDoAfterAddDiscGrp aDoAfterAddDiscGrp, QWidget* aAdvancedSearchParent);
    ~TFrameEntDocDiscounV2() override;

    void RefreshFrame(TEntDoc* aEntDoc);
    bool DiscountChanged() const { return FDiscountChanged; }
    TViewModelEntDocV2* ViewModel() const { return FVMEntDocV2; }
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    void btnJoinGroupClick();
    void btnSearchMemberClick();
    void btnNewGroupClick();
    void btnManageGroupClick();
    void MemberPicked(std::shared_ptr<TCustomView> aRow);

    QRadioButton* rdbNone = nullptr;
    QRadioButton* rdbIndividual = nullptr;
    QRadioButton* rdbGroup = nullptr;
    QWidget* lytIndividual = nullptr;
    TLookupButton* frmSmallSearchDiscount = nullptr;
    QLabel* lblIndividualInfo = nullptr;
    QWidget* lytGroup = nullptr;
    QLabel* lblDiscGrpDesc = nullptr;
    QLabel* lblMembers = nullptr;
    QPushButton* btnNewGroup = nullptr;
    QPushButton* btnJoinGroup = nullptr;
    QPushButton* btnManageGroup = nullptr;
    QLabel* lblWarning = nullptr;
    TOverlayPopup* gplJoin = nullptr;
    TOverlayPopup* gplSelectMember = nullptr;
    TOverlayPopup* gplDiscGrp = nullptr;
    TFrameMemberSearch* frmMemberSearch = nullptr;
    QPointer<TFrameDiscGrpCRUD> frmDiscGrpCRUD;

private:
    void ShowState();
    void ShowMembers();
    void RadioChanged(int aState);
    void OpenDiscGrpCRUD(bool aNew);
    void LoadCount();
    TViewModelEntDocV2* FVMEntDocV2;
    TDoAfterSaveDiscGrp FDoAfterSaveDiscGrp;
    TDoAfterAddDiscGrp FDoAfterAddDiscGrp;
    QWidget* FAdvancedSearchParent;
    QButtonGroup* FGroup = nullptr;
    bool FDiscountChanged = false;
    bool FShowing = false;
};
