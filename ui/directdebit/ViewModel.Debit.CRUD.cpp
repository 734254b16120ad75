/*
 * Holds one direct debit run for its wizard: it loads the records on a worker thread, wraps them
 * for the grids, filters, sorts and ticks rows, and sends the run's steps to the server. A step
 * goes through RunStep, which takes the run's id, does the work off the GUI thread and binds a
 * reloaded run before it calls back. The quota lists keep the loaded rows in Full and the
 * filtered, sorted ones in Shown; ticks are collected from Shown. Models point at wrappers and
 * wrappers at records, so EmptyRun lets go of them in that order.
 */
#include "ViewModel.Debit.CRUD.h"

#include "Record.Changes.h"

#include "DB.Client.Custom.h"
#include "ProdGrpDecor.h"
#include "DB.Client.DebItem.h"
#include "DB.Client.DebItmD.h"
#include "DB.Client.DebResp.h"
#include "DB.Client.Debit.h"
#include "DB.Client.DirectDebit.h"
#include "DB.Client.Email.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.OthProd.h"
#include "DB.Client.ProdGrp.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebRespDecor.h"
#include "DebitDecor.h"
#include "DebitSummaryDecor.h"
#include "Rest.Client.h"
#include "SMS.Client.System.h"
#include "Sys.FormatSettings.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.Zip.h"
#include "SysMisc.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <type_traits>

// ---------------------------------------------------------------- what a load brings

struct TDebitLoaded {
    // The clients are kept next to what they returned. Debit and Summary are bare pointers this
    // struct does not free, so a load is passed around as one shared piece and its records are not
    // used after it is gone.
    std::unique_ptr<TDBClientDebit> DebitClient = std::make_unique<TDBClientDebit>();
    std::unique_ptr<TDBClientDirectDebit> DDClient = std::make_unique<TDBClientDirectDebit>();
    std::unique_ptr<TDBClientDebItmD> LinesClient = std::make_unique<TDBClientDebItmD>();
    std::unique_ptr<TDBClientDebResp> RespClient = std::make_unique<TDBClientDebResp>();
    std::unique_ptr<TDBClientDebItem> ItemClient = std::make_unique<TDBClientDebItem>();
    TDebit* Debit = nullptr;
    TDebitSummary* Summary = nullptr;
    // Stands in when the server has no summary for the run; Summary then points here.
    std::unique_ptr<TDebitSummary> EmptySummary;
    std::unique_ptr<TDBList<TDebItmDView>> Quotas, Accepted, Revoked;
    std::unique_ptr<TDBList<TDebResp>> Resps;
    TDBOwnedList<TInvoiceView> Issued;
    std::unique_ptr<TDBList<TDebItemView>> Items;
};

// A run made on the client, before the server knows it.
class TDebitNewRun {
public:
    // FDebit and the wrappers point straight into this object, which is why EmptyRun releases it
    // after them.
    TDebit Debit;
    TDebitSummary Summary;
};

// An exported or generated file with the client that returned it. Both outlive the step, because
// the bytes are read from View later, when the user has chosen where to save them.
struct TDebitFileAnswer {
    std::unique_ptr<TDBClientDirectDebit> Client;
    TDebitRequestFileZipView* View = nullptr;
};

// The record of an imported return file, kept with its client because FDebRespDecor points at it
// after the step is over.
struct TDebitRespHolder {
    std::unique_ptr<TDBClientDebResp> Client;
    TDebResp* Resp = nullptr;
};

// The loaded sub-families. FProdGrps and the wrappers in FProdGrpDecors point into it, so it is
// stored in the view model before they are filled.
struct TProdGrpHolder {
    std::unique_ptr<TDBClientProdGrp> Client;
    std::unique_ptr<TDBList<TProdGrp>> List;
    TObjectArena Arena;  // the "Todas" entry and its family
};

namespace {

// The reload of a run, as GetDebit does it, on the calling (worker) thread.
std::shared_ptr<TDebitLoaded> LoadDebit(qint32 aDebitId) {
    // Makes the seven server calls one after another and hands the result out when the last is
    // done, so a half-loaded run is never bound. An exception on the way reaches the failure
    // callback of the task, and the run on screen stays as it was.
    auto l = std::make_shared<TDebitLoaded>();
    l->Debit = l->DebitClient->Get(aDebitId, true);
    // Asked first, so an unknown id ends the load before the other calls are made. Code that binds
    // a load from here can count on Debit being set.
    if (!l->Debit) throw ESysError(QStringLiteral("O processamento %1 não existe.").arg(aDebitId));
    l->Summary = l->DDClient->GetDebitSummary(aDebitId);
    // An empty summary takes the place of a missing one, and RefreshBinding can wrap it without a
    // test.
    if (!l->Summary) {
        l->EmptySummary = std::make_unique<TDebitSummary>();
        l->Summary = l->EmptySummary.get();
    }
    l->Quotas = l->LinesClient->GetByDebitIdV2(aDebitId);
    l->Resps = l->RespClient->GetBy(aDebitId);
    l->Accepted = l->LinesClient->GetAcceptedByDebitIdV2(aDebitId);
    l->Revoked = l->LinesClient->GetRevokedByDebitIdV2(aDebitId);
    l->Issued = TDBClientInvoice().GetInvoicesBy(aDebitId);
    l->Items = l->ItemClient->GetAllDebitemV2(aDebitId, 2);
    return l;
}

QString DebitLink(qint64 aId, const QString& aText, const QString& aColor) {
    // The label is escaped so that an ampersand or angle bracket in a code shows as written in the
    // HTML cell. Colour and label go in with one arg call: a percent sign followed by a digit in
    // the label is then not taken for a placeholder.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aId).arg(aColor, aText.toHtmlEscaped());
}

QString AmountLabel() { return QStringLiteral("Valor (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()); }

TGridField AmountField(const QString& aName, const QString& aLabel, int aWidth, int aTag = gftNone) {
    TGridField f(aName, aLabel, aWidth, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number, true, aTag);
    // The number format comes from the settings, so the amount columns of these grids round alike.
    // aTag is for columns with a total, such as the sum over the returned debits.
    f.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    return f;
}

// The columns of the three quota lists. Value finds a cell by these names and QuotaKeys an
// ordering, so a new column needs a branch in Value, or its cells stay empty, and one in QuotaKeys
// if it is to be sorted.
QList<TGridField> QuotaFields(TDebItmDListModel::TKind aKind) {
    using K = TDebItmDListModel::TKind;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto text = [](const char* aName, const QString& aLabel, int aWidth, bool aVisible = true) {
        return TGridField(QString::fromLatin1(aName), aLabel, aWidth, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, aVisible);
    };
    const TGridField check(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false);
    const TGridField code(QStringLiteral("MemberCode"), QStringLiteral("Código"), 77, left, TGridFieldKind::Html);
    // The revoked list has this column too, but hidden and in another place, so code that looks it
    // up by name works for the three kinds.
    const TGridField begin(QStringLiteral("PerPayBeginDate"), QStringLiteral("Início"), 95, left, TGridFieldKind::Date, aKind != K::Revoked);
    const TGridField amount = AmountField(QStringLiteral("Debit"), AmountLabel(), 66);
    // Appended behind the other columns of each kind; the values can be read through the model
    // without taking up room in the grid.
    const QList<TGridField> hidden{text("Id", QStringLiteral("ID"), 60, false), text("DebItmDStatusId", QString(), 60, false),
                                   text("DebItmDStatus", QStringLiteral("Estado"), 100, false)};
    if (aKind == K::Quotas)
        return QList<TGridField>{check, code, text("MemberName", QStringLiteral("Cliente"), 236), text("ClubName", QStringLiteral("Clube"), 100),
                                 text("TagNames", QStringLiteral("Etiquetas"), 132), text("CustomBiCode", QStringLiteral("Agregado"), 84), begin,
                                 text("ProdGrpDesc", QStringLiteral("Subfamília"), 100), text("ProductName", QStringLiteral("Plano"), 256), amount,
                                 TGridField(QStringLiteral("StatusTag"), QStringLiteral("Estado  "), 101, left, TGridFieldKind::Html)} +
               hidden;
    if (aKind == K::Accepted)
        return QList<TGridField>{check, code, text("MemberName", QStringLiteral("Cliente"), 236), text("ClubName", QStringLiteral("Clube"), 100),
                                 // The help of "Avisos" is the link above the grid: titles are plain text.
                                 TGridField(QStringLiteral("UnlockedPerPay"), QStringLiteral("Avisos"), 80, left, TGridFieldKind::Html),
                                 text("CustomBiCode", QStringLiteral("Agregado"), 84), begin, text("ProdGrpDesc", QStringLiteral("Subfamília"), 100),
                                 text("ProductName", QStringLiteral("Plano"), 256), amount} +
               hidden;
    return QList<TGridField>{check, code, text("MemberName", QStringLiteral("Cliente"), 236), text("CellPhone", QStringLiteral("Contacto"), 98),
                             text("CustomBiCode", QStringLiteral("Agregado"), 84), text("ProductName", QStringLiteral("Plano"), 256), amount,
                             text("DocumentNo", QStringLiteral("Nº Documento"), 126), text("DocumentNoCN", QStringLiteral("Nota de Crédito"), 120),
                             TGridField(QStringLiteral("ReturnCodeInfo"), QStringLiteral("Cód. Retorno"), 90, left, TGridFieldKind::Html), begin,
                             text("ProdGrpDesc", QStringLiteral("Subfamília"), 100, false), text("UnlockedPerPay", QString(), 80, false),
                             text("ReturnCode", QString(), 80, false)} +
           hidden;
}

}  // namespace

// ---------------------------------------------------------------- list models

TDebItmDListModel::TDebItmDListModel(TKind aKind, QObject* aParent)
    : TGridModel(QuotaFields(aKind), aParent), FKind(aKind), FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

void TDebItmDListModel::SetRows(QList<TDebItmDViewDecor*> aRows) {
    // The model stores pointers and owns none of the wrappers. Whoever frees them must first give
    // the model an empty list, as EmptyRun does.
    FRows = std::move(aRows);
    Reload();
}

// Cells are found by column name because the three kinds order their columns differently. A row
// outside the list or an unknown name gives an empty value.
QVariant TDebItmDListModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= FRows.size()) return {};
    const TDebItmDViewDecor* d = FRows.at(aRow);
    const QString& name = Field(aField).Name;
    if (name == QLatin1String("IsSelected")) return d->IsSelected();
    if (name == QLatin1String("MemberCode")) return DebitLink(d->MemberId(), d->MemberCode(), FLinkColor);
    if (name == QLatin1String("MemberName")) return d->MemberName();
    if (name == QLatin1String("ClubName")) return d->ClubName();
    if (name == QLatin1String("TagNames")) return d->TagNames();
    if (name == QLatin1String("CustomBiCode")) return d->CustomBiCode();
    if (name == QLatin1String("PerPayBeginDate")) return d->PerPayBeginDate();
    if (name == QLatin1String("ProdGrpDesc")) return d->ProdGrpDesc();
    if (name == QLatin1String("ProductName")) return d->ProductName();
    if (name == QLatin1String("Debit")) return d->Debit();
    if (name == QLatin1String("CellPhone")) return d->CellPhone();
    if (name == QLatin1String("DocumentNo")) return d->DocumentNo();
    if (name == QLatin1String("DocumentNoCN")) return d->DocumentNoCN();
    if (name == QLatin1String("ReturnCode")) return d->ReturnCode();
    if (name == QLatin1String("Id")) return d->Id();
    if (name == QLatin1String("DebItmDStatusId")) return d->DebItmDStatusId();
    if (name == QLatin1String("DebItmDStatus")) return d->DebItmDStatus();
    // The accepted list shows the simple form, the same text HasInvoiceForIssueIgnoreUnlocked
    // tests for being empty.
    if (name == QLatin1String("UnlockedPerPay")) return FKind == TKind::Accepted ? d->UnlockedPerPaySimple() : d->UnlockedPerPay();
    // The target of this link is the description of the return code, not an id, so a click brings
    // the explanation along while the cell shows the short code. Both are escaped, since one lands
    // in an attribute and the other in the text.
    if (name == QLatin1String("ReturnCodeInfo"))
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
            .arg(d->ReturnCodeDescription().toHtmlEscaped(), FLinkColor, d->ReturnCode().toHtmlEscaped());
    // A picture name and a caption for the two states a user can switch between. A quota in
    // another state gets an empty cell.
    if (name == QLatin1String("StatusTag")) {
        if (d->DebItmDStatusId() == int(TDebItmDStatus::didsNotChargeIt))
            return QStringLiteral("<IMG src=\"didsNotChargeIt\"><z>%1</z>").arg(QStringLiteral("Não cobrar"));
        if (d->DebItmDStatusId() == int(TDebItmDStatus::didsChargeIt)) return QStringLiteral("<IMG src=\"didsChargeIt\"><z>%1</z>").arg(QStringLiteral("Cobrar"));
        return QString();
    }
    return {};
}

