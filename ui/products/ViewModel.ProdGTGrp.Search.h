#pragma once
// The families and sub-families lists, one per tab: each load's records
// with a wrapper per row (the ticks), a grid over them, the counts and the
// selection texts, the new records for the editors and the delete of the
// current row. The sub-families are read whole and filtered here, case and
// accents folded.

#include "Grid.DecorRows.h"
#include "ProdGTDecor.h"
#include "ProdGrpDecor.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TGridModel;
class TProdGT;
class TProdGrp;

class TViewModelProdGTGrpSearch : public TViewModelBase {
    Q_OBJECT
public:
    enum TTab { tiProdGT = 0, tiProdGrp = 1 };
    static inline const QString Deleted = QStringLiteral("O registo foi eliminado.");

    explicit TViewModelProdGTGrpSearch(QObject* aParent = nullptr);
    ~TViewModelProdGTGrpSearch() override;

    TGridModel* adsProdGT() const { return FProdGTModel; }
    TGridModel* adsProdGrp() const { return FProdGrpModel; }

    // "<a href=id><font color=c>FAM12</font></a>" (SFA for sub-families).
    static QString IdLink(qint64 aId, const QString& aLinkColor, const QString& aPrefix);
    // Whether a designation holds the filter, case and accents folded (an
    // empty filter holds everything).
    static bool HoldsFilter(const QString& aDescription, const QString& aFilter);
    // The selection button: "(n) Selecionadas", usable with exactly one row ticked.
    static QString SelectionText(int aSelected);
    static bool SelectionEnabled(int aSelected) { return aSelected == 1; }
    // The row shown after row aDeleted went and aRemaining are left: the one
    // above it (the first for the first); -1 when none is left.
    static int RowAfterDelete(int aDeleted, int aRemaining);

    // The tab's list read again (families by designation on the server,
    // sub-families filtered here); aDone(error text, empty when it went well).
    void GetProdGTByDescription(const QString& aFilter, std::function<void(const QString&)> aDone);
    void GetProdGrpByDescription(const QString& aFilter, std::function<void(const QString&)> aDone);
    // The sub-families already read, filtered again.
    void FilterProdGrp(const QString& aFilter);
    QString GetProdGTCount() const;
    QString GetProdGrpCount() const;
    int ProdGTCount() const { return FProdGT.Count(); }
    int ProdGrpCount() const { return int(FProdGrpDecors.size()); }
    TProdGT* ProdGTAt(int aRow) const { return FProdGT.At(aRow); }
    TProdGrp* ProdGrpAt(int aRow) const;
    int GetCountProdGTSelected() const { return FProdGT.CountSelected(); }
    int GetCountProdGrpSelected() const;
    int FirstSelected(TTab aTab) const;
    void MarkAll(TTab aTab, bool aMark);
    TProdGT* GetNewProdGT();
    TProdGrp* GetNewProdGrp();

    // Deletes the record of the row; aDone(success, the server's message or
    // the mapped error, whether it was an error rather than a refusal).
    void Delete(TTab aTab, int aRow, std::function<void(bool aOk, const QString& aMessage, bool aError)> aDone);

private:
    DecorRows::TRows<TProdGT, TProdGTDecor> FProdGT;
    // Every sub-family read (owned by the client that read it), and a
    // wrapper for each row the filter holds.
    std::shared_ptr<void> FProdGrpOwner;
    std::shared_ptr<TDBList<TProdGrp>> FProdGrpAll;
    std::vector<std::unique_ptr<TProdGrpDecor>> FProdGrpDecors;
    TGridModel* FProdGTModel;
    TGridModel* FProdGrpModel;
    std::unique_ptr<TProdGT> FNewProdGT;
    std::unique_ptr<TProdGrp> FNewProdGrp;
};
