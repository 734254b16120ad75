#pragma once
// A new member's plan list, the box "Planos" of the member editor's wizard:
// plans and packs from the plan wizard, each of which can be taken off
// again. The editor sends the list with the new member; nothing is written
// here.

#include "Frame.h"
#include "iMember.SubFrame.h"

#include <QPointer>
#include "iView.Refresh.h"

class QListWidget;
class QPushButton;
class TFramePerProdWizardSearchV2;
class TGlyphButton;
class TOverlayPopup;
class TViewModelEntProV2;

class TFrameEntProV2 : public TfrFrame, public iObserver, public iMemberSubFrame, public iMemberNewPlans {
    Q_OBJECT
public:
    // aContainer: the overlay the wizard shows in, aParent the widget inside
    // it (both the host's; without them the wizard loads but is not seen).
    TFrameEntProV2(QWidget* aOwner, iObserver* aObserver, TOverlayPopup* aContainer, QWidget* aParent);
    ~TFrameEntProV2() override;

    const TDBList<TEnt_Pro>* EntProListNewMember() const override;
    void AutoHideDialog() override;
    void Update(TStateObj aStateObj) override;
    // The new member's club decides which plans the wizard offers.
    void SetMemberViewModel(TViewModelMemberCRUD* aMember) override;
    void ShowMember() override {}

    void btnAddClick();
    void lbiAddPackClick();
    // The removal element of the row at aIndex.
    void RemoveClick(int aIndex);
    // The wizard's select: copies of its records join the list.
    void SelectPerprod(const TDBList<TEnt_Pro>* aList);

    TViewModelEntProV2* ViewModel() const { return FVMEntPro; }
    TFramePerProdWizardSearchV2* frmPerProdWizardSearch() const { return FWizard; }
    TOverlayPopup* PerProdWizardSearchContainer() const { return FContainer; }
    QListWidget* const lbEntPro;
    QPushButton* const btnAdd;
    TGlyphButton* const btnAddOptions;
    QWidget* const pppAddOptions;
    QPushButton* const lbiAddPack;

private:
    void OpenWizard(bool aPack);
    void HideWizard();
    void FillList();

    iObserver* FiObserver;
    TOverlayPopup* FContainer;
    QWidget* FParent;
    TViewModelEntProV2* FVMEntPro;
    TFramePerProdWizardSearchV2* FWizard = nullptr;
    QPointer<TViewModelMemberCRUD> FMember;
    int FSelectedItem = -1;
};