bool TDebItmDListModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aRow < 0 || aRow >= FRows.size() || Field(aField).Name != QLatin1String("IsSelected")) return false;
    // The tick is written to the wrapper, which Full and Shown share, so it survives a change of
    // filter or order. A false return means the row or column cannot be ticked.
    FRows.at(aRow)->SetIsSelected(aChecked);
    return true;
}

TIssuedDocListModel::TIssuedDocListModel(QObject* aParent)
    : TGridModel(
          [] {
              // Value and SetChecked of this model go by position, not by name. Moving a column
              // here means renumbering their cases, and the tick must stay in column 0. The names
              // still matter to SortByColumnIssuedDoc.
              const auto left = Qt::AlignLeft | Qt::AlignVCenter;
              return QList<TGridField>{
                  TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
                  TGridField(QStringLiteral("DocumentNo"), QStringLiteral("Nº Documento"), 140, left, TGridFieldKind::Html),
                  TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data"), 120),
                  TGridField(QStringLiteral("DocumentClient.EntityCode"), QStringLiteral("Código"), 80),
                  TGridField(QStringLiteral("DocumentClient.EntityName"), QStringLiteral("Cliente"), 241),
                  TGridField(QStringLiteral("IBAN"), QStringLiteral("IBAN"), 208),
                  TGridField(QStringLiteral("MandateIdentification"), QStringLiteral("Nº ADD"), 100),
                  AmountField(QStringLiteral("DocumentTotal.GrossTotal"),
                              QStringLiteral("Total (%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode()), 90),
                  TGridField(QStringLiteral("StatusDescription"), QStringLiteral("Estado"), 100, left, TGridFieldKind::Text, false)};
          }(),
          aParent),
      FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

void TIssuedDocListModel::SetRows(QList<TInvoiceView*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

QVariant TIssuedDocListModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= FRows.size()) return {};
    const TInvoiceView* d = FRows.at(aRow);
    // A document without a client shows empty code and name, and one without totals shows 0. The
    // sort by these columns uses the same substitutes, so order and display agree.
    switch (aField) {
    case 0: return d->IsSelected();
    case 1: return DebitLink(d->Id(), d->DocumentNo(), FLinkColor);
    case 2: return d->DocumentDate();
    case 3: return d->DocumentClient() ? d->DocumentClient()->EntityCode() : QString();
    case 4: return d->DocumentClient() ? d->DocumentClient()->EntityName() : QString();
    case 5: return d->IBAN();
    case 6: return d->MandateIdentification();
    case 7: return d->DocumentTotal() ? d->DocumentTotal()->GrossTotal() : 0.0;
    case 8: return d->StatusDescription();
    default: return {};
    }
}

bool TIssuedDocListModel::SetChecked(int aRow, int aField, bool aChecked) {
    // Column 0 is the tick. It is stored on the invoice record itself, since issued documents have
    // no wrapper.
    if (aRow < 0 || aRow >= FRows.size() || aField != 0) return false;
    FRows.at(aRow)->SetIsSelected(aChecked);
    return true;
}

TDebItemListModel::TDebItemListModel(QObject* aParent)
    : TGridModel(
          [] {
              // As with the issued documents, the position of a column here is its case number in
              // Value. The code column carries the row count, the amount column the sum, and the
              // rows are grouped by the return description.
              const auto left = Qt::AlignLeft | Qt::AlignVCenter;
              return QList<TGridField>{
                  TGridField(QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false),
                  TGridField(QStringLiteral("IdLink"), QStringLiteral("Código"), 82, left, TGridFieldKind::Html, true, gftCount),
                  TGridField(QStringLiteral("Name"), QStringLiteral("Cliente"), 191),
                  TGridField(QStringLiteral("CellPhone"), QStringLiteral("Contacto"), 100, left, TGridFieldKind::Html),
                  TGridField(QStringLiteral("Email"), QStringLiteral("Email"), 210),
                  TGridField(QStringLiteral("LastCheckIn"), QStringLiteral("Última entrada"), 114),
                  AmountField(QStringLiteral("InstructedAmount"), AmountLabel(), 114, gftSum),
                  TGridField(QStringLiteral("DebRetReturnCode"), QStringLiteral("Cód. Retorno"), 95),
                  TGridField(QStringLiteral("Penality"), QStringLiteral("Multa"), 57),
                  TGridField(QStringLiteral("DebRetDesc"), QStringLiteral("Desc. Retorno"), 267, left, TGridFieldKind::Html, true, gftGroup),
                  TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 60, left, TGridFieldKind::Integer, false),
                  TGridField(QStringLiteral("CustomCod"), QString(), 60, left, TGridFieldKind::Text, false)};
          }(),
          aParent),
      FLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor()) {}

void TDebItemListModel::SetRows(QList<TDebItemViewDecor*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

QVariant TDebItemListModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= FRows.size()) return {};
    const TDebItemViewDecor* d = FRows.at(aRow);
    switch (aField) {
    case 0: return d->IsSelected();
    // The link carries the customer's id, not the id of the debit; GetCustomForOpen expects the
    // same one.
    case 1: return DebitLink(d->CustomId(), d->CustomCod(), FLinkColor);
    case 2: return d->Name();
    // A number that fails the SMS check is drawn in red and others in the normal dark text colour,
    // so the user can see beforehand who cannot get a message.
    case 3:
        return QStringLiteral("<font color=\"%1\">%2  </font>")
            .arg(TSysMisc::SMSCellPhoneValidate(d->CellPhone()) ? QStringLiteral("#232B31") : QStringLiteral("#C70039"), d->CellPhone().toHtmlEscaped());
    case 4: return d->Email();
    case 5: return d->LastCheckIn();
    case 6: return d->InstructedAmount();
    case 7: return d->DebRetReturnCode();
    case 8: return d->Penality();
    // Made as a link with the fixed target 0, so the target says nothing about the row. The cell
    // holds HTML, while SelectRowsByGroup compares the bare description; the group value passed
    // there must be the plain text.
    case 9: return QStringLiteral("<a href=\"0\"><font color=\"#232B31\">%1</font></a>").arg(d->DebRetDesc().toHtmlEscaped());
    case 10: return d->Id();
    case 11: return d->CustomCod();
    default: return {};
    }
}

bool TDebItemListModel::SetChecked(int aRow, int aField, bool aChecked) {
    if (aRow < 0 || aRow >= FRows.size() || aField != 0) return false;
    FRows.at(aRow)->SetIsSelected(aChecked);
    return true;
}

TDebRespListModel::TDebRespListModel(QObject* aParent)
    : TGridModel(
          [] {
              // The six columns match the cases 0 to 5 in Value by position. The currency is read
              // once and goes into the titles of both amount columns.
              const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
              return QList<TGridField>{TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 80, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                                       TGridField(QStringLiteral("RecVersion"), QStringLiteral("Data da importação"), 240),
                                       TGridField(QStringLiteral("AcceptedTransactions"), QStringLiteral("Nº de transações aceites"), 170,
                                                  Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer),
                                       AmountField(QStringLiteral("AcceptedAmount"), QStringLiteral("Cobrado (%1)").arg(currency), 170),
                                       TGridField(QStringLiteral("RejectedTransactions"), QStringLiteral("Nº de transações rejeitadas"), 170,
                                                  Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Integer),
                                       AmountField(QStringLiteral("RejectedAmount"), QStringLiteral("Não cobrado (%1)").arg(currency), 170)};
          }(),
          aParent) {}

