#pragma once
// The class kinds a plan may book: the rows with their remove glyphs (a
// click removes at once), the add dialog ("Adicionar Modalidade(s)": one
// kind, or "Adicionar todas" read in a job).

#include "Frame.PerProdTabs.h"

class QCheckBox;
class QListWidget;
class TOverlayPopup;
class TViewModelProdCla;

class TFrameProdCla : public TfrFrame {
    Q_OBJECT
public:
    TFrameProdCla(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    void ClearList();
    TViewModelProdCla* ViewModel() const { return FVMProdCla; }
    void OpenAdd();
    void Confirm();
    void RemoveRow(int aIndex);

    QPushButton* btnAdd;
    QListWidget* lbProdCla;
    TOverlayPopup* lytAdd;
    TPerProdLookup* btnClassX;
    QCheckBox* chkAddAll;
    QPushButton* btnConfirm;

private:
    void FillRows();
    TViewModelProdCla* FVMProdCla;
    QWidget* FPopupHost;
};
