#pragma once
// The discount group editor: a new group (its discount only) or an existing
// one (its discount and its members of the club: add through a member
// search, remove the ticked rows). "Guardar" stores a new group by itself,
// an existing one with its members and discount in one call.

#include "Frame.h"
#include "ViewModel.EntDocV2.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QLabel;
class QListView;
class QPushButton;
class TCustomView;
class TEntDoc;
class TFrameMemberSearch;
class TLookupButton;
class TOverlayPopup;
class TViewModelDiscGrpCRUD;

class TFrameDiscGrpCRUD : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    using TDoAfterSaveDiscGrp = std::function<void()>;
    using TDoAfterAddDiscGrp = std::function<void(const TDiscGrpData&)>;
    using TChangedDiscount = std::function<void()>;
    static inline const QString NewGroupHint = QStringLiteral(
        "<p style=\"color: #8B8B8B;\">Nesta opção apenas são apresentados Descontos Recorrentes<br>que na sua configuração exigem "
        "<b>2 ou mais membros ativos.</b></p>");

    // aDiscGrpId 0: a new group. aMember: the billing data that opened it.
    // aAdvancedSearchParent: where the member search shows (none: no adding).
    TFrameDiscGrpCRUD(QWidget* aOwner, qint64 aDiscGrpId, const TEntDoc* aMember, bool aNewDiscGrp,
                      TDoAfterSaveDiscGrp aDoAfterSaveDiscGrp, TDoAfterAddDiscGrp aDoAfterAddDiscGrp,
                      TChangedDiscount aChangedDiscount, QWidget* aAdvancedSearchParent);
    ~TFrameDiscGrpCRUD() override;

    TViewModelDiscGrpCRUD* ViewModel() const { return FVMDiscGrpCRUD; }
    void RefreshFrame(qint64 aDiscGrpId);
    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    void SvgAddClick();
    void SvgDeleteRedClick();
    void btnSaveDiscGrpClick();
    void MemberPicked(std::shared_ptr<TCustomView> aRow);

    TLookupButton* frmSmallSearchDiscount = nullptr;
    QLabel* lblHint = nullptr;
    QLabel* lblGroup = nullptr;
    QListView* lbDiscGrpMembers = nullptr;
    QPushButton* SvgAdd = nullptr;
    QPushButton* SvgDelete_gray = nullptr;
    QPushButton* SvgDelete_red = nullptr;
    QPushButton* btnSaveDiscGrp = nullptr;
    QLabel* lbNumberOfMembers = nullptr;
    TOverlayPopup* gplSelectClient = nullptr;
    TFrameMemberSearch* frmMemberSearch = nullptr;

private:
    void ShowCount();
    void ShowDeleteIcons();
    TfrFrame* Host();
    TViewModelDiscGrpCRUD* FVMDiscGrpCRUD;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FNewDiscGrp;
    TDoAfterSaveDiscGrp FDoAfterSaveDiscGrp;
    TDoAfterAddDiscGrp FDoAfterAddDiscGrp;
    TChangedDiscount FChangedDiscount;
    QWidget* FAdvancedSearchParent;
};