void TDebRespListModel::SetRows(QList<TDebRespDecor*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

QVariant TDebRespListModel::Value(int aRow, int aField) const {
    if (aRow < 0 || aRow >= FRows.size()) return {};
    const TDebRespDecor* d = FRows.at(aRow);
    // The single argument of the first case fills both places in the link: import 7 reads RET7 and
    // points at 7, the id SaveImportFileToDisk takes.
    switch (aField) {
    // The link saves the imported file again.
    case 0: return QStringLiteral("<a href=\"%1\">RET%1</a>").arg(d->Id());
    case 1: return d->RecVersion();
    case 2: return d->AcceptedTransactions();
    case 3: return d->AcceptedAmount();
    case 4: return d->RejectedTransactions();
    case 5: return d->RejectedAmount();
    default: return {};
    }
}

// ---------------------------------------------------------------- view model

TViewModelDebitCRUD::TViewModelDebitCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FDebItmDFilter(kAll, QStringLiteral("Todas")),
      FDebItmDStatusFilter(kAll, QStringLiteral("Todos"), QString(), QStringLiteral("TDebItmDStatus")),
      FDebItmDFilterForDocument(kAll, QStringLiteral("Todas")),
      FDebItmDClubFilter(std::make_unique<TClub>()),
      FDebItmDClubFilterForDoc(std::make_unique<TClub>()),
      FIssuedModel(new TIssuedDocListModel(this)),
      FDebItemModel(new TDebItemListModel(this)),
      FDebRespModel(new TDebRespListModel(this)) {
    // One class serves the three quota grids. The kind chooses the columns and, for the accepted
    // list, the form of the notices.
    FQuotas.Model = new TDebItmDListModel(TDebItmDListModel::TKind::Quotas, this);
    FAccepted.Model = new TDebItmDListModel(TDebItmDListModel::TKind::Accepted, this);
    FRevoked.Model = new TDebItmDListModel(TDebItmDListModel::TKind::Revoked, this);
    // Both club filters start on the "all" id, so a filter applied before the user picks a club
    // lets rows of every club through.
    for (TClub* c : {FDebItmDClubFilter.get(), FDebItmDClubFilterForDoc.get()}) {
        c->SetId(kAll);
        c->SetName(QStringLiteral("Todos"));
    }
}

// Empties the models while they still exist, before the members holding wrappers and records are
// destroyed.
TViewModelDebitCRUD::~TViewModelDebitCRUD() { EmptyRun(); }

void TViewModelDebitCRUD::Update(TStateObj) {}

// Drops the run and every list: the models first (they point at the
// wrappers), then the wrappers, then the records.
void TViewModelDebitCRUD::EmptyRun() {
    for (TQuotaList* l : {&FQuotas, &FAccepted, &FRevoked}) {
        l->Model->SetRows({});
        l->Full.clear();
        l->Shown.clear();
    }
    FIssuedShown.clear();
    FIssuedModel->SetRows({});
    FDebItems.clear();
    FDebItemModel->SetRows({});
    FDebRespModel->SetRows({});
    // The bare pointers are cleared before the collector frees their targets, so code testing
    // FDebit or FDebitDecor for null finds no run.
    FDebRespDecor = nullptr;
    FDebitDecor = nullptr;
    FDebitSummaryDecor = nullptr;
    FDebit = nullptr;
    // First the wrappers go, then the earlier loads in FKept, then the current load and the new
    // run. Turned round, wrappers would be left pointing at freed records.
    GarbageCollector().Empty();
    FKept.clear();
    FLoaded.reset();
    FNew.reset();
}

void TViewModelDebitCRUD::NewDebit(const QDateTime& aNow) {
    EmptyRun();
    // A run that exists on the client alone. Its id stays 0 until PrePrepare stores it, and Delete
    // takes 0 to mean that the server has nothing to cancel.
    FNew = std::make_shared<TDebitNewRun>();
    TDebit& d = FNew->Debit;
    const QDate today = aNow.date();
    d.SetId(0);
    d.SetDebitStateId(qint64(TDebitState::dtsNone));
    d.SetProcessing(TDateTime::FromQDateTime(aNow));
    // The period is the whole month of aNow. For 10 April it runs from 1 April at 00:00 to 30
    // April at 23:59:59.999, and daysInMonth takes care of short months and leap years.
    d.SetStartPeriod(TDateTime::FromQDateTime(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0))));
    d.SetEndPeriod(TDateTime::FromQDateTime(QDateTime(QDate(today.year(), today.month(), today.daysInMonth()), QTime(23, 59, 59, 999))));
    d.SetSeqTypeFilterId(99);
    FDebit = &d;
    FDebitDecor = GarbageCollector().Add(std::make_unique<TDebitDecor>(FDebit, this));
    // All clubs: a club record of its own with the "all" id.
    FDebitDecor->SetClubId(kAll);
    FDebitDecor->SetClubName(QStringLiteral("Todos"));
    // The summary is the new run's own empty one, so the pages have a summary to show before the
    // server has been asked.
    FDebitSummaryDecor = GarbageCollector().Add(std::make_unique<TDebitSummaryDecor>(&FNew->Summary, this));
    emit DebitChanged();
}

// The run on screen is dropped in the success callback, on the GUI side, and not before the
// request. While the load is under way, or if it fails, the old run stays usable.
void TViewModelDebitCRUD::GetDebit(qint32 aDebitId, std::function<void()> aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("load"), [aDebitId] { return LoadDebit(aDebitId); },
        [this, aDone](std::shared_ptr<TDebitLoaded> aLoaded) {
            // GetDebit starts from an empty collector.
            EmptyRun();
            Bind(aLoaded);
            if (aDone) aDone();
        },
        aFailed);
}

// Shows records the caller already has, without a server call. They are packed like a load and go
// through the same Bind, so filters, sorting and ticks work as after GetDebit.
void TViewModelDebitCRUD::ShowRecords(const TDebitRecords& aRecords) {
    auto l = std::make_shared<TDebitLoaded>();
    l->Debit = aRecords.Debit;
    l->Summary = aRecords.Summary;
    // Takes the record type from the list it is given: a list of TDebResp pointers becomes a
    // TDBList of TDebResp.
    const auto list = [](const auto& aItems) {
        using T = std::remove_pointer_t<typename std::decay_t<decltype(aItems)>::value_type>;
        auto out = std::make_unique<TDBList<T>>();
        for (T* v : aItems) out->Add(v);
        return out;
    };
    l->Quotas = list(aRecords.Quotas);
    l->Accepted = list(aRecords.Accepted);
    l->Revoked = list(aRecords.Revoked);
    l->Items = list(aRecords.Items);
    l->Resps = list(aRecords.Resps);
    l->Issued = TDBOwnedList<TInvoiceView>(TObjectArena(), list(aRecords.Issued));
    // The new load is complete at this point. EmptyRun leaves FLoaded empty, so Bind has no
    // earlier load to keep.
    EmptyRun();
    Bind(l);
}

// Replaces the load but keeps the previous one in FKept. The wrappers made from it stay in the
// collector and still point at its records, so it may not be freed before EmptyRun clears them
// together. After several steps FKept therefore holds several loads.
void TViewModelDebitCRUD::Bind(const std::shared_ptr<TDebitLoaded>& aLoaded) {
    if (FLoaded) FKept.push_back(FLoaded);
    FLoaded = aLoaded;
    RefreshBinding();
}

void TViewModelDebitCRUD::RefreshBinding() {
    // Rebuilds the wrappers and lists from FLoaded. Without a load, which includes a new run not
    // yet sent, it changes nothing and emits nothing.
    if (!FLoaded) return;
    TDebitLoaded& l = *FLoaded;
    FDebit = l.Debit;
    FDebitDecor = GarbageCollector().Add(std::make_unique<TDebitDecor>(FDebit, this));
    FDebitSummaryDecor = GarbageCollector().Add(std::make_unique<TDebitSummaryDecor>(l.Summary, this));
    // One wrapper per record from the load on: a tick made before the first
    // filter is the same tick the filtered list shows.
    const auto wrap = [this](TQuotaList& aList, TDBList<TDebItmDView>* aRecords) {
        aList.Full.clear();
        if (aRecords)
            for (TDebItmDView* v : *aRecords) aList.Full << GarbageCollector().Add(std::make_unique<TDebItmDViewDecor>(v, this));
        // A fresh binding starts unfiltered: Shown is a copy of the pointer list, not of the
        // wrappers. A missing record list leaves both empty.
        aList.Shown = aList.Full;
    };
    wrap(FQuotas, l.Quotas.get());
    // The quotas open sorted by member, ascending, and the family filter returns to "all" to agree
    // with the unfiltered rows. The sort is an internal call, which neither flips the direction
    // nor feeds the model, so SetRows has to follow.
    FQuotaSort = {QStringLiteral("MemberName"), true};
    ClearFilterProdGrp();
    SortQuotaList(FQuotas, FQuotaSort, FQuotaSort.Column, true, false);
    FQuotas.Model->SetRows(FQuotas.Shown);
    wrap(FAccepted, l.Accepted.get());
    // The accepted and revoked rows are shown in the order the server returned them; no sort is
    // applied at this point.
    FAccepted.Model->SetRows(FAccepted.Shown);
    wrap(FRevoked, l.Revoked.get());
    FRevoked.Model->SetRows(FRevoked.Shown);
    FIssuedShown.clear();
    if (l.Issued)
        for (TInvoiceView* v : *l.Issued) FIssuedShown << v;
    FIssuedModel->SetRows(FIssuedShown);
    FDebItems.clear();
    if (l.Items)
        for (TDebItemView* v : *l.Items) FDebItems << GarbageCollector().Add(std::make_unique<TDebItemViewDecor>(v, this));
    FDebItemModel->SetRows(FDebItems);
    QList<TDebRespDecor*> resps;
    if (l.Resps)
        for (TDebResp* r : *l.Resps) resps << GarbageCollector().Add(std::make_unique<TDebRespDecor>(r, this));
    FDebRespModel->SetRows(resps);
    // Emitted when the lists and models are all filled, so a listener that reads any of them sees
    // the new run and no mixture with the old one.
    emit DebitChanged();
}

// Stores the chosen account on the run, with the IBAN and creditor that PrePrepare sends along. A
// null account takes the reference off the record, and PrePrepare then sends the run without one.
// With no run open the call does nothing.
void TViewModelDebitCRUD::SetAccBank(const TAccBank* aAccBank) {
    if (!FDebitDecor) return;
    if (!aAccBank) {
        FDebit->SetAccBankId(nullptr);
    } else {
        FDebitDecor->SetAccBankID(int(aAccBank->Id()));
        FDebitDecor->SetAccBankDescription(aAccBank->Description());
        FDebitDecor->SetIBAN(aAccBank->IBAN());
        FDebitDecor->SetCreditorEntity(aAccBank->CreditorEntity());
    }
    emit DebitChanged();
}

// Works like SetAccBank. A null club removes the reference, which differs from the "all" club a
// new run starts with: that one is a club record with the "all" id and is sent as such.
void TViewModelDebitCRUD::SetClub(const TClub* aClub) {
    if (!FDebitDecor) return;
    if (!aClub) {
        FDebit->SetClubId(nullptr);
    } else {
        FDebitDecor->SetClubId(int(aClub->Id()));
        FDebitDecor->SetClubName(aClub->Name());
    }
    emit DebitChanged();
}

// Unlike the account and the club, null is ignored here and the earlier choice stays.
void TViewModelDebitCRUD::SetDocScSt(const TDocScSt* aDocScSt) {
    if (!FDebitDecor || !aDocScSt) return;
    const TDocSct* section = aDocScSt->DocSctId();
    const TDocSett* type = aDocScSt->DocSettId();
    FDebitDecor->SetDocScStId(int(aDocScSt->Id()));
    // Section and type are joined with a colon: section "A" and type "Fatura" give "A: Fatura". If
    // one is missing its half is empty and its id below becomes 0.
    FDebitDecor->SetDocScStDesc((section ? section->Description() : QString()) + QStringLiteral(": ") + (type ? type->Name() : QString()));
    FDebitDecor->SetDocSctId(section ? int(section->Id()) : 0);
    FDebitDecor->SetDocSettId(type ? int(type->Id()) : 0);
    emit DebitChanged();
}

// Gives 0 when no run is open.
int TViewModelDebitCRUD::GetClubId() const { return FDebitDecor ? FDebitDecor->ClubId() : 0; }

