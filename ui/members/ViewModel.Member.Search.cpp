/*
 * Searches members or customers one page at a time and holds the result as rows for a grid. A
 * request is sent through the task runner to LoadPage, which talks to the server and returns the
 * records with their total; ApplyPage then turns them into rows and reloads the grid model, which
 * reads straight from the view model's list. The rows point into the page they came from, so rows
 * and page are replaced together. The club and search column filters are kept here too and
 * announce their changes with FiltersChanged. CopyOfRecord gives a caller a record that outlives
 * the page.
 */
#include "ViewModel.Member.Search.h"

#include "DB.Client.Custom.h"
#include "DB.Client.Member.h"
#include "DB.Schema.Views.h"
#include "Sys.Exceptions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

namespace {

QString Plain(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }

// Both the view's name and the entity's name are accepted, and the match is case-sensitive.
bool IsMemberTable(const QString& aName) { return aName == QLatin1String("TMemberView") || aName == QLatin1String("TMember"); }
bool IsCustomTable(const QString& aName) { return aName == QLatin1String("TCustomView") || aName == QLatin1String("TCustom"); }

// The values are the positions of the fields in the list given to TGridModel below: a field added
// or moved there must be added or moved here as well, or Value answers with another column's data.
enum TMemberField { fIdLink, fName, fEmail, fCellPhone, fTaxPayerNumber, fClubName, fMemberStatusTag, fId, fMemberStatusId, fCustomCod, fPhone, fPhone2 };

// Keeps no data of its own: row count and cells are read from the owner's list at each call.
// Whoever changes that list must call Reload afterwards, as ClearRows and ApplyPage do.
class TMemberSearchRows : public TGridModel {
public:
    TMemberSearchRows(const TViewModelMemberSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  {QStringLiteral("IdLink"), QStringLiteral("Código"), 78, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
                  {QStringLiteral("Name"), QStringLiteral("Nome"), 300},
                  {QStringLiteral("Email"), QStringLiteral("Email"), 220},
                  {QStringLiteral("CellPhone"), QStringLiteral("Telemóvel"), 100},
                  {QStringLiteral("TaxPayerNumber"), QStringLiteral("NIF"), 100},
                  {QStringLiteral("ClubName"), QStringLiteral("Clube"), 180},
                  {QStringLiteral("MemberStatusTag"), QStringLiteral("Estado"), 100, Qt::AlignCenter, TGridFieldKind::Html},
                  {QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer, false},
                  {QStringLiteral("MemberStatusId"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer, false},
                  {QStringLiteral("CustomCod"), QString(), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
                  {QStringLiteral("Phone"), QString(), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
                  {QStringLiteral("Phone2"), QString(), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false},
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return int(FOwner.ObjGenericDataList().size()); }
    // The row is not range-checked, so aRow must lie between 0 and RowCount() - 1. The two HTML
    // cells are built at each call from the row's values; the others are returned as stored.
    QVariant Value(int aRow, int aField) const override {
        const TObjGenericCustomData& r = *FOwner.ObjGenericDataList()[std::size_t(aRow)];
        switch (aField) {
        case fIdLink: return TViewModelMemberSearch::LinkCell(r.Id, r.CustomCod, FOwner.LinkColor());
        case fName: return r.Name;
        case fEmail: return r.Email;
        case fCellPhone: return r.CellPhone;
        case fTaxPayerNumber: return r.TaxPayerNumber;
        case fClubName: return r.ClubName;
        case fMemberStatusTag: return TViewModelMemberSearch::StatusCell(r.MemberStatusId);
        case fId: return r.Id;
        case fMemberStatusId: return r.MemberStatusId;
        case fCustomCod: return r.CustomCod;
        case fPhone: return r.Phone;
        case fPhone2: return r.Phone2;
        default: return QVariant();
        }
    }

private:
    const TViewModelMemberSearch& FOwner;
};

// Copies the fields common to all customer kinds. What a derived view adds, such as the member
// status, is left to the caller.
void CopyView(const TCustomView& aFrom, TCustomView& aTo) {
    aTo.SetId(aFrom.Id());
    aTo.SetName(aFrom.Name());
    aTo.SetPhone(aFrom.Phone());
    aTo.SetPhone2(aFrom.Phone2());
    aTo.SetCellPhone(aFrom.CellPhone());
    aTo.SetDisabled(aFrom.Disabled());
    aTo.SetCalendarAvailable(aFrom.CalendarAvailable());
    aTo.SetEmail(aFrom.Email());
    aTo.SetEntityTypeId(aFrom.EntityTypeId());
    aTo.SetTaxPayerNumber(aFrom.TaxPayerNumber());
    aTo.SetIBAN(aFrom.IBAN());
    aTo.SetMandateIdentification(aFrom.MandateIdentification());
    aTo.SetBICSWIFT(aFrom.BICSWIFT());
    aTo.SetCustomCod(aFrom.CustomCod());
    // The club is made anew, with Id and name alone, and owned by the copy, so the copy does not
    // depend on the source's club. A source without a club leaves the link of aTo untouched.
    if (const TClubView* club = aFrom.ClubId()) {
        auto own = std::make_unique<TClubView>();
        own->SetId(club->Id());
        own->SetName(club->Name());
        aTo.ClubIdLink().Own(std::move(own));
    }
}

}  // namespace

TViewModelMemberSearch::TViewModelMemberSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FClub(AllClubs, QStringLiteral("Todos")),
      FSearchColumnForCustom(0, QStringLiteral("Filtrar cliente por ") + ColumnText(0)),
      FRows(new TMemberSearchRows(*this, this)) {
    FSortList << TEnumForBinding(0, TEnumTranslator::Translate(TSortTypeForEntity::stfeCustomCod))
              << TEnumForBinding(1, TEnumTranslator::Translate(TSortTypeForEntity::stfeName));
    FLinkColor = LinkColorOf(TSysVarSettingsVantor::GetInstance().GridLinkColor());
}

QString TViewModelMemberSearch::LinkColorOf(const QString& aStored) {
    // Written into the link as the setting holds it; what is no colour is not written at all.
    return TAppStyle::ColorOf(aStored).isValid() ? aStored : QStringLiteral("#0070C0");
}

TViewModelMemberSearch::~TViewModelMemberSearch() = default;

QString TViewModelMemberSearch::ColumnText(int aColumn) {
    return TEnumTranslator::Translate(TSearchColumnForCustom(aColumn));
}

// Padding comes before escaping, so the ten characters are counted as shown: "A&B" gets seven
// spaces and only then becomes "A&amp;B". A longer code is not cut. Colour and code go into one
// arg call, so a "%3" inside either is not taken for a placeholder.
QString TViewModelMemberSearch::LinkCell(qint32 aId, const QString& aCustomCod, const QString& aLinkColor) {
    // The code is the record's text: escaped, padded to ten characters.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aId)
        .arg(aLinkColor.toHtmlEscaped(), aCustomCod.leftJustified(10, QLatin1Char(' ')).toHtmlEscaped());
}

// Only the low byte of the status decides, both for the picture and for the text: 259 (0x103)
// gives 3 and shows the suspended badge.
QString TViewModelMemberSearch::StatusCell(int aMemberStatusId) {
    const char* picture = nullptr;
    switch (aMemberStatusId & 0xFF) {
    case 1: picture = "mstPaid"; break;
    case 3: picture = "mstStandBy"; break;
    case 4: picture = "mstCanceled"; break;
    default: break;
    }
    // Only the active, suspended and cancelled states have a badge; the others leave the cell empty.
    if (!picture) return QString();
    return QStringLiteral("<IMG src=\"%1\"><z>%2</z>").arg(QLatin1String(picture), TEnumTranslator::Translate(TMemberStatus(aMemberStatusId & 0xFF)));
}

// The rows go before the page because they point to its records; the model reloads last, when the
// list is already empty.
void TViewModelMemberSearch::ClearRows() {
    FListTotal = 0;
    FObjGenericDataList.clear();
    FPage.reset();
    FRows->Reload();
}

// Works from the request alone and touches no member of the view model, since it runs as a task
// while the screen goes on.
std::shared_ptr<TViewModelMemberSearch::TPage> TViewModelMemberSearch::LoadPage(const TRequest& r) {
    TDBList<TSortBy> sort;
    TSortBy order(r.SortBy, r.SortDirection);
    sort.Add(&order);
    auto page = std::make_shared<TPage>();
    if (IsMemberTable(r.TableName)) {
        auto client = std::make_shared<TDBClientMember>();
        page->List = client->GetAllByGenericFilter(r.MemberFilter, r.SearchColumnForCustomId, r.ClubId, r.IncludeDisabled,
                                                   r.NumberOfRecords, r.PageIndex, sort);
        // The count takes the same filters as the list, without page or order. A filter added to
        // one call must be added to the other, or the total no longer fits the pages.
        page->Total = client->GetCountAllByGenericFilter(r.MemberFilter, r.SearchColumnForCustomId, r.ClubId, r.IncludeDisabled);
        // The client is kept in the page so that it lives as long as the list it returned.
        page->Client = client;
    } else if (IsCustomTable(r.TableName)) {
        auto client = std::make_shared<TDBClientCustom>();
        page->List = client->GetAllByGenericFilter(r.MemberFilter, r.SearchColumnForCustomId, r.ClubId, r.IncludeDisabled,
                                                   r.NumberOfRecords, r.PageIndex, sort);
        page->Total = client->GetCountAllByGenericFilter(r.MemberFilter, r.SearchColumnForCustomId, r.ClubId, r.IncludeDisabled);
        page->Client = client;
    } else {
        throw EArgumentError(QStringLiteral("Lista de clientes desconhecida: %1.").arg(r.TableName));
    }
    return page;
}

// Empties the grid first, so old rows are not shown during the load nor after a failed one. The
// task captures the request by value because it runs after this method may have returned. aDone is
// called after ApplyPage and can already read the new rows.
void TViewModelMemberSearch::GetAllByGenericFilter(const TRequest& aRequest, std::function<void()> aDone,
                                                   std::function<void(const QString&)> aError, std::function<void()> aFinally) {
    FLastRequest = aRequest;
    ++FLoadCount;
    // Customers (members and companies alike) carry no member status.
    FRows->SetFieldVisible(QStringLiteral("MemberStatusTag"), !IsCustomTable(aRequest.TableName));
    ClearRows();
    Tasks().Run(
        QStringLiteral("load"), [aRequest] { return LoadPage(aRequest); },
        [this, aDone](std::shared_ptr<TPage>&& aPage) {
            ApplyPage(std::move(aPage));
            if (aDone) aDone();
        },
        std::move(aError), std::move(aFinally));
}

// A null page, or one without a list, leaves the grid empty. The total is the server's count for
// the whole filter, not the rows held: a page of 25 rows may come with a total of 130.
void TViewModelMemberSearch::ApplyPage(std::shared_ptr<TPage> aPage) {
    FObjGenericDataList.clear();
    FPage = std::move(aPage);
    FListTotal = FPage ? FPage->Total : 0;
    if (FPage && FPage->List) {
        FObjGenericDataList.reserve(std::size_t(FPage->List->Count()));
        for (TDBObject* o : FPage->List->RawItems()) {
            const auto* v = dynamic_cast<const TCustomView*>(o);
            // Records of another type are skipped, so a row's index need not be the record's index
            // in the page; use ObjData to get from row to record.
            if (!v) continue;
            auto row = std::make_unique<TObjGenericCustomData>();
            // Borrowed from the page: valid until the next ClearRows or ApplyPage.
            row->ObjData = o;
            row->CellPhone = Plain(v->CellPhone());
            row->CustomCod = v->CustomCod();
            row->Id = qint32(v->Id());
            row->Name = v->Name();
            row->Phone = Plain(v->Phone());
            row->Phone2 = Plain(v->Phone2());
            row->TaxPayerNumber = Plain(v->TaxPayerNumber());
            row->Email = Plain(v->Email());
            row->ClubName = v->ClubId() ? v->ClubId()->Name() : QString();
            // Only member records carry a status; other rows keep the value they were created
            // with.
            if (const auto* m = dynamic_cast<const TMemberView*>(v)) row->MemberStatusId = m->MemberStatusId().ValueOrDefault();
            FObjGenericDataList.push_back(std::move(row));
        }
    }
    FRows->Reload();
}

// Takes a club either as entity or as view. Null or any other type leaves the filter as it was and
// emits nothing.
void TViewModelMemberSearch::SetClub(const TDBObject* aClub) {
    if (!aClub) return;
    if (const auto* c = dynamic_cast<const TClub*>(aClub)) {
        FClub = TEnumForBinding(int(c->Id()), c->Name());
    } else if (const auto* v = dynamic_cast<const TClubView*>(aClub)) {
        FClub = TEnumForBinding(int(v->Id()), v->Name());
    } else {
        return;
    }
    emit FiltersChanged();
}

void TViewModelMemberSearch::LoadDefaulClub() {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClub = TEnumForBinding(s.ClubId(), s.ClubName());
    emit FiltersChanged();
}

void TViewModelMemberSearch::SetSearchColumnId(const TEnumForBinding* aSearchColumnForCustom) {
    if (!aSearchColumnForCustom) return;
    SetSearchColumnId(aSearchColumnForCustom->Id());
}

void TViewModelMemberSearch::SetSearchColumnId(int aColumn) {
    FSearchColumnForCustom = TEnumForBinding(aColumn, QStringLiteral("Filtrar cliente por ") + ColumnText(aColumn));
    emit FiltersChanged();
}

QString TViewModelMemberSearch::GetSearchColumnPromptText() const { return ColumnText(FSearchColumnForCustom.Id()); }

// An index outside the list, such as -1 for no selection, gives 0, which is the order by customer
// code.
int TViewModelMemberSearch::GetSortTypeId(int aIndex) const {
    return aIndex >= 0 && aIndex < FSortList.size() ? FSortList.at(aIndex).Id() : 0;
}

// Counts within the page loaded; a new load makes new rows, so earlier selections are not
// included.
int TViewModelMemberSearch::GetCountSelected() const {
    int n = 0;
    for (const auto& r : FObjGenericDataList) n += r->IsSelected ? 1 : 0;
    return n;
}

// Id 0 marks a member not yet stored, the value on which the editor's save subscribes instead of
// updating.
std::shared_ptr<TCustomView> TViewModelMemberSearch::CreateNewMember() {
    auto m = std::make_shared<TMemberView>();
    m->SetId(0);
    return m;
}

// Gives a copy independent of the page, or null when aRecord is null or no customer view. The
// derived types are tested before falling back to TCustomView, since they would pass as one too
// and lose their kind. Only the fields of CopyView and a member's status are carried over.
std::shared_ptr<TCustomView> TViewModelMemberSearch::CopyOfRecord(const TDBObject* aRecord) {
    const auto* from = dynamic_cast<const TCustomView*>(aRecord);
    if (!from) return nullptr;
    std::shared_ptr<TCustomView> copy;
    if (const auto* m = dynamic_cast<const TMemberView*>(from)) {
        auto member = std::make_shared<TMemberView>();
        member->SetMemberStatusId(m->MemberStatusId());
        copy = member;
    } else if (dynamic_cast<const TEnterprView*>(from)) {
        copy = std::make_shared<TEnterprView>();
    } else {
        copy = std::make_shared<TCustomView>();
    }
    CopyView(*from, *copy);
    return copy;
}
