#pragma once
// The company's collection runs of a range of collection dates, of one
// bank account or all: the list, its sorting, a new run to open, and the
// question whether the server is busy with a collection job.

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

class TAccBank;
class TDebit;

class TDebitListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDebitListModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TDebit*> aRows);
    const std::vector<TDebit*>& Rows() const { return FRows; }
    TDebit* Row(int aRow) const;
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    std::vector<TDebit*> FRows;
    QString FLinkColor;
};

class TViewModelDebitSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;
    static constexpr int kAll = -9999999;

    explicit TViewModelDebitSearch(QObject* aParent = nullptr);
    ~TViewModelDebitSearch() override;

    TDebitListModel* DebitModel() const { return FModel; }
    const std::vector<TDebit*>& DebitList() const { return FModel->Rows(); }
    const TEnumForBinding& AccountFilter() const { return FAccountFilter; }
    QString CurrentSortColumn() const { return FSortColumn; }
    bool CurrentSortAscending() const { return FSortAscending; }

    // Loads the runs in a job; the newest load wins. Cancelled runs are
    // left out unless asked for.
    void GetDebitBetweenDates(qint32 aCompanyId, qint32 aAccBankId, const QDateTime& aStartDate, const QDateTime& aEndDate,
                              bool aIncludCanceled, std::function<void()> aDone, TFailed aFailed);
    // Sorts by a column (ascending; a second time on the same column, the
    // other way); false, and nothing sorted, for a column without an order.
    bool SortByColumn(const QString& aColumn, bool aAfterLoadData);
    // A new run (id 0) to open in the wizard; the view model keeps it.
    TDebit* CreateNewDebit();
    void IsDirectDebitRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed);
    void SetAccBank(const TAccBank* aAccBank);
    int GetAccBankId() const { return FAccountFilter.Id(); }

    static QString CountText(int aCount);
    static QString WaitText();
    // The image name of a run's state in the "Estado" column.
    static QString StateImage(int aDebitStateId);

private:
    struct TLoaded;
    TDebitListModel* FModel;
    std::shared_ptr<TLoaded> FLoaded;
    TEnumForBinding FAccountFilter;
    QString FSortColumn = QStringLiteral("RequestedCollection");
    bool FSortAscending = true;
};
