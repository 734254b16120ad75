/*
 * Shows one picker for the drink-machine profile and passes the choice to its view model.
 * RefreshFrame hands over the entity being edited, and a click on the button opens the lookup,
 * whose pick comes back through SearchObject. The frame holds no state of its own besides the
 * picker, so the entity has to be set before a pick can apply to it.
 */
#include "Frame.EntityDrinkMc.h"

#include "DB.Schema.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Sys.BindSource.h"
#include "ViewModel.EntityDrinkMc.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

TFrameEntityDrinkMc::TFrameEntityDrinkMc(QWidget* aOwner, QWidget* aParentForPopups, iObserver* aObserver)
    : TfrFrame(aOwner), FVM(new TViewModelEntityDrinkMc(this)) {
    setObjectName(QStringLiteral("TFrameEntityDrinkMc"));
    Q_UNUSED(aParentForPopups);
    FVM->SetObserver(aObserver);
    WatchTasks(&FVM->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 4, 0, 4);
    auto* title = RecordPicker::Caption(QString::fromUtf8("Acesso à máquina"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    rows->addWidget(title);
    rows->addWidget(RecordPicker::Caption(QString::fromUtf8("Configuração da máquina de bebidas"), this));
    frmSmallSearchDrinkMc = RecordPicker::MakePicker(this, this, QStringLiteral("frmSmallSearchDrinkMc"), QStringLiteral("TDrinkMc"),
                                                     QStringLiteral("Description"), 80, false);
    frmSmallSearchDrinkMc.Button->setMaximumWidth(360);
    rows->addWidget(frmSmallSearchDrinkMc.Button);
    rows->addStretch(1);
    // SearchObject leaves the caption alone: the button takes its text from DrinkMcDesc through
    // this binding.
    FVM->pbsEntityDecor()->BindCustom(frmSmallSearchDrinkMc.Button->btnObjctId, "DrinkMcDesc",
                                      RecordPicker::ButtonText(frmSmallSearchDrinkMc.Button->btnObjctId));
    RecordPicker::OpenOnClick(this, frmSmallSearchDrinkMc);
    // The answer may arrive after the frame is gone; the guarded pointer is then null and no
    // signal is emitted.
    QPointer<TFrameEntityDrinkMc> self(this);
    FVM->CheckDrinkMachineSection([self](bool aExists) {
        if (self) emit self->SectionKnown(aExists);
    });
}

TFrameEntityDrinkMc::~TFrameEntityDrinkMc() = default;

void TFrameEntityDrinkMc::RefreshFrame(TEntity* aEntity) { FVM->SetEntity(aEntity); }

void TFrameEntityDrinkMc::SearchObject(TSearchedObject& aObject) {
    // The cast gives null for an empty pick as well as for another class, and both return before
    // the search is ended.
    auto* profile = dynamic_cast<TDrinkMc*>(aObject.Object);
    if (!profile) return;
    frmSmallSearchDrinkMc.Button->EndSearch();
    FVM->SetDrinkMachineId(profile);
}
