#pragma once
// Where the header of a new document takes its data from: the document type
// and series by id, the current date, the signed-in user and the company's
// address. The document engine knows nothing else of the outside world.

#include "DB.Schema.Fwd.h"
#include "Sys.DateTime.h"

#include <QtGlobal>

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
