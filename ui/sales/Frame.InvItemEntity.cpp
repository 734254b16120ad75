/*
 * Builds a caption and a picker button for each staff role and fills the buttons with the names
 * the view model holds. A click opens that role's list at the id now set, and the chosen row comes
 * back through SearchObject, which tells the role from the row's class and hands id and name to
 * the view model. SearchObject sets no button text itself: ShowNames does that, run once by the
 * constructor and then on each DocumenDecorChanged signal.
 */
#include "Frame.InvItemEntity.h"

#include "DB.Schema.Views.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.Style.h"
#include "ViewModel.InvItemEntity.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using TInvItemEntityRole = TViewModelInvItemEntity::TStaffRole;

}  // namespace

TFrameInvItemEntity::TFrameInvItemEntity(QWidget* aParent, iObserver* aObserver) : TfrFrame(aParent), FiObserver(aObserver) {
    setObjectName(QStringLiteral("frmInvItemEntity"));
    // The frame hands itself over twice, as a QObject and as an observer, so that notifications
    // can pass through Update to the observer given by the frame's owner.
    FVMInvItemEntity = new TViewModelInvItemEntity(this, this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    auto* title = new QLabel(QStringLiteral("A fatura será emitida com os seguintes colaboradores associados:"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    root->addWidget(title);
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setWordWrap(true);
    info->setTextFormat(Qt::RichText);
    info->setText(QStringLiteral("Os colaboradores apresentados são os que estão definidos nas fichas de cliente mas podem ser "
                                 "alterados para esta fatura.<br><span> </span><br>Desta forma, a fatura fica associada a estes "
                                 "colaboradores que servirá para uma análise de <b>Vendas por Colaborador</b>.<br>Esta análise "
                                 "pode ser consultada no <b>Dashboard de Vendas</b>."));
    root->addWidget(info);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gplBackground"));
    root->addLayout(grid);
    root->addStretch(1);

    struct TRoleRow {
        TInvItemEntityRole Role;
        const char* Caption;
        const char* Label;
        const char* Name;
        const char* ClassName;
        TFrameSearchWithButtonAndPopup** Picker;
    };
    // Picker holds the address of the member, not its value: the loop below creates each button
    // and stores it through this pointer, so one table serves all three roles.
    const TRoleRow rows[] = {
        {TInvItemEntityRole::SaleMan, "Comercial", "lblSaleManId", "ffrmSmallSearchSaleMan", "TSaleManView", &ffrmSmallSearchSaleMan},
        {TInvItemEntityRole::Trainer, "Professor", "lblTrainerId", "frmSmallSearchTrainer", "TTrainerView", &ffrmSmallSearchTrainer},
        {TInvItemEntityRole::Nutrio, "Nutricionista", "lblNutrioId", "ffrmSmallSearchNutrio", "TNutrioView", &ffrmSmallSearchNutrio},
    };
    // Each role takes two grid rows, so the captions land on rows 0, 2 and 4 and their buttons on
    // rows 1, 3 and 5.
    int r = 0;
    for (const TRoleRow& row : rows) {
        auto* caption = AccAccountParts::Caption(QString::fromUtf8(row.Caption), this);
        caption->setObjectName(QString::fromLatin1(row.Label));
        caption->setMinimumHeight(32);
        grid->addWidget(caption, r++, 0);
        AccAccountParts::TPicker p = AccAccountParts::MakePicker(this, this, QString::fromLatin1(row.Name),
                                                                 QString::fromLatin1(row.ClassName), QStringLiteral("Name"), 100, true);
        *row.Picker = p.Button;
        p.Button->setMinimumHeight(42);
        grid->addWidget(p.Button, r++, 0);
        // The role is copied out of the table because the click handler outlives both the loop and
        // the local array. The id is asked for at click time, so the list opens at the current
        // choice.
        const TInvItemEntityRole role = row.Role;
        AccAccountParts::OpenOnClick(this, p, [this, role] { return qint64(FVMInvItemEntity->GetStaffId(role)); });
    }
    connect(FVMInvItemEntity, &TViewModelInvItemEntity::DocumenDecorChanged, this, &TFrameInvItemEntity::ShowNames);
    // Must come after the loop: ShowNames uses all three picker members without a null check.
    ShowNames();
}

TFrameInvItemEntity::~TFrameInvItemEntity() = default;

void TFrameInvItemEntity::RefreshFrame(TDocumen* aDocument) { FVMInvItemEntity->SetDocumen(aDocument); }

void TFrameInvItemEntity::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TFrameInvItemEntity::ShowNames() {
    ffrmSmallSearchSaleMan->btnObjctId->setText(FVMInvItemEntity->StaffName(TInvItemEntityRole::SaleMan));
    ffrmSmallSearchTrainer->btnObjctId->setText(FVMInvItemEntity->StaffName(TInvItemEntityRole::Trainer));
    ffrmSmallSearchNutrio->btnObjctId->setText(FVMInvItemEntity->StaffName(TInvItemEntityRole::Nutrio));
}

void TFrameInvItemEntity::SearchObject(TSearchedObject& aObject) {
    const auto* view = dynamic_cast<const TEntityView*>(aObject.Object);
    // An object that is no entity view changes nothing and leaves the list open.
    if (!view) return;
    // The empty first row is a view of the chooser's class with id -9999997.
    const qint64 id = view->Id();
    // The empty row still passes its id on, but with an empty name, so choosing it writes "none"
    // to the document instead of being ignored.
    const QString name = id == TViewModelInvItemEntity::NoneId ? QString() : view->Name();
    TFrameSearchWithButtonAndPopup* picker = nullptr;
    if (dynamic_cast<const TTrainerView*>(view)) {
        FVMInvItemEntity->SetTrainer(id, name);
        picker = ffrmSmallSearchTrainer;
    } else if (dynamic_cast<const TSaleManView*>(view)) {
        FVMInvItemEntity->SetSaleMan(id, name);
        picker = ffrmSmallSearchSaleMan;
    } else if (dynamic_cast<const TNutrioView*>(view)) {
        FVMInvItemEntity->SetNutrio(id, name);
        picker = ffrmSmallSearchNutrio;
    }
    // The picker stays null when the row is of none of the three classes, and a list that is no
    // longer searching is not ended a second time.
    if (picker && picker->IsSearching()) picker->EndSearch();
}
