#pragma once
// The online payment requests ("Pagamentos Online") of a period, club,
// state and type: each with its party, invoice, amount and state, the links
// of its columns built with every record text escaped.

#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBClientMBPay;
class TDBObject;
class TGridModel;
class TMBPay;
template <typename T>
class TDBList;

class TViewModelMBPaySearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint32 All = -9999999;
    struct TPick {
        qint32 Id = All;
        QString Description;
    };
    // The link columns of the list (their field index in Rows()).
    enum TLinkColumn { lcId = 0, lcCode = 4, lcProspect = 6, lcInvoice = 7 };

    explicit TViewModelMBPaySearch(QObject* aParent = nullptr);
    ~TViewModelMBPaySearch() override;

    // The computed columns.
    static QString IdLink(const TMBPay& aPay, const QString& aColor);
    static QString EntityIdLink(const TMBPay& aPay, const QString& aColor);
    static QString InvoiceIdEntiyIdLink(const TMBPay& aPay, const QString& aColor);
    static QString InvoiceIdLink(const TMBPay& aPay, const QString& aColor);
    static QString MBPayStatusTag(int aStatusId);
    // The end of a period: the last millisecond of its day.
    static TDateTime EndOfDay(const TDateTime& aDate);

    TGridModel* Rows() const;
    const QList<TMBPay*>& MBPayList() const { return FRows; }
    TMBPay* MBPayAt(int aRow) const;

    const TPick& Club() const { return FClub; }
    const TPick& MBPayStatus() const { return FStatus; }
    const TPick& MBPayType() const { return FType; }
    void SetClub(qint32 aId, const QString& aName) { FClub = {aId, aName}; }
    void SetMBPayStatus(qint32 aId, const QString& aText) { FStatus = {aId, aText}; }
    void SetMBPayType(qint32 aId, const QString& aText) { FType = {aId, aText}; }
    qint32 GetClubId() const { return FClub.Id; }
    qint32 GetMBPayStatusId() const { return FStatus.Id; }
    qint32 GetMBPayTypeId() const { return FType.Id; }

    // Records carrying an id, for opening (owned by the view model; nullptr: nothing to open).
    TDBObject* GetMBPayForOpen(int aRow);
    TDBObject* GetEntityForOpen(int aRow);
    TDBObject* GetInvoiceForOpen(int aRow);
    TDBObject* GetProspecForOpen(int aRow);

    // From the start's day to the end of the end's day; a failure leaves the list empty.
    void GetAll(TDateTime aStart, TDateTime aEnd, qint32 aMBPayTypeId, qint32 aMBPayStatusId, qint32 aClubId,
                std::function<void(bool, const QString&)> aDone);

private:
    class TRowsModel;
    QList<TMBPay*> FRows;
    std::unique_ptr<TDBClientMBPay> FClient;
    std::unique_ptr<TDBList<TMBPay>> FList;
    TRowsModel* FModel;
    TPick FClub, FStatus, FType;
};
