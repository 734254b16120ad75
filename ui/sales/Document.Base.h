#pragma once
// The header of a new document: type and series, provisional number, dates,
// club, company, user, the issuer's data as printed and the multiplier flag.
// Every object made for a document belongs to the engine's collector and
// lives as long as the engine, whatever becomes of the document.

#include "Document.h"
#include "Garbage.Collector.h"
#include "Sys.Exceptions.h"

#include <memory>

// A header that cannot be filled: no such type or series, or a series that is off.
VANTOR_DECLARE_ERROR(EDocumentError, ESysError)

class TDocumentBase {
public:
    explicit TDocumentBase(std::shared_ptr<iDocument> aDocument);
    virtual ~TDocumentBase();
    TDocumentBase(const TDocumentBase&) = delete;
    TDocumentBase& operator=(const TDocumentBase&) = delete;

    TGarbageCollector& GarbageCollector() { return *FGarbageCollector; }

protected:
    // Fills the header of an empty document from the series aDocSctorId and
    // the type aDocSettingId; aClub (may be none) is the club the user works
    // in. EDocumentError when the type or series is missing or the series is
    // off; the document is then filled only up to the type and series.
    void PrepareDocumentHeader(TDocumen& aDocument, qint32 aDocSctorId, qint32 aDocSettingId, TClub* aClub);

    // A new address (key 0) with the source's detail, city and postal code,
    // present texts, empty without a source.
    TAddress* CopyAddress(const TAddress* aSource);

    // A new object owned by the collector.
    template <typename T>
    T* NewObject() {
        return FGarbageCollector->Add(std::make_unique<T>());
    }

    std::shared_ptr<iDocument> FDocument;

private:
    std::unique_ptr<TGarbageCollector> FGarbageCollector;
};