void TViewModelDebitCRUD::IsDirectDebitRunning(const QString& aChannel, std::function<void(bool)> aDone, TFailed aFailed) {
    // The caller names the channel, which keeps its question apart from the load and the steps.
    // aDone must be set: it is called without the test for an empty function that GetDebit makes.
    Tasks().Run(
        aChannel, [] { return TDBClientDirectDebit().IsDirectDebitRunning(); }, [aDone](bool aRunning) { aDone(aRunning); }, aFailed);
}

// ---------------------------------------------------------------- matching

QString TViewModelDebitCRUD::Fold(const QString& aText) { return DebitFold(aText); }

// Both sides must have gone through Fold already; nothing is folded here. An empty filter matches
// everything, and one matching candidate is enough, so "silva" finds a member by name or by code.
// A percent sign splits the filter: "ana%silva" is handed on as the parts "ana" and "silva".
bool TViewModelDebitCRUD::Matches(const QString& aFoldedFilter, const QStringList& aFoldedCandidates) {
    if (aFoldedFilter.isEmpty()) return true;
    if (aFoldedFilter.contains(QLatin1Char('%'))) {
        const QStringList parts = aFoldedFilter.split(QLatin1Char('%'));
        for (const QString& c : aFoldedCandidates)
            if (TSysMisc::MatchStringWithDelims(c, parts)) return true;
        return false;
    }
    for (const QString& c : aFoldedCandidates)
        if (c.contains(aFoldedFilter)) return true;
    return false;
}

// ---------------------------------------------------------------- quota filters

void TViewModelDebitCRUD::ApplyFiltersDebItmD(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter,
                                              int aProdGTIdFilter, int aSearchTagType, const QString& aTagStringFilter,
                                              int aDebItmDStatusFilter, int aDebItmDClubFilter) {
    // Starts from Full each time, so a filter never narrows the result of the one before and
    // loosening it brings rows back. A row must pass all the criteria given; kAll or an empty text
    // switches a criterion off.
    FQuotas.Shown.clear();
    QStringList tags;
    // The tags come as one text with semicolons. Empty pieces are dropped: "VIP;Gold;" gives two
    // tags, and a lone semicolon gives none, which counts as no tag filter.
    for (const QString& t : aTagStringFilter.split(QLatin1Char(';')))
        if (!t.isEmpty()) tags << t;
    const QString member = Fold(aMemberFilter), product = Fold(aProductFilter);
    if (member.isEmpty() && product.isEmpty() && aProdGrpIdFilter == kAll && aProdGTIdFilter == kAll && tags.isEmpty() &&
        aDebItmDStatusFilter == kAll && aDebItmDClubFilter == kAll) {
        FQuotas.Shown = FQuotas.Full;
    } else {
        for (TDebItmDViewDecor* d : FQuotas.Full) {
            if (!Matches(member, {d->FoldedMemberName(), d->FoldedMemberCode()})) continue;
            if (!tags.isEmpty()) {
                const QString names = d->TagNames();
                bool any = false;
                // The tag is looked for together with the semicolon that closes it, so the filter
                // "VI" does not hit "VIP;".
                for (const QString& t : tags) any = any || names.contains(t + QLatin1Char(';'));
                // Type 0 keeps the rows with at least one of the tags; another value turns it
                // round and drops exactly those. With the filter "VIP" and a row tagged "Gold;",
                // type 0 skips the row and type 1 keeps it.
                if (aSearchTagType == 0 ? !any : any) continue;
            }
            if (!Matches(product, {d->FoldedProductName()})) continue;
            // A chosen sub-family decides alone. The family is compared only when the sub-family
            // is "all", since a sub-family already belongs to one family.
            if (aProdGrpIdFilter != kAll) {
                if (d->ProdGrpId() != aProdGrpIdFilter) continue;
            } else if (aProdGTIdFilter != kAll && d->ProdGTId() != aProdGTIdFilter) {
                continue;
            }
            if (aDebItmDStatusFilter != kAll && d->DebItmDStatusId() != aDebItmDStatusFilter) continue;
            if (aDebItmDClubFilter != kAll && d->ClubId() != aDebItmDClubFilter) continue;
            FQuotas.Shown << d;
        }
    }
    // Sorted as an internal call, so applying a filter does not count as a click on the column
    // header and leaves the remembered sort state alone. The model gets the rows in the next line.
    SortQuotaList(FQuotas, FQuotaSort, FQuotaSort.Column, true, false);
    FQuotas.Model->SetRows(FQuotas.Shown);
}

// Shows the full list through the same path, so the sort is applied as well. The filter choices
// kept for display are not touched; they have clear methods of their own.
void TViewModelDebitCRUD::ClearFiltersDebItmD() { ApplyFiltersDebItmD(QString(), QString(), kAll, kAll, 0, QString(), kAll, kAll); }

void TViewModelDebitCRUD::ClearFilterProdGrp() {
    FDebItmDFilter.SetId(kAll);
    FDebItmDFilter.SetDescription(QStringLiteral("Todas / Todas"));
}

void TViewModelDebitCRUD::ClearFilterDebItmDStatus() {
    FDebItmDStatusFilter.SetId(kAll);
    FDebItmDStatusFilter.SetDescription(QStringLiteral("Todos"));
}

void TViewModelDebitCRUD::ClearFilterDebItmDClub() {
    FDebItmDClubFilter->SetId(kAll);
    FDebItmDClubFilter->SetName(QStringLiteral("Todos"));
}

namespace {

// Returns the first entry that fits, or null. A search by family relies on this, since several
// sub-families share one.
const TProdGrp* DebitProdGrp(const QList<TProdGrp*>& aList, const std::function<bool(const TProdGrp*)>& aPredicate) {
    for (const TProdGrp* g : aList)
        if (aPredicate(g)) return g;
    return nullptr;
}

QString DebitFamily(const TProdGrp* aGroup) { return aGroup->ProdGTId() ? aGroup->ProdGTId()->Description() : QString(); }
// A sub-family without a family counts as family 0 and has an empty family name, so the callers
// need no null test.
int DebitFamilyId(const TProdGrp* aGroup) { return aGroup->ProdGTId() ? int(aGroup->ProdGTId()->Id()) : 0; }

}  // namespace

// Looks the sub-family up in FProdGrps, so LoadProdGrps must have finished; an unknown id leaves
// the filter as it was. The text joins both levels: "Natação" in the family "Piscina" gives
// "Piscina / Natação". The family id travels in IdString. The rows are not filtered here.
void TViewModelDebitCRUD::SetProdGrpFilter(int aProdGrpId) {
    const TProdGrp* g = DebitProdGrp(FProdGrps, [aProdGrpId](const TProdGrp* p) { return p->Id() == aProdGrpId; });
    if (!g) return;
    FDebItmDFilter.SetId(aProdGrpId);
    FDebItmDFilter.SetDescription(DebitFamily(g) + QStringLiteral(" / ") + g->Description());
    FDebItmDFilter.SetIdString(QString::number(DebitFamilyId(g)));
}

// Filters by a whole family. Any sub-family of it will do to find the name, so the first is taken.
// Id becomes "all" and IdString carries the family, which fits the way ApplyFiltersDebItmD looks
// at the family only when the sub-family is "all".
void TViewModelDebitCRUD::SetProdGTFilter(int aProdGTId) {
    const TProdGrp* g = DebitProdGrp(FProdGrps, [aProdGTId](const TProdGrp* p) { return DebitFamilyId(p) == aProdGTId; });
    if (!g) return;
    FDebItmDFilter.SetId(kAll);
    FDebItmDFilter.SetDescription(DebitFamily(g) + QStringLiteral(" / Todas"));
    FDebItmDFilter.SetIdString(QString::number(aProdGTId));
}

// Remembers the choice and leaves the rows alone; they change with the next ApplyFiltersDebItmD.
// Null keeps the earlier choice, and going back to "all" is done by ClearFilterDebItmDStatus.
void TViewModelDebitCRUD::SetDebItmDStatusFilter(const TEnumForBinding* aObj) {
    if (!aObj) return;
    FDebItmDStatusFilter.SetId(aObj->Id());
    FDebItmDStatusFilter.SetDescription(aObj->Description());
}

void TViewModelDebitCRUD::SetDebItmDClubFilter(const TClub* aObj) {
    if (!aObj) return;
    // Id and name are taken over into a club record of the view model's own, so the filter does
    // not hold on to the caller's object.
    FDebItmDClubFilter->SetId(aObj->Id());
    FDebItmDClubFilter->SetName(aObj->Name());
}

int TViewModelDebitCRUD::GetDebItmDClubFilterId() const { return FDebItmDClubFilter ? int(FDebItmDClubFilter->Id()) : kAll; }

// ---------------------------------------------------------------- sorting

namespace {

using TDebitKey = std::function<int(const TDebItmDViewDecor*, const TDebItmDViewDecor*)>;

// Compares by character value, not by the rules of a language: capitals come before small letters,
// and "É" comes after "Z". That is why member names are mostly compared in their folded form.
int DebitCmpText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }
template <typename T>
int DebitCmp(const T& a, const T& b) {
    // Needs nothing but a less-than on the type. Equal values give 0, which lets the next key
    // decide.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The ordering of a quota list column; empty for a column without one.
std::vector<TDebitKey> QuotaKeys(const QString& aColumn, bool aDocumentKeys) {
    using D = const TDebItmDViewDecor*;
    // The keys in a returned list are in order of weight; a later one counts when the earlier ones
    // are equal. Sorting by sub-family, for instance, orders the rows within one by product and
    // then by member.
    const TDebitKey grp = [](D a, D b) { return DebitCmpText(a->ProdGrpDesc(), b->ProdGrpDesc()); };
    const TDebitKey product = [](D a, D b) { return DebitCmpText(a->ProductName(), b->ProductName()); };
    const TDebitKey member = [](D a, D b) { return DebitCmpText(a->MemberName(), b->MemberName()); };
    const TDebitKey memberFolded = [](D a, D b) { return DebitCmpText(a->FoldedMemberName(), b->FoldedMemberName()); };
    // The accepted and revoked lists compare member names folded.
    const TDebitKey tail = aDocumentKeys ? memberFolded : member;
    if (aColumn == QLatin1String("Debit") && !aDocumentKeys) return {[](D a, D b) { return DebitCmp(a->Debit(), b->Debit()); }, grp, product, member};
    if (aColumn == QLatin1String("PerPayAmount") && aDocumentKeys)
        return {[](D a, D b) { return DebitCmp(a->PerPayAmount(), b->PerPayAmount()); }, grp, product, memberFolded};
    if (aColumn == QLatin1String("ProductName")) return {product, tail};
    if (aColumn == QLatin1String("ProdGrpDesc")) return {grp, product, tail};
    if (aColumn == QLatin1String("MemberName")) return {memberFolded, grp, product};
    if (aColumn == QLatin1String("MemberCode")) return {[](D a, D b) { return DebitCmpText(a->MemberCode(), b->MemberCode()); }, grp, product};
    if (aColumn == QLatin1String("CustomBiName"))
        return {[](D a, D b) { return DebitCmpText(a->FoldedCustomBiName(), b->FoldedCustomBiName()); },
                memberFolded, grp, product};
    if (aColumn == QLatin1String("CustomBiCode"))
        return {[](D a, D b) { return DebitCmpText(a->CustomBiCode(), b->CustomBiCode()); }, tail, grp, product};
    // The state column holds HTML with a picture name, so it is sorted by the state's text instead
    // of the cell's content.
    if (aColumn == QLatin1String("DebItmDStatus") || (aColumn == QLatin1String("StatusTag") && !aDocumentKeys))
        return {[](D a, D b) { return DebitCmpText(a->DebItmDStatus(), b->DebItmDStatus()); }, grp, product, tail};
    if (aColumn == QLatin1String("PerPayBeginDate"))
        return {[](D a, D b) { return DebitCmp(a->PerPayBeginDate(), b->PerPayBeginDate()); }, grp, product, tail};
    if (aColumn == QLatin1String("ClubName") && !aDocumentKeys)
        return {[](D a, D b) { return DebitCmpText(a->ClubName(), b->ClubName()); }, member};
    // No keys means the column has no order. SortQuotaList reports that as false and leaves rows
    // and sort state alone.
    return {};
}

// Rows equal in all keys keep the order they had, because the sort is stable. The comparison
// returns false for such a pair, as the standard sort requires of a strict ordering.
template <typename T, typename TKey>
void DebitStableSort(QList<T*>& aRows, const std::vector<TKey>& aKeys) {
    std::stable_sort(aRows.begin(), aRows.end(), [&aKeys](const T* a, const T* b) {
        for (const TKey& k : aKeys) {
            const int c = k(a, b);
            if (c != 0) return c < 0;
        }
        return false;
    });
}

}  // namespace

