#pragma once
// The pack editor (packs sold at the desk): the pack's name and the plans it
// includes, added with the plan picker and removed after a question. A
// saved pack is read again and the open lists are told; a delete (asked by
// the option bar) closes the tab. TFramePackOnlineCRUD
// (Frame.PackOnlineCRUD.h) builds on it for packs sold online.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFramePerProdSearch;
class TOverlayPopup;
class TPerProd;
class TViewModelPackCRUD;

class TFramePackCRUD : public TfrFrame, public iDestroyFrame, public iObserver, public iMenuOptions, public iSearchObject {
    Q_OBJECT
public:
    // aPack: a pack (id 0: a new one); anything else shows nothing.
    TFramePackCRUD(QWidget* aOwner, const TDBObject* aPack, iDestroyFrame* aDestroyFrame);
    ~TFramePackCRUD() override;

    TViewModelPackCRUD* ViewModel() const { return FVMPackCRUD; }
    qint64 PackId() const;
    void RefreshFrame();
    // "Adicionar plano": the plan picker opens (or closes).
    void btnAddPerProdClick();
    // The plans the picker hands.
    void AddPlans(const QList<const TPerProd*>& aPlans);
    // A click on an item's remove glyph.
    void AskRemove(int aIndex);

    void DestroyFrame(QWidget* aContainer) override;
    void Update(TStateObj aStateObj) override;
    void NewOption() override;
    void NextOption() override {}
    void BackOption() override {}
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override;
    void CloseOption() override {}
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcPack = nullptr;
    QLineEdit* edDescription = nullptr;
    QListWidget* lbPackItm = nullptr;
    QPushButton* btnAddPerProd = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;
    TOverlayPopup* pppPerProdSearch = nullptr;
    TFramePerProdSearch* frmPerProdSearch = nullptr;

protected:
    TFramePackCRUD(QWidget* aOwner, TViewModelPackCRUD* aViewModel, iDestroyFrame* aDestroyFrame, const QString& aClassName);
    void Build();
    void Load(const TDBObject* aPack);
    // The "Detalhe" (or "Dados Gerais") page's layout, for what a kind adds.
    QVBoxLayout* DetailLayout() const { return FDetail; }
    QWidget* DetailPage() const { return FDetailPage; }
    QWidget* PlansPage() const { return FPlansPage; }
    QVBoxLayout* PlansLayout() const { return FPlans; }
    // What a kind does after its items change (the online clubs).
    virtual void ItemsChanged() {}
    // Adds one plan; false with a message when refused.
    virtual bool AddPlan(const TPerProd* aPlan, QString& aError);
    // Refusals before a save (none here).
    virtual bool ValidateFrame(QString& aErrorInfo);
    virtual void ShowFailure(const QString& aText);
    QString FClassName;
    TViewModelPackCRUD* FVMPack;

private:
    void FillItems();
    void Busy(bool aBusy);
    // The stored pack read and shown.
    void ReadPack(qint64 aId);
    // A refused save shown by aShow; a pack changed elsewhere meanwhile is read again.
    void AnswerRefusal(const QString& aText, const std::function<void(const QString&)>& aShow);
    TViewModelPackCRUD* FVMPackCRUD;
    iDestroyFrame* FDestroyFrame;
    TStateObj FStateObj = TStateObj::Unchanged;
    QVBoxLayout* FDetail = nullptr;
    QVBoxLayout* FPlans = nullptr;
    QWidget* FDetailPage = nullptr;
    QWidget* FPlansPage = nullptr;
    int FRemoveIndex = -1;
};
