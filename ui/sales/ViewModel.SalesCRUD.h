#pragma once
// The rules of the sales screen that are not the document's: when the
// screen is inert, what it says after a save, when it tells the customer's
// record, the texts of the balance warning and of the tab captions. Pure
// functions, tested by table.

#include "Enum.Helper.Client.Filters.h"

#include <QString>

struct TSalesCRUDRules {
    static constexpr int NotSet = -9999997;

    // The club's sales series and type are both set (else the screen is inert).
    static bool IsSalesDocumentSet(int aDocumenSector, int aDocumenSetting);
    static QString InertMessage();
    // Without them the screen proposes the club's series with the
    // invoice-receipt, and says so; when there is nothing to propose it says
    // what to choose and where (the document header stays usable).
    static QString ProposedDocumentMessage(const QString& aSeries, const QString& aType);
    static QString NoDocumentMessage();

    // "RECEBER": empty when the document may be received.
    static QString ReceiveRefusal(double aGrossTotal);
    // "Condições de Pagamento": empty when the document has a customer.
    static QString PayTermRefusal(bool aHasEntity);

    // The large notice after a save: by the output, none for A4 and A5 (the
    // preview shows instead); aPrinted false without print options.
    static QString SavedMessage(bool aPrinted, TDocPrintModelType aModel);
    // Whether the customer's open record is told right after the save.
    static bool RefreshCustomerAfterSave(bool aHasCallback, bool aHasCustomer, bool aPrinted, TDocPrintModelType aModel);
    static bool IsPreviewModel(TDocPrintModelType aModel);
    // The save went through but the printing failed.
    static QString PrintFailedMessage(const QString& aDocumentNo, const QString& aCause);
    static QString PrintAgainQuestion() { return QStringLiteral("Pretende imprimir novamente?"); }

    static bool ShowBalanceWarning(double aBalance);
    static QString BalanceWarningHtml(double aBalance, const QString& aCurrencyCode);

    // "Notas (3)" / "Pendentes (3)" in the error colour, or the plain caption.
    static QString TabCaption(const QString& aCaption, const QString& aCount);
};