// Sorts Shown and leaves Full in the order of the load. A call from the user on a new column sorts
// ascending, and on the column already in use it flips the direction. After a load the quotas are
// sorted by MemberName ascending, so the first click on that column turns them descending. An
// internal call changes no state and does not feed the model, so its caller must do that.
bool TViewModelDebitCRUD::SortQuotaList(TQuotaList& aList, TSortState& aState, const QString& aColumn, bool aInternalCall, bool aDocumentKeys) {
    const std::vector<TDebitKey> keys = QuotaKeys(aColumn, aDocumentKeys);
    const bool known = !keys.empty();
    if (known) {
        DebitStableSort(aList.Shown, keys);
        if (!aInternalCall) {
            if (aColumn != aState.Column) {
                aState.Column = aColumn;
                aState.Ascending = true;
            } else {
                aState.Ascending = !aState.Ascending;
            }
            // Descending is the ascending result turned round, which also reverses rows that are
            // equal in every key.
            if (!aState.Ascending) std::reverse(aList.Shown.begin(), aList.Shown.end());
        }
    }
    if (!aInternalCall) aList.Model->SetRows(aList.Shown);
    return known;
}

bool TViewModelDebitCRUD::SortByColumnDebItmD(const QString& aColumn, bool aInternalCall) {
    return SortQuotaList(FQuotas, FQuotaSort, aColumn, aInternalCall, false);
}

bool TViewModelDebitCRUD::SortByColumnDebItmDForDocument(const QString& aColumn, bool aInternalCall) {
    return SortQuotaList(FAccepted, FDocumentSort, aColumn, aInternalCall, true);
}

// One sort state with the accepted list, as the wizard keeps it.
bool TViewModelDebitCRUD::SortByColumnDebItmDForDocumentRevoked(const QString& aColumn, bool aInternalCall) {
    // Since the state is shared, a click on MemberName in the accepted list followed by one in the
    // revoked list counts as the second click on the same column and sorts the revoked rows
    // descending.
    return SortQuotaList(FRevoked, FDocumentSort, aColumn, aInternalCall, true);
}

bool TViewModelDebitCRUD::SortByColumnIssuedDoc(const QString& aColumn, bool aInternalCall) {
    using D = const TInvoiceView*;
    using TKey = std::function<int(D, D)>;
    // Breaks ties for the other columns, so documents of one date or one client come in the order
    // of their numbers.
    const TKey no = [](D a, D b) { return DebitCmpText(a->DocumentNo(), b->DocumentNo()); };
    const auto gross = [](D d) { return d->DocumentTotal() ? d->DocumentTotal()->GrossTotal() : 0.0; };
    const auto code = [](D d) { return d->DocumentClient() ? d->DocumentClient()->EntityCode() : QString(); };
    // Client names are folded at each comparison, as an invoice has no wrapper that keeps a folded
    // form.
    const auto name = [](D d) { return d->DocumentClient() ? Fold(d->DocumentClient()->EntityName()) : QString(); };
    std::vector<TKey> keys;
    // The names compared here are the field names of TIssuedDocListModel, dotted ones included;
    // renaming a field there makes its column unsortable.
    if (aColumn == QLatin1String("DocumentNo")) keys = {no, [](D a, D b) { return DebitCmp(a->DocumentNr(), b->DocumentNr()); }};
    else if (aColumn == QLatin1String("DocumentDate")) keys = {[](D a, D b) { return DebitCmpText(a->DocumentDate(), b->DocumentDate()); }, no};
    else if (aColumn == QLatin1String("StatusDescription"))
        keys = {[](D a, D b) { return DebitCmpText(a->StatusDescription(), b->StatusDescription()); }, no};
    else if (aColumn == QLatin1String("DocumentTotal.GrossTotal")) keys = {[gross](D a, D b) { return DebitCmp(gross(a), gross(b)); }, no};
    else if (aColumn == QLatin1String("DocumentClient.EntityCode")) keys = {[code](D a, D b) { return DebitCmpText(code(a), code(b)); }, no};
    else if (aColumn == QLatin1String("DocumentClient.EntityName")) keys = {[name](D a, D b) { return DebitCmpText(name(a), name(b)); }, no};
    else if (aColumn == QLatin1String("IBAN")) keys = {[](D a, D b) { return DebitCmpText(a->IBAN(), b->IBAN()); }, no};
    else if (aColumn == QLatin1String("MandateIdentification"))
        keys = {[](D a, D b) { return DebitCmpText(a->MandateIdentification(), b->MandateIdentification()); }, no};
    const bool known = !keys.empty();
    if (known) {
        std::stable_sort(FIssuedShown.begin(), FIssuedShown.end(), [&keys](D a, D b) {
            for (const TKey& k : keys) {
                const int c = k(a, b);
                if (c != 0) return c < 0;
            }
            return false;
        });
        // The same rule for the direction as in SortQuotaList, kept in FIssuedSort. An internal
        // call leaves both the state and the model alone; ApplyFiltersIssuedDocument sets the rows
        // itself.
        if (!aInternalCall) {
            if (aColumn != FIssuedSort.Column) {
                FIssuedSort = {aColumn, true};
            } else {
                FIssuedSort.Ascending = !FIssuedSort.Ascending;
            }
            if (!FIssuedSort.Ascending) std::reverse(FIssuedShown.begin(), FIssuedShown.end());
        }
    }
    if (!aInternalCall) FIssuedModel->SetRows(FIssuedShown);
    return known;
}

// ---------------------------------------------------------------- selection

int TViewModelDebitCRUD::ChangeIsSelected(TQuotaList& aList, bool aIsSelected) {
    // Ticks the rows that pass the filter; rows hidden by it keep the ticks they had. SetRows
    // makes the grid read the ticks again. The result is the number of rows ticked, so unticking
    // returns 0.
    for (TDebItmDViewDecor* d : aList.Shown) d->SetIsSelected(aIsSelected);
    aList.Model->SetRows(aList.Shown);
    return aIsSelected ? int(aList.Shown.size()) : 0;
}

int TViewModelDebitCRUD::ChangeIsSelectedDebItmD(bool aIsSelected) { return ChangeIsSelected(FQuotas, aIsSelected); }
void TViewModelDebitCRUD::DebItmDDecorList_MarkAllRows(bool aIsSelect) { ChangeIsSelected(FQuotas, aIsSelect); }
// Counts through SelectedIds, the same list SetStatusCharge sends, so the number shown is the
// number of quotas that will be changed. A ticked row that the filter hides counts in neither.
int TViewModelDebitCRUD::GetCountSelectDebItmD() const { return int(SelectedIds(FQuotas.Shown).size()); }
int TViewModelDebitCRUD::ChangeIsSelectedDebItmDForDocument(bool aIsSelected) { return ChangeIsSelected(FAccepted, aIsSelected); }
void TViewModelDebitCRUD::DebItmDForDocumentList_MarkAllRows(bool aIsSelect) { ChangeIsSelected(FAccepted, aIsSelect); }
int TViewModelDebitCRUD::GetCountSelectDebItmDForDocument() const { return int(SelectedIds(FAccepted.Shown).size()); }
int TViewModelDebitCRUD::ChangeIsSelectedDebItmDForDocumentRevoked(bool aIsSelected) { return ChangeIsSelected(FRevoked, aIsSelected); }
void TViewModelDebitCRUD::DebItmDForDocumentRevokedList_MarkAllRows(bool aIsSelect) { ChangeIsSelected(FRevoked, aIsSelect); }
int TViewModelDebitCRUD::GetCountSelectDebItmDForDocumentRevoked() const { return int(SelectedIds(FRevoked.Shown).size()); }

int TViewModelDebitCRUD::ChangeIsSelectedIssuedDocument(bool aIsSelected) {
    for (TInvoiceView* v : FIssuedShown) v->SetIsSelected(aIsSelected);
    FIssuedModel->SetRows(FIssuedShown);
    return aIsSelected ? int(FIssuedShown.size()) : 0;
}
void TViewModelDebitCRUD::IssuedDocumentList_MarkAllRows(bool aIsSelect) { ChangeIsSelectedIssuedDocument(aIsSelect); }
// Counts the ticked rows themselves. The quota counts above go by distinct ids instead.
int TViewModelDebitCRUD::GetCountSelectIssuedDocument() const {
    return int(std::count_if(FIssuedShown.begin(), FIssuedShown.end(), [](const TInvoiceView* v) { return v->IsSelected(); }));
}

// Collects the ticked ids in row order, each one once: ticked rows with the ids 5, 7 and 5 give 5
// and 7. Called on the GUI thread before a step starts, because the worker must not read the
// wrappers.
QList<qint64> TViewModelDebitCRUD::SelectedIds(const QList<TDebItmDViewDecor*>& aRows) {
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const TDebItmDViewDecor* d : aRows)
        if (d->IsSelected() && !seen.contains(d->Id())) {
            seen.insert(d->Id());
            ids << d->Id();
        }
    return ids;
}

// Ticks the rows of one return description, compared as plain text and exactly. The wrappers are
// changed without a call to SetRows, so telling the grid to redraw is left to the caller.
void TViewModelDebitCRUD::SelectRowsByGroup(const QString& aGroupValue, bool aSelectValue) {
    for (TDebItemViewDecor* d : FDebItems)
        if (d->DebRetDesc() == aGroupValue) d->SetIsSelected(aSelectValue);
}

