#pragma once
// The rules every club-wide list of members' records shares (workout plans,
// physical assessments, meal plans, nutritional assessments): the filters
// (club, staff member, due state, tag mode, member), the query a load sends
// with the date window of each state, one page of rows with its total, the
// tick column, the counter text, the title and the refusals of the delete.
// Each list gives its texts and permissions (TMemberRecordListConfig), its
// columns and calculated cells (a TMemberRecordRows), and its server calls.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include "DB.Object.h"
#include "DB.Proxy.h"
#include "Sys.DateTime.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

struct TClassMeta;

namespace MemberRecordList {

// "Todos": no restriction.
constexpr qint64 kAll = -9999999;

// The three filter modes of the drawer: a window on the due date (end of
// validity, next assessment), on the insertion date, or a due state.
enum class TFilterMode { DueDate, InsertDate, State };

// A picker's value: its id and its text.
struct TPick {
    qint64 Id = kAll;
    QString Description = QStringLiteral("Todos");
};

// What a load sends, as the lists' GetAll... and GetCountAll... take it.
struct TQuery {
    QString MemberFilter;
    qint32 MemberId = -9999999;
    qint32 StaffId = -9999999;
    qint32 ClubId = -9999999;
    qint32 CompanyId = 0;
    TDateTime BeginDate;
    TDateTime EndDate;
    qint32 FilterDate = 0;  // 0: the due date, 1: the insertion date
    qint32 Status = -9999999;
    qint32 NumberOfRecords = 50;
    qint32 PageIndex = 0;
    QString TagNames;
    qint32 TagOperator = 1;
    bool TagExclude = false;
    bool operator==(const TQuery&) const = default;
};

struct TDeleteResult {
    bool Success = false;
    QString Message;
};

QString SelectedText(int aCount);
QString TagModeText(bool aExclude);
// The link cell: the text aPrefix + aId, pointing at aTarget.
QString LinkCell(qint64 aTarget, const QString& aColor, const QString& aPrefix, qint64 aId);
// The state cell: the state's picture (of aPictures, states 0..3) and its
// text; empty for any other state.
QString StatusCell(qint64 aStatus, const QStringList& aPictures, const QString& aText);
// The state cell of a state with the text aText gives (not asked for an
// unknown state).
QString StatusCell(qint64 aStatus, const QStringList& aPictures, const std::function<QString(qint64)>& aText);
// "3ª": the ordinal of a record among its member's.
QString OrderText(qint64 aOrder);
// A date cell: empty for a date never set.
QDate DateCell(TDateTime aValue);
// The columns every list leads with: the tick, the link (aIdCaption,
// aIdWidth wide), the member's code and name. TMemberRecordRows fills all
// but the link.
QList<TGridField> LeadingFields(const QString& aIdCaption, int aIdWidth);
enum TLeadingField { lfIsSelected, lfIdLink, lfCustomCod, lfMemberName, lfFirstOwn };

}  // namespace MemberRecordList

// What tells one list from another.
struct TMemberRecordListConfig {
    QString Noun;                     // "Avaliações físicas": the title after the count
    QString NounAfterDelete;          // the title after a delete (empty: Noun)
    quint16 StaffPermission = 0;      // needed to change the staff filter
    quint16 DeletePermission = 0;     // needed to delete (0: none)
    const TClassMeta* StaffClass = nullptr;  // the signed-in person of this class is the first staff filter
    std::function<QString(qint64)> StatusText;  // the state's singular text (0..3)
};

// A list of rows of one class: the leading columns (the tick, the member's
// code and name) and the cells each list works out.
template <class TRow>
class TMemberRecordRows : public TGridModel {
public:
    using TCell = std::function<QVariant(const TRow& aRow, int aField)>;
    TMemberRecordRows(QList<TGridField> aFields, TCell aCell, QObject* aParent = nullptr)
        : TGridModel(std::move(aFields), aParent), FCell(std::move(aCell)) {}
    void SetRows(const QList<TRow*>* aRows) { FRows = aRows; }
    int RowCount() const override { return FRows ? int(FRows->size()) : 0; }
    QVariant Value(int aRow, int aField) const override {
        if (!FRows || aRow < 0 || aRow >= FRows->size()) return {};
        const TRow& r = *FRows->at(aRow);
        switch (aField) {
        case MemberRecordList::lfIsSelected: return r.IsSelected();
        case MemberRecordList::lfCustomCod: return r.CustomCod();
        case MemberRecordList::lfMemberName: return r.MemberName();
        default: return FCell(r, aField);
        }
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        if (!FRows || aField != 0 || aRow < 0 || aRow >= FRows->size()) return false;
        FRows->at(aRow)->SetIsSelected(aChecked);
        return true;
    }

private:
    const QList<TRow*>* FRows = nullptr;
    TCell FCell;
};

