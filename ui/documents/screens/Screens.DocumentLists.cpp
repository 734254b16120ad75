// The documents lists of the program: "Lista de Documentos" (side menu,
// permission 510; the sale screen opens it with its period, locked), and
// the documents tab of the member editor (slot sfEntityDocumen) and of the
// company editor ("Conta Corrente"): sale mode, permission 500 for the
// document detail; documents open in the tab's detail.

#include "Frame.DocumenSearch.h"
#include "Frame.EntityDocumen.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Screen.Factory.h"
#include "ViewModel.Member.CRUD.h"
#include "iMember.SubFrame.h"

#include "DB.Schema.h"

#include <QPointer>

namespace {

constexpr quint16 kDocListsSalesPermission = 500;

// The member editor's tab: shows the editor's member when the tab is
// shown; the balance colours the tab's caption from each load of the
// member on, before the tab is first shown.
class TMemberEntityDocumenTab : public TFrameEntityDocumen, public iMemberSubFrame, public iMemberLoaded {
public:
    TMemberEntityDocumenTab(QWidget* aParent, TFrameMemberCRUD& aEditor)
        : TFrameEntityDocumen(
              aParent,
              [editor = QPointer<TFrameMemberCRUD>(&aEditor)](double aBalance) {
                  if (editor) editor->SetCurrAccTitle(aBalance);
              },
              {}, {}, true, kDocListsSalesPermission) {}
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FMemberVM = aViewModel; }
    void ShowMember() override { RefreshFrame(FMemberVM ? FMemberVM->Member() : nullptr); }
    void MemberLoaded(qint32 aMemberId) override { LoadBalance(aMemberId); }

private:
    QPointer<TViewModelMemberCRUD> FMemberVM;
};

// The company editor's "Conta Corrente": each load's balance is the one the
// editor shows.
class TEnterprEntityDocumenTab : public TFrameEntityDocumen, public iEnterprSubFrame {
public:
    TEnterprEntityDocumenTab(QWidget* aParent, TFrameEnterprCRUD& aEditor)
        : TFrameEntityDocumen(
              aParent,
              [editor = QPointer<TFrameEnterprCRUD>(&aEditor)](double aBalance) {
                  if (editor) editor->ShowBalance(aBalance);
              },
              {}, {}, true, kDocListsSalesPermission) {}
    void ShowEnterpr(TEnterpr* aEnterpr) override { RefreshFrame(aEnterpr); }
};

const bool gDocumentListsInstalled = [] {
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfEntityDocumen, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        auto* f = new TMemberEntityDocumenTab(aParent, aEditor);
        f->setObjectName(QStringLiteral("EntityDocumen"));
        f->setMinimumHeight(420);
        return f;
    });
    TFrameEnterprCRUD::SetSubFrameMaker(TFrameEnterprCRUD::sfEntityDocumen, [](QWidget* aParent, TFrameEnterprCRUD& aEditor) -> TfrFrame* {
        auto* f = new TEnterprEntityDocumenTab(aParent, aEditor);
        f->setObjectName(QStringLiteral("EntityDocumen"));
        return f;
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameDocumenSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDocumenSearch(h.Container, h.FrameShortcut, a.Params(), a.Value(QStringLiteral("LockedFilters")).toBool());
    },
    {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameDocumenSearch&>(f).Refresh(); })
