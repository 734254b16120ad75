#pragma once
// The products and services list ("TOthProd") or the plans list
// ("TPerProd"): a page of the server's search with its total, one row per
// item with the texts the grid shows, the sort lists, the club filter, the
// ticks (plans) and the change of several plans' payment tolerance. The
// same list in small-search mode is the product picker of other editors.

#include "Enum.Translator.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TGridModel;
class TOthProd;
class TPerProd;
class TProduct;

// One listed item.
struct TObjGenericProductData {
    bool IsSelected = false;
    TProduct* ObjData = nullptr;  // owned by the load that read it
    qint64 Id = 0;
    QString ProductCode;
    QString Description;
    QString ProdGTDesc;
    QString ProdGrpDesc;
    QString ClubName;
    double SalePrice = 0;
    bool Enabled = false;
    QString ProdTypDesc;
    double TaxPercente = 0;
    bool HasTax = false;
    // Plans only.
    QString AgreemDesc;
    QString PeriodDesc;
    int PaymentTolerance = 0;
    QString AccTypeDesc;
    QString AccTypeCDesc;
    QString PackTypeDesc;
    QString CustomerDiscount;
    QString ProRataOnFirstPerPay;
    QString AverageMonthlyFee;
    QString TagNames;
};

// What a small-search load does with its rows.
enum class TProductPickerOutcome {
    None,      // not a picker, or nothing to do
    PickOne,   // the one row is picked at once
    ShowList,  // the list is shown (the show callback with an empty text)
    NoData,    // "Não existem dados."
};

class TViewModelOthProdAndPerProdSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int PageSize = 1000;
    static constexpr qint64 AllClubs = -9999999;
    static constexpr int MaxTolerance = 365;
    static inline const QString NoData = QStringLiteral("Não existem dados.");

    explicit TViewModelOthProdAndPerProdSearch(const QString& aTableName, QObject* aParent = nullptr);
    ~TViewModelOthProdAndPerProdSearch() override;

    QString TableName() const { return FTableName; }
    bool IsPerProd() const { return FPerProd; }
    TGridModel* adsProducts() const { return FModel; }
    const std::vector<TObjGenericProductData>& Rows() const { return FRows; }
    int ListTotal() const { return FListTotal; }

    // --- Texts of the rows -------------------------------------------------
    // The code link: the id, the link colour and the code padded with blanks
    // to 10 characters (longer codes as they are), escaped.
    static QString IdLink(qint64 aId, const QString& aLinkColor, const QString& aCode);
    static QString EnabledTag(bool aEnabled);
    // "S", "P", "O" or "I".
    static QString ProdTypLetter(int aProdTypId);
    // "1 dia", "30 dias" for a period in days; else the period's designation.
    static QString PeriodText(bool aInDays, int aDaysInPeriod, const QString& aPeriod);
    // "%d - %s": the number (0 when unset) and the access type's text.
    static QString AccTypeText(int aNumber, int aAccType, bool aForBookings);
    static QString PackTypeText(double aSessions, int aMinutes, int aPackType);
    static QString FlagText(int aFlag) { return aFlag != 0 ? QStringLiteral("Sim") : QString(); }
    // "%d Produtos" / "%d Planos".
    QString TitleText(int aCount) const;
    // "(%d) Selecionados".
    static QString SelectionText(int aSelected) { return QStringLiteral("(%1) Selecionados").arg(aSelected); }
    static TObjGenericProductData RowOf(TProduct* aItem, bool aPlan);

    // --- Filters -----------------------------------------------------------
    // The sort list sent for a sort code: family then sub-family and
    // designation; sub-family then designation; the others alone.
    static QList<QPair<int, int>> SortListFor(int aSortCode, int aDirection);
    // The enabled value sent: 1 (active only) or every item (-9999999).
    static int EnabledFilter(bool aIncludeInactive) { return aIncludeInactive ? int(AllClubs) : 1; }
    static TProductPickerOutcome PickerOutcome(bool aSmallSearch, bool aPickerOpen, bool aHasShortcut, int aRows);
    // The sort choices, in the order the screen shows them (code, designation, sub-family, family).
    const QList<TEnumForBinding>& SortTypeList() const { return FSortTypeList; }
    int GetSortTypeId(int aIndex) const;
    void SetSortTypeId(int aIndex, int aSortCode);
    const TEnumForBinding& Club() const { return FClub; }
    void SetClub(qint64 aId, const QString& aName);
    qint64 GetFilterClubId() const { return FClub.Id(); }
    // Whole days 0 to 365.
    static bool ToleranceInRange(int aDays) { return aDays >= 0 && aDays <= MaxTolerance; }

    // --- Operations -----------------------------------------------------------
    struct TFilter {
        QString Text;
        qint64 ClubId = AllClubs;
        bool IncludeInactive = false;
        int PerPage = PageSize;
        int PageIndex = 0;  // from 0
        int SortCode = 1;
        int SortDirection = 0;
    };
    // A page and the total; aDone(error text, empty when it went well).
    void GetAllByGenericFilter(const TFilter& aFilter, std::function<void(const QString&)> aDone);
    int GetCountSelected() const;
    void SetAllSelected(bool aSelected);
    QList<qint64> SelectedIds() const;
    // The ticked plans' tolerance; aDone(success, the server's message or the error).
    void SetPaymentTolerance(int aDays, std::function<void(bool aOk, const QString& aMessage)> aDone);
    // A new item for the editor (id 0), kept by the view model.
    TOthProd* CreateOthProd();
    TPerProd* CreatePerProd();
    TProduct* CreateNew();
    TProduct* ItemAt(int aRow) const;

signals:
    void RowsLoaded();

private:
    QString FTableName;
    bool FPerProd;
    std::vector<TObjGenericProductData> FRows;
    std::shared_ptr<void> FRowsOwner;
    int FListTotal = 0;
    TGridModel* FModel;
    QList<TEnumForBinding> FSortTypeList;
    TEnumForBinding FClub;
};
