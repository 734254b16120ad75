#pragma once
// The "Produtos Associados" tab of the product editor: the products a
// counter sale adds with this one, each with a remove glyph (asked first),
// and "Adicionar produto", which opens the product picker over the editor.

#include "Frame.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;
class TFrameMyDialog;
class TFramePenProdWizardSearch;
class TOverlayPopup;
class TProduct;
class TViewModelProdAss;

class TFrameProdAss : public TfrFrame {
    Q_OBJECT
public:
    // aParentForPopups: where the picker and the question open (the editor).
    TFrameProdAss(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    ~TFrameProdAss() override;

    void RefreshFrame(TProduct* aProduct);
    TViewModelProdAss* ViewModel() const { return FVMProdAss; }
    TFramePenProdWizardSearch* Picker() const { return FPicker; }

    void btnAddClick();
    void RemoveRowClick(int aRow);
    // What the picker hands back.
    void ProductPicked(TDBObject* aObject);
    void AutoHideDialog() override;

    QLabel* lblHint = nullptr;
    QPushButton* btnAdd = nullptr;
    QListWidget* lbProdAss = nullptr;
    TOverlayPopup* lytPicker = nullptr;
    TOverlayPopup* pppRemove = nullptr;
    TFrameMyDialog* ffrmRemove = nullptr;

private:
    void FillRows();
    TViewModelProdAss* FVMProdAss;
    QWidget* FPopupHost;
    // The popups made in another host: freed with the panel unless the host went first.
    QList<QPointer<QWidget>> FHostedPopups;
    TFramePenProdWizardSearch* FPicker = nullptr;
};
