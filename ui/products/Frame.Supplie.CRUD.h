#pragma once
// The supplier editor: general data (entity data and consent), payment data
// (mechanism, term, IBAN and BIC) and the current account with its
// documents. A new supplier is entered in a two-step wizard; once saved the
// editor shows the three tabs. Loads and saves run in the background.

#include "Frame.WizardEditor.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QWidget;
class TDBObject;
class TEntDocDecor;
class TFrameEntDoc;
class TFrameEntity;
class TFrameEntityDocumen;
class TFrameEntityRGPD;
class TFrameHeaderEntity;
class TFrameMenuOptions;
class TFrameNavigation;
class TViewModelSupplieCRUD;

class TFrameSupplieCRUD : public TFrameWizardEditor, public iSearchEntity {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;
    static constexpr quint16 DocumentsPermission = 850;
    enum TTab { tiEntity, tiEntDoc, tiCurrAcc };
    // The tab's caption, before the supplier's code ("ID: 12"; none while new).
    static inline const QString Caption = QStringLiteral("Fornecedor ");

    // aEntity: a TSupplie, a TSupplieView or nothing; an id 0 starts a new supplier.
    TFrameSupplieCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                      TFrameSetTitle aFrameSetTitle);
    ~TFrameSupplieCRUD() override;

    TViewModelSupplieCRUD* ViewModel() const { return FVM; }
    qint32 SupplieId() const;
    void RefreshFrame() override;

    void DestroyFrame(QWidget* aContainer) override;
    void CancelEditOption() override;
    void SaveOption() override;
    void SearchEntity(TDBObject* aEntity) override;

    QTabWidget* tcSupplie() const { return FTabs; }
    TFrameHeaderEntity* frmHeaderEntity() const { return FHeaderEntity; }
    TFrameEntity* frmEntity() const { return FEntity; }
    TFrameEntityRGPD* frmEntityRGPD() const { return FEntityRGPD; }
    TFrameEntDoc* frmEntDoc() const { return FEntDoc; }
    TFrameEntityDocumen* frmEntityDocumen() const { return FDocuments; }
    QLabel* lblIbanCheck() const { return FIbanCheck; }

protected:
    qint32 RecordId() const override { return SupplieId(); }
    void NewRecord() override;
    void ReadRecord(qint32 aId) override;
    // "Dados Gerais" checks its e-mail and cell phone before it is left.
    bool StepRefused(int aTab) override;

private:
    void Build();
    void Load(TDBObject* aEntity);
    void ShowIbanCheck();
    void LoadDocuments();

    TViewModelSupplieCRUD* FVM = nullptr;
    TFrameHeaderEntity* FHeaderEntity = nullptr;
    TFrameEntity* FEntity = nullptr;
    TFrameEntityRGPD* FEntityRGPD = nullptr;
    TFrameEntDoc* FEntDoc = nullptr;
    QLabel* FIbanCheck = nullptr;
    TFrameEntityDocumen* FDocuments = nullptr;
    std::unique_ptr<TEntDocDecor> FDecor;
};
