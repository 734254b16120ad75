#pragma once
// Where the header of a new document takes its data from: the document type
// and series by id, the current date, the signed-in user and the company's
// address. The document engine knows nothing else of the outside world.

#include "DB.Schema.Fwd.h"
#include "Sys.DateTime.h"

#include <QtGlobal>

#include <functional>

// {1ECD9001-524F-42B3-BAEC-4C296F3D2ECF}
inline constexpr char kIDocumentIID[] = "{1ECD9001-524F-42B3-BAEC-4C296F3D2ECF}";

class iDocument {
public:
    virtual ~iDocument() = default;

    // nullptr when there is none. The object stays owned by the implementation.
    virtual TDocSett* GetDocSett(qint32 aId) = 0;
    virtual TDocSct* GetDocSct(qint32 aId) = 0;
    virtual TDateTime GetDocumentDate() = 0;
    virtual qint32 GetUserXId() = 0;
    // The company's address; nullptr when it has none.
    virtual TAddress* GetCompanyAddress(qint32 aCompanyId) = 0;
};

class TDBObject;

// What a picker hands the things it chose to: a product, a quota or a
// pending product becomes a line of the sale.
class iAddObject {
public:
    virtual ~iAddObject() = default;
    virtual void AddObject(TDBObject* aValue) = 0;
};

// The owner of a document header: starts the sale again in the series and
// type chosen (series first, type second).
class iSetDocumentSetting {
public:
    virtual ~iSetDocumentSetting() = default;
    virtual void SetDocumentSetting(qint32 aDocSctorId, qint32 aDocSettingId) = 0;
};

// Kept by the document header for its owner's printing; the header never calls it.
class iDocumentPrint {
public:
    virtual ~iDocumentPrint() = default;
};

class TAccMov;
class TPrinterFilter;

// {47F68D76-2531-43BF-902E-A70D6F01E07C}
inline constexpr char kIAccountMovementIID[] = "{47F68D76-2531-43BF-902E-A70D6F01E07C}";

// What a payment panel and its movement lines ask of the screen that holds
// the sale: the screen keeps the movement list and its split, and saves.
class iAccountMovement {
public:
    virtual ~iAccountMovement() = default;
    // A movement for what remains of the amount due, by that mechanism into
    // that account (both as the panel read them when it opened; the host
    // reads nothing); nullptr when nothing remains. Throws when the
    // mechanism or the account is missing.
    virtual TAccMov* AddAccCashMov(const TPayMech* aPayMech, const TAccount* aAccount) = 0;
    // The sign movements are booked with: 1 credit, -1 debit, else neither.
    virtual qint8 AccountMovement() = 0;
    // Issue the document without payment (aParameters: print options, or
    // nullptr to neither print nor mail), in the background.
    virtual void SaveInvoice(const TPrinterFilter* aParameters) = 0;
    // The same, with the movement list as the document's payment.
    virtual void SaveInvoiceAndPayment(const TPrinterFilter* aParameters) = 0;
    // Splits the movements over the amount due and reports (received, total,
    // change, withholding) at once, on the calling thread.
    virtual void CalcAccCashMov(const std::function<void(double, double, double, double)>& aOnCalPayMech) = 0;
    // Empties the movement list and hides the payment panel.
    virtual void ClearPayMech() = 0;
    // Takes the movement out of the list; the panel then tidies its lines.
    virtual void RemovePayMech(TAccMov* aAccMov) = 0;
};
