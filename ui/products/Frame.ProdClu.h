#pragma once
// The clubs where a product or a plan is sold ("Disponível para venda em"):
// the list of its club rows with a remove glyph each (asked first), and the
// chooser ("Associar clube(s)"): one club, or every club read in a job.

#include "Frame.h"

#include <QPointer>
#include "Frame.RecordPicker.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TFrameMyDialog;
class TOverlayPopup;
class TProduct;
class TViewModelProdClu;

class TFrameProdClu : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    TFrameProdClu(QWidget* aOwner, iObserver* aObserver);
    ~TFrameProdClu() override;

    void RefreshFrame(TProduct* aProduct);
    TViewModelProdClu* ViewModel() const { return FVMProdClu; }
    // The chooser and the removal question open over this widget (the
    // editor) instead of the panel.
    void SetParentForSearch(QWidget* aParent);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void Update(TStateObj aStateObj) override;
    void AutoHideDialog() override;

    void btnNewClubClick();
    void btnClubConfirmClick();
    void btnClubCancelClick();
    // The remove glyph of a row: selects it and asks.
    void RemoveRowClick(int aRow);

    QPushButton* btnNewClub = nullptr;
    QListWidget* lbProdClu = nullptr;
    TOverlayPopup* rcClubChooser = nullptr;
    QLabel* lblClubQuestion = nullptr;
    RecordPicker::TPicker frmSmallSearchClub;
    QCheckBox* chkAddAllClub = nullptr;
    QPushButton* btnClubConfirm = nullptr;
    TOverlayPopup* pppRemoveClub = nullptr;
    TFrameMyDialog* ffrmRemoveClub = nullptr;

private:
    void BuildPopups(QWidget* aHost);
    void FillRows();
    void ShowClub();
    TViewModelProdClu* FVMProdClu;
    QWidget* FPopupHost;
    // The popups made in another host: freed with the panel unless the host went first.
    QList<QPointer<QWidget>> FHostedPopups;
};
