#pragma once
// The club editor: general data, the contract templates (the files area's
// panel), the additional data (appearance and logo, SMS account, payment
// defaults, the online-payment account), the integrations with outside
// services, the AI options and the host computer's network data. The
// support login edits everything; every other user sees the general data
// read-only and works on the contracts and the integrations. A new club is
// made in a wizard over the tabs.

#include "ClubDecor.h"
#include "Frame.RecordEditor.h"
#include "Frame.RecordPicker.h"

#include <QPointer>

#include <functional>
#include <utility>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
class TFrameAddress;
class TFrameChooseDocSettAndDocSct;
class TFrameColor;
class TFramePhoto;
class TOverlayPopup;
class TViewModelClubCRUD;
class iClubContractsTab;

// A stored key of an outside service: masked, empty until the manager types
// a replacement; its prompt says whether a key is stored; "Limpar" removes it.
class TClubKeyField : public QWidget {
    Q_OBJECT
public:
    TClubKeyField(QWidget* aParent, const QString& aName, const QString& aPrompt, int aMaxLength);
    // The prompt for the state read (the typed text is left alone).
    void ShowStored(bool aStored);
    // A new club or another one read: nothing typed.
    void Reset(bool aStored);
    QString Typed() const;
    static QString Prompt(const QString& aPrompt, bool aStored);
    QLineEdit* const edtKey;
    QToolButton* const btnClear;

signals:
    void KeyTyped(const QString& aText);
    void Cleared();

private:
    QString FPrompt;
};

