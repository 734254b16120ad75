#pragma once
// The view model of the member search ("Clientes") and of the member picker:
// one page of members (or of customers: members and companies) whose text in
// the chosen column matches, with the number of all matches, as grid rows
// with the code link and the status badge; the club filter, the search
// column and the sort keys the screen offers.
//
// A load runs on Tasks() (channel "load"): a newer load drops the answer of
// one still running, so the rows are always those of the newest search. The
// rows point at view records that live until the next load; a record handed
// to a host is a copy the host owns (CopyOfRecord).

#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClient;
class TDBListBase;
class TCustomView;

// One grid row.
struct TObjGenericCustomData {
    bool IsSelected = false;
    TDBObject* ObjData = nullptr;  // the view record (not owned)
    QString CellPhone;
    QString CustomCod;
    qint32 Id = 0;
    QString Name;
    QString Phone;
    QString Phone2;
    QString TaxPayerNumber;
    QString Email;
    QString ClubName;
    int MemberStatusId = 0;
};

class TViewModelMemberSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllClubs = -9999999;

    // What one load asks for.
    struct TRequest {
        QString TableName;  // "TMemberView", "TMember", "TCustomView" or "TCustom"
        QString MemberFilter;
        int SearchColumnForCustomId = 0;
        int ClubId = AllClubs;
        bool IncludeDisabled = false;
        int NumberOfRecords = 50;
        int PageIndex = 0;  // from 0
        int SortBy = 0;     // TSortTypeForEntity
        int SortDirection = 1;  // 1 largest first, 0 smallest first
        bool operator==(const TRequest&) const = default;
    };

    // What a load brought: the client that decoded the page, the page and the count.
    struct TPage {
        std::shared_ptr<TDBClient> Client;
        std::unique_ptr<TDBListBase> List;
        int Total = 0;
    };

    explicit TViewModelMemberSearch(QObject* aParent = nullptr);
    ~TViewModelMemberSearch() override;

    // Loads a page (the rows of the previous one go at once). aDone and
    // aError run on the GUI thread for the newest load only; aFinally after either.
    void GetAllByGenericFilter(const TRequest& aRequest, std::function<void()> aDone = {},
                               std::function<void(const QString&)> aError = {}, std::function<void()> aFinally = {});
    // The server calls of a load (a worker's): the page, then the count.
    static std::shared_ptr<TPage> LoadPage(const TRequest& aRequest);
    // The rows of a page that came back (GUI thread).
    void ApplyPage(std::shared_ptr<TPage> aPage);
    void ClearRows();
    const TRequest& LastRequest() const { return FLastRequest; }
    int LoadCount() const { return FLoadCount; }

    int ListTotal() const { return FListTotal; }
    const std::vector<std::unique_ptr<TObjGenericCustomData>>& ObjGenericDataList() const { return FObjGenericDataList; }
    TGridModel* Rows() const { return FRows; }

    // Club filter.
    int GetFilterClubId() const { return FClub.Id(); }
    QString GetFilterClubName() const { return FClub.Description(); }
    void SetClub(const TDBObject* aClub);
    void LoadDefaulClub();
    // Search column.
    int GetSearchColumnId() const { return FSearchColumnForCustom.Id(); }
    const TEnumForBinding& SearchColumnForCustom() const { return FSearchColumnForCustom; }
    void SetSearchColumnId(const TEnumForBinding* aSearchColumnForCustom);
    void SetSearchColumnId(int aColumn);
    QString GetSearchColumnPromptText() const;
    // Sort keys: Id 0 "Código", Id 1 "Nome".
    const QList<TEnumForBinding>& SortList() const { return FSortList; }
    int GetSortTypeId(int aIndex) const;
    int GetCountSelected() const;

    // A new, empty member view record (Id 0) that the caller owns.
    static std::shared_ptr<TCustomView> CreateNewMember();
    // A copy of a row's view record that the caller owns (member, company or customer).
    static std::shared_ptr<TCustomView> CopyOfRecord(const TDBObject* aRecord);

    // Texts of the calculated columns.
    static QString LinkCell(qint32 aId, const QString& aCustomCod, const QString& aLinkColor);
    // The link colour of the code cells: the setting's text as stored (a
    // colour the grid can show), else the default link blue.
    static QString LinkColorOf(const QString& aStored);
    static QString StatusCell(int aMemberStatusId);
    static QString ColumnText(int aColumn);
    QString LinkColor() const { return FLinkColor; }

signals:
    void FiltersChanged();

private:
    TEnumForBinding FClub;
    TEnumForBinding FSearchColumnForCustom;
    QList<TEnumForBinding> FSortList;
    std::vector<std::unique_ptr<TObjGenericCustomData>> FObjGenericDataList;
    int FListTotal = 0;
    std::shared_ptr<TPage> FPage;
    TGridModel* FRows;
    TRequest FLastRequest;
    int FLoadCount = 0;
    QString FLinkColor;
};
