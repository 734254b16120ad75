#pragma once
// The SAF-T files of the company: the records of a period, a new record
// with its default period, the generation on the server, the download and
// saving of a file, the question whether a generation runs, and the
// submission or validation with the tax authority. Every server call runs
// as a job; the rules the screen shows are functions here.

#include "DB.SchemaEnum.h"
#include "Grid.Model.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TCompany;
class TObjectArena;
class TSaft;
class TSaftDecor;

// The list of records, columns as the screen shows them.
class TSaftListModel : public TGridModel {
    Q_OBJECT
public:
    explicit TSaftListModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TSaft*> aRows);
    const std::vector<TSaft*>& Rows() const { return FRows; }
    TSaft* Row(int aRow) const;
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    std::vector<TSaft*> FRows;
    QString FLinkColor;
};

// What closing the peak-hours warning goes on with.
enum class TSaftPeakStep { None = 0, NewFile = 1, Download = 2 };

struct TSaftPeriodDefault {
    QDateTime Start;
    QDateTime End;
};

class TViewModelSaftSearch : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    using TClock = std::function<QDateTime()>;
    using TFailed = std::function<void(const QString&)>;
    using TAnswer = std::function<void(bool aSuccess, const QString& aMessage)>;

    // aClock: "now" of the rules (default periods); the system clock when empty.
    explicit TViewModelSaftSearch(QObject* aParent = nullptr, TClock aClock = {});
    ~TViewModelSaftSearch() override;

    QDateTime Now() const;
    TSaftListModel* SaftModel() const { return FModel; }
    const std::vector<TSaft*>& SaftList() const { return FModel->Rows(); }
    TCompany* Company() const { return FCompany; }
    // The record last prepared, generated (read back) or downloaded.
    TSaft* Saft() const { return FSaft; }
    TSaftDecor* SaftDecor() const { return FSaftDecor; }
    QString CurrentSortedColumn() const { return FCurrentSortedColumn; }
    bool CurrentSortAscending() const { return FCurrentSortAscending; }
    // State changes of the new record go on to this observer (none by default).
    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }
    void Update(TStateObj aStateObj) override;

    // ---- rules
    // With no records shown: the previous calendar month of aNow; otherwise
    // from the day after the last export's end to the end of that month.
    static TSaftPeriodDefault DefaultPeriod(bool aListEmpty, TDateTime aLastExport, const QDateTime& aNow);
    // 17:00 to 20:59.
    static bool InPeakWindow(const QDateTime& aNow);
    // A file that reaches today blocks billing up to its end: ask first.
    static bool NeedsConfirmation(const QDate& aEnd, const QDate& aToday);
    static QString ConfirmationText(const QDate& aEnd);
    static QString CountText(int aCount);
    // "<tax number>_dd-mm-yyyy_dd-mm-yyyy"; the dialog adds ".xml".
    static QString DefaultFileName(const QString& aTaxNr, const QDateTime& aStart, const QDateTime& aEnd);
    // The answer of a generation that the server goes on with in the background.
    static QString StillWorkingText();
    static bool FilterValid(const QDateTime& aBegin, const QDateTime& aEnd);
    static QString FilterMessage();
    static QString PeriodMessage();
    static QString DetailLink(qint64 aId, const QString& aColor);
    static QString SendLink();
    // The text of a send failure: the server's message, or the fixed one when blank.
    static QString SendFailureText(const QString& aMessage);
    // Sorts the list by a column name; false (and nothing sorted) for another name.
    bool SortByColumn(const QString& aColumn);
    // The send column is shown to the support login only.
    bool SendColumnVisible() const;

    // ---- jobs (each a channel: a newer call of the same kind replaces an older)
    // aChannel: each waiting of the screen asks on a channel of its own, so
    // that one question never drops another's answer.
    void IsSaftRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed);
    // Loads the company once, then the records of the period.
    void Load(const QDateTime& aBegin, const QDateTime& aEnd, std::function<void()> aDone, TFailed aFailed);
    // Prepares and wraps a new record with the default period.
    void NewSaft(std::function<void()> aDone, TFailed aFailed);
    // Asks the server to generate the current record's file; on success the
    // record read back becomes current. A start after the end is refused
    // here, before anything is sent.
    void GenerateSAFTFile(TAnswer aDone, TFailed aFailed);
    void DownloadSAFTFile(qint64 aId, std::function<void()> aDone, TFailed aFailed);
    // Writes the current record's file (entry 0 of its zip) to aFileName, off the GUI thread.
    void SaveSaftToFile(const QString& aFileName, TAnswer aDone);
    void SendSAFTFile(qint64 aSaftId, const QString& aATUser, const QString& aATPass, TSAFTPTOperation aOperation,
                      TAnswer aDone, TFailed aFailed);

private:
    struct TLists;
    struct TRecord;
    void ShowList();
    TClock FClock;
    TSaftListModel* FModel;
    std::unique_ptr<TLists> FLists;           // the list shown and its client
    std::unique_ptr<TRecord> FCompanyHolder;  // the company and its client
    std::unique_ptr<TRecord> FRecordHolder;   // a record read from the server and its client
    std::unique_ptr<TObjectArena> FNewArena;  // the prepared record and its company stub
    std::unique_ptr<TCompany> FEmptyCompany;  // kept after a failed read
    TCompany* FCompany = nullptr;
    TSaft* FSaft = nullptr;
    TSaftDecor* FSaftDecor = nullptr;
    iObserver* FObserver = nullptr;
    QString FCurrentSortedColumn = QStringLiteral("Id");
    bool FCurrentSortAscending = true;
};
