#pragma once
// The allowed zones of a plan: the rows with their remove glyphs, the add
// dialog ("Adicionar Zona", one zone or "Todos as zonas") and the question
// before a removal.

#include "Frame.PerProdTabs.h"

class QListWidget;
class TOverlayPopup;
class TViewModelAZ_Prod;

class TFrameAZ_Prod : public TfrFrame {
    Q_OBJECT
public:
    TFrameAZ_Prod(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    void ClearList();
    TViewModelAZ_Prod* ViewModel() const { return FVMAZ_Prod; }
    void OpenAdd();
    void Confirm();
    // A click on a row's remove glyph.
    void AskRemove(int aIndex);

    QPushButton* btnAdd;
    QListWidget* lbAZ_Prod;
    TOverlayPopup* lytAdd;
    TPerProdLookup* btnAccZone;
    QPushButton* btnConfirm;

private:
    void FillRows();
    TViewModelAZ_Prod* FVMAZ_Prod;
    int FSelected = -1;
};
