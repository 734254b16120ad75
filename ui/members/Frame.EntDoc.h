#pragma once
// The payment side of a customer's billing data. TFrameEntDoc is the
// company customer's (and, in supplier mode, a supplier's) frame: who pays
// (only with a payer callback), the payment mechanism, the IBAN, and in a
// direct-debit overlay the BIC and the SEPA mandate; the customers billed
// to the same holder in a second overlay. TFrameEntDocV2 (Frame.EntDocV2.h)
// is the member's payment section on the same rules.
//
// The IBAN and BIC are checked as the user types (each check numbered:
// only the newest sets the marks), the BIC comes from the bank table, a new
// mandate id is made for a new IBAN, and a valid BIC the table lacks can be
// reported to the help desk. Nothing is saved here: the host saves.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class TEntDoc;
class TLookupButton;
class TOverlayPopup;
class TViewModelEntDocV2;

class TFrameEntDoc : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    using TDirectDebitBillChange = std::function<void(int)>;
    static inline const QString IbanValid = QStringLiteral("IBAN válido. Autorização de Débito Direto criada automaticamente");
    // The link to the bank data, as each kind of holder reads it.
    static inline const QString DetailLinkCompany = QStringLiteral("Ver detalhes");
    static inline const QString DetailLinkMember = QStringLiteral("Ver/editar dados bancários");
    // An empty BIC: the hint names the link the screen shows.
    static QString BicMissing(const QString& aDetailLink);
    static inline const QString MailFailed = QStringLiteral("Ocorreu um erro ao agendar email");

    // aOverlayHost: where the two overlays go (the host editor's
    // background, so that they cover it); none: the frame itself.
    TFrameEntDoc(QWidget* aParent, TDirectDebitBillChange aDirectDebitBillIdChange, iObserver* aObserver,
                 QWidget* aOverlayHost = nullptr, bool aConfigForSuplier = false);
    ~TFrameEntDoc() override;

    void RefreshFrame(TEntDoc* aEntDoc, bool aValidateBICSWIFT);
    bool ValidateFrame(QString& aErrorInfo);
    // True when the bank fields are closed, or both the IBAN and the BIC
    // (checked again on the texts shown) are valid.
    bool HasValidPaymentInfo();
    // Why HasValidPaymentInfo is false, the field named; with aFocus its box
    // takes the focus (the BIC's in the direct-debit details, opened).
    QString PaymentProblem(bool aFocus);
    bool IsLoaded() const { return FIsLoaded; }
    TViewModelEntDocV2* ViewModel() const { return FVMEntDocV2; }

    // The message shown for a BIC check's message (aShown: what shows now).
    static QString BicMessageText(const QString& aMessage, const QString& aShown, const QString& aDetailLink);
    // Where "Verificador de IBAN/BIC" leads (tests replace the browser).
    static void SetOpenUrl(std::function<void(const QUrl&)> aOpen);

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    void Update(TStateObj aStateObj) override;

    // The user's actions, as the controls call them.
    void edIBANKeyUp();
    void edBICSWIFTKeyUp();
    void lblNewBicADDClick();
    void lblOpenDDDetailClick();
    void btnConfirmDDDetailClick();
    void lblIBANValidationClick();
    void btnShowDetailClick();

    QLabel* lblTitle = nullptr;
    QLineEdit* edIBAN = nullptr;
    QLineEdit* edBICSWIFT = nullptr;
    QLineEdit* edMandateIdentification = nullptr;
    QLabel* lblCheck = nullptr;
    QLabel* lblOpenDDDetail = nullptr;
    QLabel* lblNewBicADD = nullptr;
    QLabel* lblIBANValidation = nullptr;
    QPushButton* btnConfirmDDDetail = nullptr;
    QPushButton* btnShowDetail = nullptr;
    TLookupButton* ffrmSmallSearchPayMech = nullptr;
    TLookupButton* frmSmallSearchResponsiblePayment = nullptr;
    TOverlayPopup* gplDDDetail = nullptr;
    TOverlayPopup* gplGroupDetail = nullptr;
    QListView* lbCustomGroup = nullptr;

protected:
    enum class TKind { Company, Member };
    TFrameEntDoc(QWidget* aParent, TKind aKind, TDirectDebitBillChange aCallback, iObserver* aObserver, QWidget* aOverlayHost);
    // The enabled state of the mechanism and bank fields, after every load
    // and pick; the bank values are kept while closed and come back.
    virtual void ApplyFieldStates();
    void SetCheckText(const QString& aText, bool aSuccess);
    void SetMark(QLineEdit* aEdit, bool aValid);
    void SetConfirmMark();
    void CheckBothFields();
    void SaveBankFields();
    void RestoreBankFields();
    void SetBankFieldsEnabled(bool aEnabled);
    void ShowEntityValues();
    QString LastBicMessage() const { return FLastBicMessage; }
    // The text of the link to the bank data.
    QString DetailLink() const;

    TKind FKind;
    TViewModelEntDocV2* FVMEntDocV2 = nullptr;
    TDirectDebitBillChange FDirectDebitBillIdChange;
    bool FIsLoaded = false;
    bool FConfigForSuplier = false;
    int FCheckSerial = 0;
    QString FLastBicMessage;
    QString FTempIBAN;
    QString FTempMandateIdentification;
    QString FTempBICSWIFT;
    QWidget* FPayerRow = nullptr;
    QWidget* FPayMechRow = nullptr;
    QWidget* FBankRows = nullptr;

private:
    void Build(QWidget* aOverlayHost);
};
