#include "Frame.EntDocHealthSystem.h"

#include "DB.Schema.h"
#include "Members.Layout.h"
#include "Sys.BindSource.h"
#include "ViewModel.EntDoc.h"
#include "ViewModel.Member.CRUD.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace MembersLayout;

TFrameEntDocHealthSystem::TFrameEntDocHealthSystem(QWidget* aParent) : TfrFrame(aParent) { InitFrame(nullptr); }

TFrameEntDocHealthSystem::TFrameEntDocHealthSystem(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner) { InitFrame(aObserver); }

TFrameEntDocHealthSystem::~TFrameEntDocHealthSystem() = default;

void TFrameEntDocHealthSystem::InitFrame(iObserver* aObserver) {
    if (FVMEntDoc) {
        SetObserver(aObserver);
        return;
    }
    PaintFrame(this);
    FVMEntDoc = new TViewModelEntDoc(this);
    FVMEntDoc->SetObserver(aObserver);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(Label(QStringLiteral("Subsistema de Saúde"), this));
    FHealthSystem = Edit(QStringLiteral("edHealthSystem"), MaxLength, this);
    FHealthSystem->setPlaceholderText(QStringLiteral("Ex: ADSE 9999999999"));
    box->addWidget(FHealthSystem);
    box->addStretch();
    FVMEntDoc->pbsEntDoc()->Bind(FHealthSystem, "HealthSystem");
    // Every change the user types reaches the host at once.
    connect(FHealthSystem, &QLineEdit::textEdited, this, [this] {
        if (!FIsLoading) Update(TStateObj::Modified);
    });
    WatchTasks(&FVMEntDoc->Tasks());
}

void TFrameEntDocHealthSystem::SetObserver(iObserver* aObserver) {
    if (aObserver) FVMEntDoc->SetObserver(aObserver);
}

void TFrameEntDocHealthSystem::RefreshFrame(TEntDoc* aEntDoc) {
    FIsLoading = true;
    const auto done = qScopeGuard([this] { FIsLoading = false; });
    FVMEntDoc->SetEntDoc(aEntDoc);
}

bool TFrameEntDocHealthSystem::ValidateFrame(QString& aErrorInfo) { return FVMEntDoc->ValidateRequiredColunms(aErrorInfo); }

void TFrameEntDocHealthSystem::Update(TStateObj aStateObj) {
    if (iObserver* o = FVMEntDoc->Observer()) o->Update(aStateObj);
}

void TFrameEntDocHealthSystem::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

void TFrameEntDocHealthSystem::ShowMember() { RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr); }
