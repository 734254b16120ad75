#pragma once
// The member's payment section: who pays the member's documents (the
// member or its invoice holder), the payment mechanism, and for a direct
// debit the IBAN, with the BIC and mandate behind "Ver/editar dados
// bancários". Choosing the invoice holder closes the section and sets the
// mechanism to cash; the invoice holder panel opens or closes that choice.

#include "Frame.EntDoc.h"

class QButtonGroup;
class QRadioButton;

class TFrameEntDocV2 : public TFrameEntDoc {
    Q_OBJECT
public:
    static inline const QString HolderPaysInfo = QStringLiteral(
        "<p style=\"color: #8B8B8B;\"><b>O pagamento é gerido pelo Titular da Fatura.</b>\nPode consultar ou atualizar os dados na "
        "ficha do Titular da Fatura.</p>");

    // aDirectDebitBillIdChange: told who pays each time a member loads.
    TFrameEntDocV2(QWidget* aParent, TDirectDebitBillChange aDirectDebitBillIdChange, iObserver* aObserver,
                   QWidget* aOverlayHost = nullptr);

    void RefreshFrame(TEntDoc* aEntDoc, bool aValidateBICSWIFT);
    // Non-zero: the invoice holder may pay; 0: the member pays (and the
    // holder choice closes).
    void UpdateInvoiceHolderState(int aState);
    bool PayMechChanged() const { return FPayMechChanged; }
    void SearchObject(TSearchedObject& aObject) override;

    QRadioButton* rdbHimself = nullptr;
    QRadioButton* rdbInvoiceHolder = nullptr;
    QLabel* lblQuestion = nullptr;
    QLabel* lblHolderInfo = nullptr;

private:
    void rdbHimselfChange();
    void rdbInvoiceHolderChange();
    void ShowPayer();
    bool FPayMechChanged = false;
    bool FCanChangeData = false;
    bool FShowing = false;
    QButtonGroup* FPayerGroup = nullptr;
};