// Makes a record that carries just the id, enough for the caller to open the customer. The first
// row with that customer decides the kind: type 0 gives a member, type 1 a company, and another
// type or an unknown id gives null. The collector owns the record, so it is valid until the run is
// emptied.
TDBObject* TViewModelDebitCRUD::GetCustomForOpen(int aId) {
    for (const TDebItemViewDecor* d : FDebItems) {
        if (d->CustomId() != aId) continue;
        if (d->EntityTypeId() == 0) {
            auto* v = GarbageCollector().Add(std::make_unique<TMemberView>());
            v->SetId(aId);
            return v;
        }
        if (d->EntityTypeId() == 1) {
            auto* v = GarbageCollector().Add(std::make_unique<TEnterprView>());
            v->SetId(aId);
            return v;
        }
        return nullptr;
    }
    return nullptr;
}

// ---------------------------------------------------------------- accepted and revoked

void TViewModelDebitCRUD::ApplyFiltersDebItmDForDocument(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter,
                                                         int aClubId) {
    // Works like the quota filter, from Full and with all criteria joined, but with no tags,
    // family or state. The code or name of the member will do for the first text.
    FAccepted.Shown.clear();
    const QString member = Fold(aMemberFilter), product = Fold(aProductFilter);
    if (member.isEmpty() && product.isEmpty() && aProdGrpIdFilter == kAll && aClubId == kAll) {
        FAccepted.Shown = FAccepted.Full;
    } else {
        for (TDebItmDViewDecor* d : FAccepted.Full)
            if (Matches(member, {d->FoldedMemberName(), d->FoldedMemberCode()}) && Matches(product, {d->FoldedProductName()}) &&
                (aProdGrpIdFilter == kAll || d->ProdGrpId() == aProdGrpIdFilter) && (aClubId == kAll || d->ClubId() == aClubId))
                FAccepted.Shown << d;
    }
    SortQuotaList(FAccepted, FDocumentSort, FDocumentSort.Column, true, true);
    FAccepted.Model->SetRows(FAccepted.Shown);
}

void TViewModelDebitCRUD::ClearFiltersDebItmDForDocument() { ApplyFiltersDebItmDForDocument(QString(), QString(), kAll, kAll); }

void TViewModelDebitCRUD::ClearFilterProdGrpForDocument() {
    FDebItmDFilterForDocument.SetId(kAll);
    FDebItmDFilterForDocument.SetDescription(QStringLiteral("Todas / Todas"));
}

void TViewModelDebitCRUD::ClearFilterDebItmDClubForDoc() {
    FDebItmDClubFilterForDoc->SetId(kAll);
    FDebItmDClubFilterForDoc->SetName(QStringLiteral("Todos"));
}

// Unlike SetProdGrpFilter it stores no family id, because the filter of the accepted list has no
// family criterion.
void TViewModelDebitCRUD::SetProdGrpFilterForDocument(int aProdGrpId) {
    const TProdGrp* g = DebitProdGrp(FProdGrps, [aProdGrpId](const TProdGrp* p) { return p->Id() == aProdGrpId; });
    if (!g) return;
    FDebItmDFilterForDocument.SetId(aProdGrpId);
    FDebItmDFilterForDocument.SetDescription(DebitFamily(g) + QStringLiteral(" / ") + g->Description());
}

void TViewModelDebitCRUD::SetDebItmDClubFilterForDoc(const TClub* aObj) {
    if (!aObj) return;
    FDebItmDClubFilterForDoc->SetId(aObj->Id());
    FDebItmDClubFilterForDoc->SetName(aObj->Name());
}

int TViewModelDebitCRUD::GetDebItmDClubFilterForDocId() const { return FDebItmDClubFilterForDoc ? int(FDebItmDClubFilterForDoc->Id()) : kAll; }

// Asks Full and not Shown, so a filter that hides every row does not make it look as if there were
// nothing to invoice.
bool TViewModelDebitCRUD::HasInvoiceForIssue() const { return !FAccepted.Full.isEmpty(); }

bool TViewModelDebitCRUD::HasInvoiceForIssueIgnoreUnlocked() const {
    // True as soon as one accepted quota has no notice, whether or not the current filter shows
    // it. An empty list gives false.
    return std::any_of(FAccepted.Full.begin(), FAccepted.Full.end(), [](const TDebItmDViewDecor* d) { return d->UnlockedPerPaySimple().isEmpty(); });
}

void TViewModelDebitCRUD::ApplyFiltersDebItmDForDocumentRevoked(const QString& aMemberFilter, const QString& aProductFilter, int aProdGrpIdFilter) {
    // The revoked list has no club criterion; otherwise the steps are those of the accepted list,
    // including the shared sort state.
    FRevoked.Shown.clear();
    const QString member = Fold(aMemberFilter), product = Fold(aProductFilter);
    if (member.isEmpty() && product.isEmpty() && aProdGrpIdFilter == kAll) {
        FRevoked.Shown = FRevoked.Full;
    } else {
        for (TDebItmDViewDecor* d : FRevoked.Full)
            if (Matches(member, {d->FoldedMemberName(), d->FoldedMemberCode()}) && Matches(product, {d->FoldedProductName()}) &&
                (aProdGrpIdFilter == kAll || d->ProdGrpId() == aProdGrpIdFilter))
                FRevoked.Shown << d;
    }
    SortQuotaList(FRevoked, FDocumentSort, FDocumentSort.Column, true, true);
    FRevoked.Model->SetRows(FRevoked.Shown);
}

void TViewModelDebitCRUD::ClearFiltersDebItmDForDocumentRevoked() { ApplyFiltersDebItmDForDocumentRevoked(QString(), QString(), kAll); }

bool TViewModelDebitCRUD::HasRevokedForIssue() const { return !FRevoked.Full.isEmpty(); }

void TViewModelDebitCRUD::ApplyFiltersIssuedDocument(const QString& aMemberFilter, const QString& aIBANRADDFilter) {
    // There is no Full list for documents: the rows are picked afresh from the records of the
    // current load, so without a load the list is empty. The texts are folded for each row at each
    // call.
    FIssuedShown.clear();
    const QString member = Fold(aMemberFilter), bank = Fold(aIBANRADDFilter);
    if (FLoaded && FLoaded->Issued)
        for (TInvoiceView* v : *FLoaded->Issued) {
            // A document without a client offers empty texts, so it passes when the member filter
            // is empty and fails a plain one. The second filter is met by either the IBAN or the
            // mandate number, and both filters must hold.
            const TDocumentClientView* c = v->DocumentClient();
            if ((member.isEmpty() && bank.isEmpty()) ||
                (Matches(member, {Fold(c ? c->EntityName() : QString()), Fold(c ? c->EntityCode() : QString())}) &&
                 Matches(bank, {Fold(v->IBAN()), Fold(v->MandateIdentification())})))
                FIssuedShown << v;
        }
    SortByColumnIssuedDoc(FIssuedSort.Column, true);
    FIssuedModel->SetRows(FIssuedShown);
}

// ---------------------------------------------------------------- sub-families

void TViewModelDebitCRUD::LoadProdGrps(std::function<void()> aDone, TFailed aFailed) {
    // The list is fetched once and kept. When it is there already, aDone runs at once, before this
    // method returns, so a caller must be ready for that.
    if (FProdGrpHolder) {
        if (aDone) aDone();
        return;
    }
    Tasks().Run(
        QStringLiteral("prodgrp"),
        [] {
            auto h = std::make_shared<TProdGrpHolder>();
            h->Client = std::make_unique<TDBClientProdGrp>();
            h->List = h->Client->GetAll(true);
            return h;
        },
        [this, aDone](std::shared_ptr<TProdGrpHolder> aHolder) {
            FProdGrpHolder = aHolder;
            // An "all" entry goes to the head of the list with a family that is "all" too, so
            // SetProdGrpFilter finds it like any other entry and shows "Todas / Todas". The
            // holder's arena owns both records.
            auto* all = aHolder->Arena.Make<TProdGrp>();
            all->SetId(kAll);
            all->SetDescription(QStringLiteral("Todas"));
            auto* family = aHolder->Arena.Make<TProdGT>();
            family->SetId(kAll);
            family->SetDescription(QStringLiteral("Todas"));
            all->SetProdGTId(family);
            FProdGrps = {all};
            if (aHolder->List)
                for (TProdGrp* g : *aHolder->List) FProdGrps << g;
            // The wrappers are rebuilt in the order of FProdGrps, so an index means the same entry
            // in both lists.
            FProdGrpDecors.clear();
            for (TProdGrp* g : std::as_const(FProdGrps)) FProdGrpDecors.push_back(std::make_unique<TProdGrpDecor>(g, nullptr));
            if (aDone) aDone();
        },
        aFailed);
}

// Once the list has been loaded this answers from it and makes no new request.
void TViewModelDebitCRUD::RefreshProdGrp(std::function<void()> aDone, TFailed aFailed) { LoadProdGrps(std::move(aDone), std::move(aFailed)); }

void TViewModelDebitCRUD::RefreshProdGrpForDocument(std::function<void()> aDone, TFailed aFailed) {
    LoadProdGrps(std::move(aDone), std::move(aFailed));
}

// ---------------------------------------------------------------- server steps

namespace {

// Turns ids into the records the server calls take, dropping repeats, which matters for ids handed
// in by a caller. The list refers to records owned by aArena, so the arena must outlive the server
// call; the steps declare theirs before the call for that reason.
std::unique_ptr<TDBList<TId>> DebitIdList(const QList<qint64>& aIds, TObjectArena& aArena) {
    auto list = std::make_unique<TDBList<TId>>();
    QSet<qint64> seen;
    for (qint64 id : aIds) {
        if (seen.contains(id)) continue;
        seen.insert(id);
        auto* t = aArena.Make<TId>();
        t->SetId(qint32(id));
        list->Add(t);
    }
    return list;
}

// A missing response counts as a failure without a text; otherwise the server's own flag and
// message are passed on.
std::pair<bool, QString> DebitAnswer(const std::unique_ptr<TSysResponseTest>& aResponse) {
    if (!aResponse) return {false, QString()};
    return {aResponse->Success(), aResponse->MessageX()};
}

}  // namespace

// The common path of the run's steps. aWork runs on a worker thread, gets the run's id and returns
// success and message; it may also fill aReload with the run as it is afterwards. It must not
// touch the view model, so what it needs is copied into it beforehand.
void TViewModelDebitCRUD::RunStep(const QString& aChannel,
                                  std::function<std::pair<bool, QString>(qint32 aDebitId, std::shared_ptr<TDebitLoaded>& aReload)> aWork,
                                  TAnswer aDone, TFailed aFailed) {
    // Read here on the GUI thread, as the run may be replaced while the work is waiting. It is 0
    // for a new run or when none is open.
    const qint32 id = FDebit ? qint32(FDebit->Id()) : 0;
    struct TResult {
        bool Success = false;
        QString Message;
        std::shared_ptr<TDebitLoaded> Reload;
    };
    Tasks().Run(
        aChannel,
        [id, work = std::move(aWork)] {
            TResult r;
            try {
                std::tie(r.Success, r.Message) = work(id, r.Reload);
            } catch (const TDSRestProtocolException& e) {
                // The server goes on in the background: its words, exactly.
                if (e.Message().endsWith(StillWorkingText())) throw ESysError(StillWorkingText());
                // Other protocol errors go on unchanged to aFailed.
                throw;
            }
            return r;
        },
        [this, aDone](TResult aResult) {
            // The new records are bound before aDone is called, so the callback already sees them.
            // The test is for a reload and not for success: some steps read the run again after a
            // refusal too.
            if (aResult.Reload) Bind(aResult.Reload);
            if (aDone) aDone(aResult.Success, aResult.Message);
        },
        aFailed);
}