class TViewModelMemberRecordList : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 kAll = MemberRecordList::kAll;
    using TFilterMode = MemberRecordList::TFilterMode;
    using TPick = MemberRecordList::TPick;
    using TQuery = MemberRecordList::TQuery;
    using TDeleteResult = MemberRecordList::TDeleteResult;

    explicit TViewModelMemberRecordList(TMemberRecordListConfig aConfig, QObject* aParent = nullptr);
    const TMemberRecordListConfig& Config() const { return FConfig; }

    // --- filters -------------------------------------------------------
    const TPick& Club() const { return FClub; }
    const TPick& Staff() const { return FStaff; }
    const TPick& Status() const { return FStatus; }
    bool TagExclude() const { return FTagExclude; }
    qint64 MemberId() const { return FMemberId; }
    void SetClub(qint64 aId, const QString& aName) { FClub = {aId, aName}; }
    void SetStaff(qint64 aId, const QString& aName) { FStaff = {aId, aName}; }
    // A state (0..3) with its text, or kAll ("Todos").
    void SetStatus(qint64 aId);
    void SetStatus(qint64 aId, const QString& aText) { FStatus = {aId, aText}; }
    void SetTagExclude(bool aExclude) { FTagExclude = aExclude; }
    void SetMemberId(qint64 aId) { FMemberId = aId; }

    // The due-date window of a state (begin, end), from now.
    static std::pair<TDateTime, TDateTime> StateWindow(qint64 aState, TDateTime aNow);
    // The query of a load; the date boxes count only in their mode. aPage
    // counts from 1.
    TQuery BuildQuery(TFilterMode aMode, TDateTime aBegin, TDateTime aEnd, const QString& aMemberText, qint32 aPageSize, qint32 aPage,
                      const QString& aTagNames, qint32 aCompanyId, TDateTime aNow = TDateTime::Now()) const;

    // --- the page ------------------------------------------------------
    TGridModel* Model() const { return FModel; }
    qint32 Total() const { return FTotal; }
    virtual int RowCount() const = 0;
    virtual bool IsTicked(int aRow) const = 0;
    virtual void SetTicked(int aRow, bool aTicked) = 0;
    virtual qint64 RowId(int aRow) const = 0;
    // What a row's link hands to the opener: a row of the list's class
    // holding the record's and the member's ids, kept by the view model.
    virtual TDBObject* LinkRecord(int aRow) = 0;
    int GetCountSelected() const;
    // The first ticked row, or -1.
    int FirstSelectedRow() const;
    void SetAllSelected(bool aSelected);

    // --- texts and rules -----------------------------------------------
    // "0 Avaliações físicas" while a load runs.
    QString LoadingTitle() const;
    // "12 Avaliações físicas - Ana": the total, the state the query
    // filtered by (aStatus, kAll for none) and the staff filter's text
    // ("Todos" only when neither filters).
    QString TitleText(qint32 aStatus = qint32(kAll)) const;
    QString TitleAfterDelete(qint32 aStatus = qint32(kAll)) const;
    // Empty when the ticked row may be deleted; else the refusal.
    QString DeleteRefusal() const;
    bool CanChangeStaff() const;

protected:
    void SetModel(TGridModel* aModel) { FModel = aModel; }
    void SetTotal(qint32 aTotal) { FTotal = aTotal; }

private:
    QString Title(const QString& aNoun, qint32 aStatus) const;

    TMemberRecordListConfig FConfig;
    TGridModel* FModel = nullptr;
    qint32 FTotal = 0;
    TPick FClub;
    TPick FStaff;
    TPick FStatus;
    bool FTagExclude = false;
    qint64 FMemberId = kAll;
};

// The page of one list: rows of class TRow read by a data client of class
// TClient (kept while the rows are shown).
template <class TRow, class TClient>
class TMemberRecordListOf : public TViewModelMemberRecordList {
public:
    struct TPage {
        std::shared_ptr<TClient> Client;
        std::shared_ptr<TDBList<TRow>> Rows;
        qint32 Total = 0;
    };