class TFrameClubCRUD final : public TFrameRecordEditor,
                             public iSearchObject,
                             public iPhotoUpdate,
                             public iColorUpdate {
    Q_OBJECT
public:
    // aClub: a TClub (id 0: a new one); anything else loads nothing.
    TFrameClubCRUD(QWidget* aOwner, const TDBObject* aClub, iDestroyFrame* aDestroyFrame);
    ~TFrameClubCRUD() override;
    TViewModelClubCRUD* ViewModel() const { return FVMClubCRUD; }
    TDBObject* Record() const override;
    bool IsSupport() const { return FSupport; }

    void RefreshFrame() override;
    void NewOption() override;
    void SaveOption() override;
    void DestroyFrame(QWidget* aContainer) override;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void UpdatePhoto(const QByteArray& aStream) override;
    void UpdateColor(const QString& aColor) override;
    void CloseColor() override;

    // "Dados Gerais"
    QWidget* rcGeneral = nullptr;
    QLineEdit* edName = nullptr;
    QCheckBox* chkEnabled = nullptr;
    TFrameAddress* frmAddressId = nullptr;
    QLineEdit* edCellPhone = nullptr;
    QLineEdit* edCellPhoneDesc = nullptr;
    QLineEdit* edPhone = nullptr;
    QLineEdit* edPhoneDesc = nullptr;
    QLineEdit* edPhone2 = nullptr;
    QLineEdit* edPhone2Desc = nullptr;
    QLineEdit* edEmail = nullptr;
    QLineEdit* edtWebpage = nullptr;
    QLineEdit* edtClubCapacity = nullptr;
    QCheckBox* cnkAccesCheckScheduleClass = nullptr;
    QWidget* rcAccessTolerance = nullptr;
    QLineEdit* edtAccessTolerance = nullptr;
    QPlainTextEdit* mmDocFooter = nullptr;
    RecordPicker::TPicker Company;
    // "Contratos"
    QWidget* tiAttach = nullptr;
    iClubContractsTab* frmAttach = nullptr;
    // "Dados Adicionais"
    QWidget* tiOthers = nullptr;
    QWidget* clbDisplayColor = nullptr;
    QToolButton* btnEditColor = nullptr;
    TOverlayPopup* pppColor = nullptr;
    TFrameColor* frmColor = nullptr;
    TFramePhoto* frmPhoto = nullptr;
    QLineEdit* edtSMSUsername = nullptr;
    QLineEdit* edtSMSMessage = nullptr;
    TClubKeyField* edtSMSPassword = nullptr;
    RecordPicker::TPicker PayDayDef;
    QDateEdit* dtePayDayFirst = nullptr;
    QSpinBox* nmbPayDayJumpDays = nullptr;
    QLabel* lblSalesDoc = nullptr;
    QToolButton* btnEditSalesDoc = nullptr;
    QWidget* gplDocSales = nullptr;
    TFrameChooseDocSettAndDocSct* frmChooseDocSettAndDocSctSales = nullptr;
    RecordPicker::TPicker AccBank;
    QSpinBox* nmbExpiredLinkTimeMB = nullptr;
    TClubKeyField* edtAntiPhishingMB = nullptr;
    TClubKeyField* edtEasyPayApiKey = nullptr;
    QLineEdit* edtEasyPayAccount = nullptr;
    QToolButton* btnEasyPaySetCallback = nullptr;
    QCheckBox* chkOnline = nullptr;
    TOverlayPopup* pppEasyPayAccountConfig = nullptr;
    QLabel* lblAccountConfig = nullptr;
    QToolButton* btnConfirm = nullptr;
    QToolButton* btnCancel = nullptr;
    // "Integrações"
    QWidget* tiIntegrations = nullptr;
    QLabel* lblEasyPayStatus = nullptr;
    QToolButton* swEasyPay = nullptr;
    QLabel* lblOnlineStatus = nullptr;
    QToolButton* swOnline = nullptr;
    QLabel* lblDropboxStatus = nullptr;
    QToolButton* swDropbox = nullptr;
    QLabel* lblBrevoStatus = nullptr;
    QToolButton* swBrevo = nullptr;
    TClubKeyField* edtBrevoAPIKey = nullptr;
    QToolButton* tmsHTMLCheckAPIBrevo = nullptr;
    QLabel* lblAIStatus = nullptr;
    QToolButton* swAI = nullptr;
    RecordPicker::TPicker AIVer;
    TClubKeyField* edtAIAPIKey = nullptr;
    QToolButton* tmsHTMLCheckAPIAI = nullptr;
    // "Opções da IA"
    QWidget* tiAISettings = nullptr;
    TClubKeyField* edtOpenAIApiKey = nullptr;
    QLineEdit* edtOpenAIModel = nullptr;
    QPlainTextEdit* mmOpenAIPrompt = nullptr;
    QToolButton* btnPlaceHoldersAdd = nullptr;
    // "Dados do Host"
    QWidget* tiHostConfig = nullptr;
    QLineEdit* edIp = nullptr;
    QLineEdit* edMask = nullptr;
    QLineEdit* edGateway = nullptr;
    QLineEdit* edDNS1 = nullptr;
    QLineEdit* edDNS2 = nullptr;
    QLineEdit* edMacAddress = nullptr;

    static inline const QString DocSalesInfo = QStringLiteral(
        "Defina a <b>Série</b> e o <b>Tipo de Documento</b>, que serão sugeridos, <b>neste computador</b>, sempre que fizer "
        "uma venda:");
    static inline const QString NoSalesDoc = QStringLiteral("… - …");

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    QWidget* FirstEdit() const override;

private:
    void BuildGeneral(QWidget* aPage);
    void BuildOthers(QWidget* aPage);
    void BuildIntegrations(QWidget* aPage);
    void BuildAISettings(QWidget* aPage);
    void BuildHost(QWidget* aPage);
    void BindFields();
    void ShowClub();
    void ShowStates();
    void ApplyToleranceRow();
    void ApplyPayDay();
    void ApplyGeneralRule();
    void LoadDocSetAndDocSct();
    void SelectSalesDoc();
    void ToggleColorPopup();
    std::pair<std::function<void(const QString&)>, std::function<void(const QString&)>> TestEnds();
    void TestBrevo();
    void TestAI();
    void CheckAccount();
    void ActivateCallback();
    void ClickDropbox();
    TViewModelClubCRUD* FVMClubCRUD;
    bool FSupport = false;
    QList<TClubKeyField*> FKeyFields;
    // The AI version whose prompt is shown.
    qint64 FPromptVersion = -1;
};