namespace {
// A run reaches customers by the hundred: what it changed touches any.
void announceToAnyCustomer(TRecordChangeKind aKind, const QObject* aSource) {
    // AnyEntity is set in place of a list of customers, so listeners cannot rule out a record of
    // theirs. Source names the sender, which lets it recognise its own announcement.
    TRecordChange change;
    change.Kind = aKind;
    change.AnyEntity = true;
    change.Source = aSource;
    TRecordChanges::GetInstance().Announce(std::move(change));
}
}  // namespace

// RunStep does not announce anything. Whoever starts a step that changed the run calls this
// afterwards, so other screens hear of it.
void TViewModelDebitCRUD::AnnounceRunChanged() { announceToAnyCustomer(TRecordChangeKind::DirectDebit, this); }

void TViewModelDebitCRUD::AnnouncePayLinksSent() { announceToAnyCustomer(TRecordChangeKind::PayLink, this); }

void TViewModelDebitCRUD::PrePrepare(const TDebit* aDebit, TAnswer aDone, TFailed aFailed) {
    // The run travels as JSON: a copy made here, on the GUI thread.
    auto sent = std::make_shared<TDebit>();
    // The server gets a copy, so the user can go on editing the run while the request is under
    // way. A null aDebit sends an empty run.
    if (aDebit) {
        sent->SetDescription(aDebit->Description());
        sent->SetStartPeriod(aDebit->StartPeriod());
        sent->SetEndPeriod(aDebit->EndPeriod());
        sent->SetSeqTypeFilterId(aDebit->SeqTypeFilterId());
        sent->SetProcessing(aDebit->Processing());
        sent->SetIBAN(aDebit->IBAN());
        sent->SetCreditorEntity(aDebit->CreditorEntity());
    }
    // Account and club are made anew with little more than their ids. The arena owns them and is
    // captured beside the copy, so they stay alive until the worker is done with the request.
    auto arena = std::make_shared<TObjectArena>();
    if (aDebit && aDebit->AccBankId()) {
        auto* bank = arena->Make<TAccBank>();
        bank->SetId(aDebit->AccBankId()->Id());
        sent->SetAccBankId(bank);
    }
    if (aDebit && aDebit->ClubId()) {
        auto* club = arena->Make<TClub>();
        club->SetId(aDebit->ClubId()->Id());
        club->SetName(aDebit->ClubId()->Name());
        sent->SetClubId(club);
    }
    RunStep(
        QStringLiteral("step"),
        [sent, arena](qint32, std::shared_ptr<TDebitLoaded>& aReload) {
            auto r = TDBClientDirectDebit().PrePrepare(sent.get());
            // The id comes from the answer, because a new run has had id 0 up to now. From this
            // reload on, the run in the view model is the stored one.
            if (r && r->Success()) aReload = LoadDebit(qint32(r->Id()));
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::Prepare(TAnswer aDone, TFailed aFailed) {
    RunStep(
        QStringLiteral("step"),
        [](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            auto r = TDBClientDirectDebit().Prepare(aId);
            // Read again after success alone; a refusal leaves the run on screen with its filters
            // and ticks.
            if (r && r->Success()) aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::SetStatusCharge(TAnswer aDone, TFailed aFailed) {
    // Takes the ticked rows as they stand now. A quota that is ticked but hidden by the filter is
    // not sent, so the step changes what the user can see.
    const QList<qint64> ids = SelectedIds(FQuotas.Shown);
    RunStep(
        QStringLiteral("step"),
        [ids](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().SetStatusCharge(aId, *DebitIdList(ids, arena));
            if (r && r->Success()) aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::SetStatusDoNotCharge(TAnswer aDone, TFailed aFailed) {
    // The ids are copied out of the rows here for the same reason as in SetStatusCharge: the list
    // may be rebound before the worker gets to it.
    const QList<qint64> ids = SelectedIds(FQuotas.Shown);
    RunStep(
        QStringLiteral("step"),
        [ids](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().SetStatusDoNotCharge(aId, *DebitIdList(ids, arena));
            if (r && r->Success()) aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::ExportRequestFile(const QDateTime& aRequestCollection, TAnswer aDone, TFailed aFailed) {
    const TDateTime when = TDateTime::FromQDateTime(aRequestCollection);
    // Shared by the work and the callback: the worker fills it, and the GUI side keeps it if there
    // is something to keep.
    auto answer = std::make_shared<TDebitFileAnswer>();
    RunStep(
        QStringLiteral("step"),
        [when, answer](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) -> std::pair<bool, QString> {
            answer->Client = std::make_unique<TDBClientDirectDebit>();
            answer->View = answer->Client->ExportRequestFile(aId, when);
            // No answer at all gets a text of its own here, since there is no object to take the
            // server's message from.
            if (!answer->View) return {false, QStringLiteral("Ocorreu um erro na gravação!")};
            if (answer->View->Success()) aReload = LoadDebit(aId);
            return {answer->View->Success(), answer->View->ExportError()};
        },
        [this, answer, aDone](bool aSuccess, const QString& aError) {
            // Kept whenever the server answered, replacing an earlier export.
            // SaveExportRequestFile reads the bytes from it, so this must happen before aDone,
            // where the caller may go on to save.
            if (answer->View) FRequestFile = answer;
            if (aDone) aDone(aSuccess, aError);
        },
        aFailed);
}

void TViewModelDebitCRUD::ImportResponseFile(const QString& aFileName, TAnswer aDone, TFailed aFailed) {
    auto imported = std::make_shared<TDebitRespHolder>();
    RunStep(
        QStringLiteral("step"),
        [aFileName, imported](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) -> std::pair<bool, QString> {
            // Opened and read on the worker thread, so a slow disk does not hold up the window. A
            // file that cannot be opened ends in aFailed with the system's message, while a file
            // of the wrong size gives a normal negative answer.
            QFile file(aFileName);
            if (!file.open(QIODevice::ReadOnly)) throw ESysError(file.errorString());
            // The size is checked before readAll, so a file that is far too large is not brought
            // into memory first.
            if (file.size() > MaxImportBytes) return {false, QStringLiteral("Ficheiro de retorno inválido.")};
            const QByteArray bytes = file.readAll();
            // An empty file is refused before anything is made or sent.
            if (bytes.isEmpty()) return {false, QString()};
            TDebRespView view;
            view.SetDebitId(aId);
            // Zipped in memory: no archive is left on the disk. A file that
            // is an archive already (the demo bank's) goes as it is.
            const bool zipped = bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
            // A plain file is packed as a single entry named after the run: for run 12 it is
            // RET_12.xml, whatever the user's file is called.
            view.SetResponseFileZip(zipped ? bytes : SysZip::ZipOneEntry(ReturnEntryName(aId), bytes));
            auto r = TDBClientDirectDebit().ImportResponseFile(&view);
            if (r && r->Success()) {
                // The record of the import is fetched here on the worker, with a client that is
                // kept beside it for the wrapper made later.
                imported->Client = std::make_unique<TDBClientDebResp>();
                imported->Resp = imported->Client->Get(qint32(r->Id()), false);
                aReload = LoadDebit(aId);
            }
            return DebitAnswer(r);
        },
        [this, imported, aDone](bool aSuccess, const QString& aError) {
            // RunStep has bound the reloaded run by now, so this wrapper joins the new ones. The
            // holder is stored first, because the wrapper points at its record.
            if (imported->Resp) {
                FImported = imported;
                FDebRespDecor = GarbageCollector().Add(std::make_unique<TDebRespDecor>(imported->Resp, this));
            }
            if (aDone) aDone(aSuccess, aError);
        },
        aFailed);
}

void TViewModelDebitCRUD::GenerateReturnFile(TAnswer aDone, TFailed aFailed) {
    auto answer = std::make_shared<TDebitFileAnswer>();
    // No reload here: the parameter for it stays unused and the run on screen remains bound. The
    // file is kept for SaveReturnFile.
    RunStep(
        QStringLiteral("step"),
        [answer](qint32 aId, std::shared_ptr<TDebitLoaded>&) -> std::pair<bool, QString> {
            answer->Client = std::make_unique<TDBClientDirectDebit>();
            answer->View = answer->Client->GenerateReturnFile(aId);
            if (!answer->View) return {false, QStringLiteral("Ocorreu um erro na gravação!")};
            return {answer->View->Success(), answer->View->ExportError()};
        },
        [this, answer, aDone](bool aSuccess, const QString& aError) {
            if (answer->View) FReturnFile = answer;
            if (aDone) aDone(aSuccess, aError);
        },
        aFailed);
}

void TViewModelDebitCRUD::Delete(TAnswer aDone, TFailed aFailed) {
    // A run the server does not know yet: nothing to cancel, nothing called.
    if (!FDebit || FDebit->Id() == 0) {
        if (aDone) aDone(false, QString());
        return;
    }
    RunStep(
        QStringLiteral("step"),
        [](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            auto r = TDBClientDirectDebit().Cancel(aId);
            // The run is cancelled on the server, not removed, so it can be read again and shown
            // in its new state. The id in the answer is used when it is above 0; otherwise the one
            // that was sent.
            if (r && r->Success()) aReload = LoadDebit(qint32(r->Id() > 0 ? r->Id() : aId));
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::InvoiceIssuance(qint32 aCompanyId, qint32 aDocSctorId, qint32 aDocSettingId, TAnswer aDone, TFailed aFailed) {
    // The quotas to invoice are the ticked, visible rows of the accepted list.
    const QList<qint64> ids = SelectedIds(FAccepted.Shown);
    RunStep(
        QStringLiteral("step"),
        [=](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().InvoiceIssuance(aCompanyId, *DebitIdList(ids, arena), aDocSctorId, aDocSettingId);
            // Read again whatever the answer was, unlike Prepare, so the lists show the server's
            // present state even after a refusal. If the reload itself fails, the exception
            // replaces the answer and the caller gets aFailed.
            aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::SetAuthorizedPerPay(const QString& aRemarks, TAnswer aDone, TFailed aFailed) {
    // The authorisation covers the ticked rows of the accepted list, with one remark for all of
    // them. As in InvoiceIssuance, the run is read again in either case.
    const QList<qint64> ids = SelectedIds(FAccepted.Shown);
    RunStep(
        QStringLiteral("step"),
        [ids, aRemarks](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().SetAuthorizedPerPay(*DebitIdList(ids, arena), aRemarks);
            aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::SetDebitPerpayDone(TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids = SelectedIds(FAccepted.Shown);
    RunStep(
        QStringLiteral("step"),
        [ids](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().SetDebitPerpayDone(*DebitIdList(ids, arena));
            // Reloaded on success and on refusal alike, so quotas the server has marked show their
            // new state.
            aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::CreditNoteIssuance(qint32 aCompanyId, qint32 aDocSctorId, qint32 aDocSettingId, qint32 aAccBanckId, TAnswer aDone,
                                             TFailed aFailed) {
    // Credit notes start from the revoked list, where invoices start from the accepted one. The
    // account travels as a separate id and is not taken from the run.
    const QList<qint64> ids = SelectedIds(FRevoked.Shown);
    RunStep(
        QStringLiteral("step"),
        [=](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().CreditNoteIssuance(aCompanyId, *DebitIdList(ids, arena), aDocSctorId, aDocSettingId, aAccBanckId);
            aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::InsertPenality(const QList<int>& aIdList, TAnswer aDone, TFailed aFailed) {
    // The caller passes the ids and the ticks are not consulted. A debit given twice is sent once,
    // because DebitIdList drops repeats.
    const QList<qint64> ids(aIdList.begin(), aIdList.end());
    RunStep(
        QStringLiteral("step"),
        [ids](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            auto r = TDBClientDirectDebit().BatchInsertPenality(*DebitIdList(ids, arena));
            if (r && r->Success()) aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::PenaltyPrice(std::function<void(bool aFound, double aPrice)> aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("penalty"),
        [] {
            TDBClientOthProd client;
            const TOthProd* p = client.GetByCode(kPenaltyProductCode, false, -9999999);
            // The price is copied out while the client still exists, since the record is reached
            // through it. A missing product and a disabled one give the same answer, not found
            // with price 0, so aDone must look at aFound before using the price.
            return p && p->Enabled() != 0 ? std::pair<bool, double>{true, p->SalePrice()} : std::pair<bool, double>{false, 0.0};
        },
        [aDone](std::pair<bool, double>&& aFound) {
            if (aDone) aDone(aFound.first, aFound.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

QString TViewModelDebitCRUD::PenaltyQuestion(int aDebits, double aPrice, const QString& aCurrency) {
    // Amount and currency are joined once and used in both forms of the question. For 3 debits at
    // 5 the text names 5 for each, the count 3 and a total of 15; for a single debit it leaves
    // count and total out.
    const QString one = QStringLiteral("%1 %2").arg(TFormatSettings::FixedText(aPrice), aCurrency);
    const QString text = aDebits == 1 ? QStringLiteral("Será aplicada uma multa de %1 ao débito selecionado.").arg(one)
                                      : QStringLiteral("Será aplicada uma multa de %1 a cada um dos %2 débitos selecionados (%3 %4 no total).")
                                            .arg(one)
                                            .arg(aDebits)
                                            .arg(TFormatSettings::FixedText(aPrice * aDebits), aCurrency);
    return text + QStringLiteral(" Um débito que já tem multa não volta a ser multado.");
}

namespace {

// The SMS credits a link by SMS needs; nothing is sent when the gateway fails.
std::pair<bool, QString> DebitPayLink(const QList<qint64>& aIds, qint32 aClubId, TCommunicationChannels aChannel, bool aCheck) {
    QString credits;
    // Only SMS needs credits; for another channel the text stays empty and no gateway is asked.
    if (aChannel == TCommunicationChannels::ccSMS) {
        try {
            credits = TSMSClientSystem().GetCredits(TSysVarSettingsVantor::GetInstance().ClubId());
        } catch (const std::exception&) {
            // A gateway error is turned into a normal negative answer, so the user gets this text
            // through aDone and not through aFailed.
            return {false, QStringLiteral("Serviço indisponível")};
        }
    }
    TObjectArena arena;
    const auto ids = DebitIdList(aIds, arena);
    TDBClientMBPay client;
    // Checking and sending take the same arguments and prepare alike, so a check runs under the
    // same conditions as the sending after it.
    auto r = aCheck ? client.CheckPayLinkForDebItm(*ids, aClubId, aChannel, credits) : client.SendPayLinkForDebItm(*ids, aClubId, aChannel, credits);
    return DebitAnswer(r);
}

}  // namespace

void TViewModelDebitCRUD::SendPayLinkForDebItm(const QList<int>& aIdList, qint32 aClubId, TCommunicationChannels aChannel, TAnswer aDone,
                                               TFailed aFailed) {
    const QList<qint64> ids(aIdList.begin(), aIdList.end());
    // Runs on a channel of its own beside the run's steps. The run's id is not used and no reload
    // is made, so the lists, filters and ticks stay as they are.
    RunStep(
        QStringLiteral("paylink"), [=](qint32, std::shared_ptr<TDebitLoaded>&) { return DebitPayLink(ids, aClubId, aChannel, false); }, aDone,
        aFailed);
}

void TViewModelDebitCRUD::CheckPayLinkForDebItm(const QList<int>& aIdList, qint32 aClubId, TCommunicationChannels aChannel, TAnswer aDone,
                                                TFailed aFailed) {
    // The same preparation as for sending, with the flag that picks the check instead.
    const QList<qint64> ids(aIdList.begin(), aIdList.end());
    RunStep(
        QStringLiteral("paylink"), [=](qint32, std::shared_ptr<TDebitLoaded>&) { return DebitPayLink(ids, aClubId, aChannel, true); }, aDone,
        aFailed);
}

void TViewModelDebitCRUD::SetUncollectibleDirectDebit(const QList<int>& aIdList, TAnswer aDone, TFailed aFailed) {
    const QList<qint64> ids(aIdList.begin(), aIdList.end());
    RunStep(
        QStringLiteral("step"),
        [ids](qint32 aId, std::shared_ptr<TDebitLoaded>& aReload) {
            TObjectArena arena;
            // The one step here that goes through the TDBClientCustom client. The run is still
            // read again after success, because its rows may show what the call changed.
            auto r = TDBClientCustom().SetPayMech(*DebitIdList(ids, arena));
            if (r && r->Success()) aReload = LoadDebit(aId);
            return DebitAnswer(r);
        },
        aDone, aFailed);
}

void TViewModelDebitCRUD::SendInvoiceEmail(qint32 aEntityId, qint32 aDocumentId, std::function<void(bool)> aDone, TFailed aFailed) {
    // Does not pass through RunStep: the run is not involved and needs no reload. The answer is
    // reduced to a flag, so a refusal carries no text, and a missing response counts as a refusal.
    Tasks().Run(
        QString(),
        [aEntityId, aDocumentId] {
            auto r = TDBClientEmail().ScheduleInvoiceEmailForMember(aEntityId, aDocumentId);
            return r && r->Success();
        },
        [aDone](bool aSuccess) {
            if (aDone) aDone(aSuccess);
        },
        aFailed);
}

// ---------------------------------------------------------------- files

QString TViewModelDebitCRUD::StillWorkingText() { return QStringLiteral("Estamos a trabalhar no seu pedido.\r\nPor favor aguarde."); }

// Run 12 collected on 5 March gives SEPA12D0503 followed by the four digits of the year. The name
// has no extension.
QString TViewModelDebitCRUD::RequestFileName(qint64 aDebitId, const QDateTime& aRequestedCollection) {
    return QStringLiteral("SEPA%1D%2").arg(aDebitId).arg(aRequestedCollection.toString(QStringLiteral("ddMMyyyy")));
}

QString TViewModelDebitCRUD::ReturnFileName(qint64 aDebitId) { return QStringLiteral("RET_%1.zip").arg(aDebitId); }

// The name inside the archive, which differs from ReturnFileName in its extension: run 12 has the
// entry RET_12.xml in RET_12.zip.
QString TViewModelDebitCRUD::ReturnEntryName(qint64 aDebitId) { return QStringLiteral("RET_%1.xml").arg(aDebitId); }

void TViewModelDebitCRUD::SaveExportRequestFile(const QString& aFileName, TAnswer aDone) {
    // The bytes are taken out on the GUI thread, and the task works on its own copy. A new export
    // that replaces FRequestFile in the meantime does not disturb it.
    const QByteArray zip = FRequestFile && FRequestFile->View ? FRequestFile->View->RequestFileZip() : QByteArray();
    // Nothing exported yet: nothing happens.
    if (zip.isEmpty()) {
        if (aDone) aDone(false, QString());
        return;
    }
    Tasks().Run(
        QStringLiteral("file"),
        [zip, aFileName] {
            std::pair<bool, QString> r;
            // Saves the entry inside the archive, not the archive. The error text is written into
            // r.second by the call. This method has no failure callback, so an exception also
            // reaches aDone, as false with its text.
            r.first = SysZip::SaveEntryToFile(zip, aFileName, r.second);
            return r;
        },
        [aDone](std::pair<bool, QString> r) {
            if (aDone) aDone(r.first, r.second);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

namespace {

std::pair<bool, QString> DebitWriteFile(const QString& aFileName, const QByteArray& aBytes) {
    // QSaveFile writes to a temporary file and puts it in place on commit. When a step fails the
    // object is destroyed uncommitted, and a file already there under this name keeps its content.
    QSaveFile out(aFileName);
    // The order counts: each part is tried only if the one before it succeeded, and a short write
    // is treated as a failure so that a cut-off file is not committed.
    if (!out.open(QIODevice::WriteOnly) || out.write(aBytes) != aBytes.size() || !out.commit())
        return {false, QStringLiteral("Ocorreu um erro na gravação do ficheiro!")};
    return {true, QString()};
}

}  // namespace

void TViewModelDebitCRUD::SaveReturnFile(const QString& aFileName, TAnswer aDone) {
    // Written as it came, as an archive, which fits the .zip name from ReturnFileName; the request
    // file, by contrast, is unpacked when saved.
    const QByteArray zip = FReturnFile && FReturnFile->View ? FReturnFile->View->RequestFileZip() : QByteArray();
    Tasks().Run(
        QStringLiteral("file"), [zip, aFileName] { return DebitWriteFile(aFileName, zip); },
        [aDone](std::pair<bool, QString> r) {
            if (aDone) aDone(r.first, r.second);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

void TViewModelDebitCRUD::SaveImportFileToDisk(const QString& aFileName, qint32 aDebRespId, TAnswer aDone) {
    Tasks().Run(
        QStringLiteral("file"),
        [aFileName, aDebRespId]() -> std::pair<bool, QString> {
            // Fetches the import from the server again, so it works for any entry in the list and
            // not just for the file imported last. The client lives until the bytes are written.
            TDBClientDebResp client;
            const TDebResp* resp = client.Get(aDebRespId, true);
            // An unknown import or one without a stored file answers false with no text, before
            // the target file is touched.
            if (!resp || resp->ResponseFile().isEmpty()) return {false, QString()};
            return DebitWriteFile(aFileName, resp->ResponseFile());
        },
        [aDone](std::pair<bool, QString> r) {
            if (aDone) aDone(r.first, r.second);
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}
