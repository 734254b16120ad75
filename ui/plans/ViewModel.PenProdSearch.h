#pragma once
// A member's pending products: the rows of one status, their selection, the
// sum owed, cancelling the selected ones, saving a new one and making one
// from a product code. Rules the frame asks for live here (which menu
// entries are enabled, what the header says, which ids a sale settles).

#include "DB.Client.Engine.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClientPenProd;
class TMember;
class TPenProd;
class TPenProdDecor;

// The values of a pending product a job sends (a job never touches the
// view model's records).
struct TPenProdValues {
    qint64 Id = 0;
    double Quantity = 0;
    double UnitPrice = 0;
    qint64 StatusId = 0;
    TDateTime DeliveryDate;
    QString Guid;
    TDateTime RecVersion;
    qint64 UserXId = 0;
    qint64 MemberId = 0;
    qint64 OthProdId = 0;
    qint64 ClubId = 0;
    static TPenProdValues Of(const TPenProd& aPenProd);
    TPenProd* Make(TObjectArena& aArena) const;
};

class TPenProdGridModel : public TGridModel {
    Q_OBJECT
public:
    explicit TPenProdGridModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TPenProdDecor*> aRows);
    TPenProdDecor* Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)] : nullptr; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;
    bool SetChecked(int aRow, int aField, bool aChecked) override;

private:
    std::vector<TPenProdDecor*> FRows;
};

class TViewModelPenProdSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 NoStatusFilter = -9999999;
    static inline const QString SumColour = QStringLiteral("#C70039");

    explicit TViewModelPenProdSearch(QObject* aParent = nullptr);
    ~TViewModelPenProdSearch() override;

    TPenProdGridModel* adsData() const { return FData; }
    const std::vector<std::unique_ptr<TPenProdDecor>>& PenProdDecorList() const { return FPenProdDecorList; }

    // Reads the member's rows of a status. aDone gets the number the title
    // shows: the rows for the pending filter, else the member's pending
    // count (0 when it cannot be read). A failed read keeps the rows shown.
    void GetPenProdByMember(qint32 aMemberId, qint32 aPenProdStatusId, std::function<void(int)> aDone,
                            std::function<void(const QString&)> aFailed);
    // The same with rows already read (tests, benchmark).
    void SetPenProdList(std::shared_ptr<TDBClientPenProd> aClient, std::shared_ptr<TDBList<TPenProd>> aList);

    // The sum of the lines' totals, each rounded to cents: "%.2f ".
    QString GetPenProdSum() const;
    // The header text: the sum owed for the pending filter, else empty.
    QString InfoHtml(const QString& aCurrencyCode) const;
    static QString InitialInfoHtml(const QString& aCurrencyCode);
    // The title's count: empty for 0 or less.
    static QString TitleCount(int aCount);

    int GetCountPenProdSelected() const;
    TPenProdDecor* GetSelectedPenProdDecor() const;
    // The selected pending rows' ids, in list order.
    QList<int> GetPenProdForPayment();
    static std::unique_ptr<TMember> GetMemberForPayment(qint32 aEntityId);
    void MarkAllRows(bool aIsSelect);

    // The status filter ("Pendentes" at first).
    const TEnumForBinding& PenProdStatus() const { return FPenProdStatus; }
    int GetPenProdStatusId() const { return FPenProdStatus.Id(); }
    void SetPenProdStatus(const TEnumForBinding* aPenProdStatus);
    // "Anular" acts only on the pending filter.
    bool CanCancel() const { return GetPenProdStatusId() == 0; }

    // The selection button and its menu.
    struct TMenuState {
        bool EditEnabled = false;
        bool DetailEnabled = false;
        QString EditText;
    };
    TMenuState MenuState() const;

    // Saves a pending product: aDone(success, server message).
    void SaveUpdate(const TPenProd& aPenProd, std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed);
    // Cancels the selected rows one by one, in list order, as aUserXId; stops
    // at the first refusal (aRefused: its message) or error (aFailed). Rows
    // cancelled before stay cancelled.
    void CancelPenProd(qint64 aUserXId, std::function<void(int aCancelled)> aDone, std::function<void(const QString&)> aRefused,
                       std::function<void(const QString&)> aFailed);
    // A new pending product of an enabled product with that code (quantity
    // 1, its sale price); none when there is no such product.
    void GetPenProdByProductCode(qint32 aMemberId, const QString& aCode, qint32 aClubId, qint64 aUserXId,
                                 std::function<void(TPenProd*)> aDone, std::function<void(const QString&)> aFailed);

private:
    void Rebuild();
    TPenProdGridModel* FData;
    std::shared_ptr<TDBClientPenProd> FDBClientPenProd;
    std::shared_ptr<TDBList<TPenProd>> FPenProdList;
    std::vector<std::unique_ptr<TPenProdDecor>> FPenProdDecorList;
    QList<int> FPenProdForPaymentList;
    TEnumForBinding FPenProdStatus{0, QStringLiteral("Pendentes"), QString(), QStringLiteral("TPenProdStatus")};
};

// The detail popup's one row (not owned).
class TViewModelPenProdDetail : public TViewModelBase {
    Q_OBJECT
public:
    using TViewModelBase::TViewModelBase;
    void SetPenProdDecor(TPenProdDecor* aDecor) { FPenProdDecor = aDecor; }
    TPenProdDecor* PenProdDecor() const { return FPenProdDecor; }

private:
    TPenProdDecor* FPenProdDecor = nullptr;
};