    TMemberRecordListOf(TMemberRecordListConfig aConfig, QList<TGridField> aFields, typename TMemberRecordRows<TRow>::TCell aCell,
                        QObject* aParent = nullptr)
        : TMemberRecordListOf(std::move(aConfig), new TMemberRecordRows<TRow>(std::move(aFields), std::move(aCell)), aParent) {}
    // A list with a rows model of its own (it takes the model).
    TMemberRecordListOf(TMemberRecordListConfig aConfig, TMemberRecordRows<TRow>* aModel, QObject* aParent = nullptr)
        : TViewModelMemberRecordList(std::move(aConfig), aParent), FRowsModel(aModel) {
        FRowsModel->setParent(this);
        FRowsModel->SetRows(&FRows);
        SetModel(FRowsModel);
    }
    ~TMemberRecordListOf() override { FRowsModel->SetRows(nullptr); }

    void SetPage(TPage aPage) {
        FPage = std::move(aPage);
        FRows.clear();
        if (FPage.Rows)
            for (TRow* r : *FPage.Rows) FRows << r;
        SetTotal(FPage.Total);
        FRowsModel->Reload();
    }
    void Clear() {
        FRows.clear();
        SetTotal(0);
        FRowsModel->Reload();
        FPage = {};
    }
    const QList<TRow*>& Rows() const { return FRows; }
    TRow* FirstSelected() const {
        const int row = FirstSelectedRow();
        return row >= 0 ? FRows.at(row) : nullptr;
    }
    TMemberRecordRows<TRow>* RowsModel() const { return FRowsModel; }

    // The calls of a list's client: a page of rows, and their total.
    using TGetAll = std::unique_ptr<TDBList<TRow>> (TClient::*)(const QString&, qint32, qint32, qint32, qint32, TDateTime, TDateTime,
                                                               qint32, qint32, qint32, qint32, const QString&, qint32, bool);
    using TGetCount = qint32 (TClient::*)(const QString&, qint32, qint32, qint32, qint32, TDateTime, TDateTime, qint32, qint32,
                                          const QString&, qint32, bool);
    // A page of aQuery read with the two calls (a worker step).
    static TPage FetchPage(const TQuery& q, TGetAll aGetAll, TGetCount aGetCount) {
        TPage p;
        p.Client = std::make_shared<TClient>();
        TClient& c = *p.Client;
        p.Rows = std::shared_ptr<TDBList<TRow>>((c.*aGetAll)(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate,
                                                             q.EndDate, q.FilterDate, q.Status, q.NumberOfRecords, q.PageIndex, q.TagNames,
                                                             q.TagOperator, q.TagExclude)
                                                    .release());
        p.Total = (c.*aGetCount)(q.MemberFilter, q.MemberId, q.StaffId, q.ClubId, q.CompanyId, q.BeginDate, q.EndDate, q.FilterDate,
                                 q.Status, q.TagNames, q.TagOperator, q.TagExclude);
        return p;
    }
    // The delete of the record of class TRecord with the id aId (a worker step).
    template <class TRecord>
    static TDeleteResult DeleteRecord(qint64 aId) {
        TRecord record;
        record.SetId(aId);
        TClient client;
        auto response = client.Delete(&record);
        return {response && response->Success(), response ? response->MessageX() : QString()};
    }

    int RowCount() const override { return int(FRows.size()); }
    bool IsTicked(int aRow) const override { return aRow >= 0 && aRow < FRows.size() && FRows.at(aRow)->IsSelected(); }
    void SetTicked(int aRow, bool aTicked) override {
        if (aRow >= 0 && aRow < FRows.size()) FRows.at(aRow)->SetIsSelected(aTicked);
    }
    qint64 RowId(int aRow) const override { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow)->Id() : 0; }
    TDBObject* LinkRecord(int aRow) override {
        if (aRow < 0 || aRow >= FRows.size()) return nullptr;
        const TRow& r = *FRows.at(aRow);
        auto* copy = GarbageCollector().Add(std::make_unique<TRow>());
        copy->SetId(r.Id());
        copy->SetMemberId(r.MemberId());
        copy->SetCustomCod(r.CustomCod());
        copy->SetMemberName(r.MemberName());
        return copy;
    }

private:
    TMemberRecordRows<TRow>* FRowsModel;
    TPage FPage;
    QList<TRow*> FRows;
};
