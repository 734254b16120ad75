/*
 * Loads the list of supplier documents for the chosen filters and presents it as grid rows with
 * links, a cancelled mark and signed totals. The filter setters only store a value and emit a
 * signal; nothing is read until SearchDocumen copies the filters and runs the query in a job. Its
 * result is a holder owning the client and the list, plus a flat list of raw pointers into that
 * list. The grid model reads those same pointers through a reference, so each swap of the rows is
 * followed by a Reload, and only then is the old holder let go.
 */
#include "ViewModel.SupplieDoc.Search.h"

#include "DB.Client.Documen.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.Model.h"
#include "Sys.Math.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <QThreadPool>

namespace {

// The order must match the order of the TGridField entries in the TRowsModel constructor, since
// Value gets the column's position and compares it with these. A column inserted in one place only
// would shift the data under the wrong captions.
enum TSupplieDocField { sdfLink, sdfStatus, sdfType, sdfReference, sdfClub, sdfSupplier, sdfDate, sdfPayLimit, sdfNet, sdfGross };

QString SupplieDocText(const TNullable<QString>& aValue) { return aValue.ValueOrDefault(); }

// Joins caption and currency code: "Total S/ IVA " with the code EUR gives "Total S/ IVA (EUR)".
// The space before the bracket comes from the caption.
QString SupplieDocTotalLabel(const char* aCaption) {
    return QString::fromUtf8(aCaption) + QStringLiteral("(%1)").arg(TSysVarSettingsVantor::GetInstance().CurrencyCode());
}

}  // namespace

// Owns what FRows points into. Members are destroyed in reverse order, so the list goes before the
// client that produced it.
struct TViewModelSupplieDocSearch::THolder {
    std::unique_ptr<TDBClientDocumen> Client;
    std::unique_ptr<TDBList<TDocumen>> List;
};

class TViewModelSupplieDocSearch::TRowsModel : public TGridModel {
public:
    TRowsModel(const QList<TDocumen*>& aRows, const QString& aNet, const QString& aGross, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("DocumentNoLink"), QString::fromUtf8("Nº Documento"), 120, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("StatusIdDesc"), QStringLiteral(" "), 28, Qt::AlignCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("DocSettId.Name"), QStringLiteral("Documento"), 151),
                      TGridField(QStringLiteral("ExternalDoc"), QString::fromUtf8("Referência"), 100),
                      TGridField(QStringLiteral("ClubId.Name"), QStringLiteral("Clube"), 160),
                      TGridField(QStringLiteral("EntityName"), QStringLiteral("Fornecedor"), 178),
                      TGridField(QStringLiteral("DocumentDate"), QStringLiteral("Data Doc."), 100, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Date),
                      TGridField(QStringLiteral("PayLimit"), QStringLiteral("Data Venc."), 100, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Date),
                      TGridField(QStringLiteral("NetTotalCalc"), aNet, 110, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number),
                      TGridField(QStringLiteral("GrossTotalCalc"), aGross, 110, Qt::AlignRight | Qt::AlignVCenter,
                                 TGridFieldKind::Number)},
                     aParent),
          FRows(aRows) {}
    int RowCount() const override { return int(FRows.size()); }
    // Expects a row from 0 to RowCount() - 1, as at() does no recovery. An unknown column yields
    // an invalid QVariant.
    QVariant Value(int aRow, int aField) const override {
        const TDocumen* d = FRows.at(aRow);
        // A zero date becomes an empty QVariant, so the grid gets no value instead of a
        // meaningless date.
        auto date = [](TDateTime aValue) { return aValue.IsZero() ? QVariant() : QVariant(aValue.ToQDateTime()); };
        switch (aField) {
        case sdfLink: return DocumentNoLink(*d, TSysVarSettingsVantor::GetInstance().GridLinkColor());
        case sdfStatus: {
            const QString a = StatusIdDesc(*d);
            // The font tag is added only when there is a mark, so the cell of a document that
            // isn't cancelled stays truly empty.
            return a.isEmpty() ? QString() : QStringLiteral("<font color=\"#C70039\">%1</font>").arg(a);
        }
        // The type may be null, as may the club below; either one then shows as empty text.
        case sdfType: return d->DocSettId() ? d->DocSettId()->Name() : QString();
        case sdfReference: return SupplieDocText(d->ExternalDoc());
        case sdfClub: return d->ClubId() ? d->ClubId()->Name() : QString();
        case sdfSupplier: return SupplieDocText(d->EntityName());
        case sdfDate: return date(d->DocumentDate());
        case sdfPayLimit: return date(d->PayLimit());
        case sdfNet: return NetTotalCalc(*d);
        case sdfGross: return GrossTotalCalc(*d);
        }
        return {};
    }

private:
    // A reference to the view model's own list, not a copy: replaced rows are seen at once, but
    // the grid must be told through Reload.
    const QList<TDocumen*>& FRows;
};

namespace {

// A year's list can hold 50,000 documents: a list let go is freed on a worker.
void SupplieDocRelease(std::shared_ptr<TViewModelSupplieDocSearch::THolder>&& aHolder);

}  // namespace

TViewModelSupplieDocSearch::TViewModelSupplieDocSearch(QObject* aParent)
    : TViewModelBase(aParent), FNetLabel(SupplieDocTotalLabel("Total S/ IVA ")), FGrossLabel(SupplieDocTotalLabel("Total C/ IVA ")) {
    // The two labels are initialised before this point and handed over as column captions, so the
    // currency code is the one in force at construction.
    FModel = new TRowsModel(FRows, FNetLabel, FGrossLabel, this);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // Written straight into the array, so the starting club raises no FiltersChanged.
    FFilters[int(TFilter::Club)] = {settings.ClubId(), settings.ClubName()};
}

// The row pointers are dropped before their owner leaves. The worker's closure holds only the
// holder and nothing of this object, so it can run after the view model is gone.
TViewModelSupplieDocSearch::~TViewModelSupplieDocSearch() {
    FRows.clear();
    if (FHolder) TTaskRunner::Pool().start([held = std::move(FHolder)]() mutable { held.reset(); });
}

// NewDocument stores this id in the new document's type. A value outside the enum falls through to
// NoId.
qint32 TViewModelSupplieDocSearch::TypeIdOf(TNewKind aKind) {
    switch (aKind) {
    case TNewKind::Purchase: return -20;
    case TNewKind::CreditNote: return -21;
    case TNewKind::StockIn: return -23;
    case TNewKind::StockOut: return -24;
    }
    return NoId;
}

QString TViewModelSupplieDocSearch::MenuTextOf(TNewKind aKind) {
    switch (aKind) {
    case TNewKind::Purchase: return QStringLiteral("Compra");
    case TNewKind::CreditNote: return QString::fromUtf8("Nota de crédito");
    case TNewKind::StockIn: return QStringLiteral("Entrada de stock");
    case TNewKind::StockOut: return QString::fromUtf8("Saída de stock");
    }
    return QString();
}

// The flag carries the sign: with a flag of -1, a net total of 250 is shown as -250.
double TViewModelSupplieDocSearch::NetTotalCalc(const TDocumen& aDoc) { return aDoc.MultiplierFlag() * aDoc.NetTotal(); }

double TViewModelSupplieDocSearch::GrossTotalCalc(const TDocumen& aDoc) { return aDoc.MultiplierFlag() * aDoc.GrossTotal(); }

QString TViewModelSupplieDocSearch::StatusIdDesc(const TDocumen& aDoc) {
    return aDoc.StatusId() == int(TDocumentStatus::dsCanceled) ? QStringLiteral("A") : QString();
}

// The link target is DocumentNr while the visible text is DocumentNo. Colour and text go in
// through a single two-argument arg(), so a "%2" or "%3" inside the colour isn't taken for a
// placeholder; both are escaped because the cell is rendered as HTML.
QString TViewModelSupplieDocSearch::DocumentNoLink(const TDocumen& aDoc, const QString& aLinkColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aDoc.DocumentNr())
        .arg(aLinkColor.toHtmlEscaped(), aDoc.DocumentNo().toHtmlEscaped());
}

QString TViewModelSupplieDocSearch::CountText(int aCount) { return QStringLiteral("%1 Documentos").arg(aCount); }

const TViewModelSupplieDocSearch::TFilterValue& TViewModelSupplieDocSearch::Filter(TFilter aFilter) const { return FFilters[int(aFilter)]; }

void TViewModelSupplieDocSearch::SetFilter(TFilter aFilter, qint32 aId, const QString& aText) {
    FFilters[int(aFilter)] = {aId, aId == All ? QStringLiteral("Todos") : aText};
    emit FiltersChanged();
}

// A null club leaves the filter as it was; going back to all clubs takes SetFilter with All. The
// other setters below follow the same rule.
void TViewModelSupplieDocSearch::SetClub(const TClub* aClub) {
    if (aClub) SetFilter(TFilter::Club, qint32(aClub->Id()), aClub->Name());
}

void TViewModelSupplieDocSearch::SetDocSct(const TDocSct* aDocSct) {
    if (aDocSct) SetFilter(TFilter::DocSct, qint32(aDocSct->Id()), aDocSct->Description());
}

void TViewModelSupplieDocSearch::SetInvSeSu(const TInvSeSu* aInvSeSu) {
    if (aInvSeSu) SetFilter(TFilter::InvSeSu, qint32(aInvSeSu->Id()), aInvSeSu->Name());
}

void TViewModelSupplieDocSearch::SetEntity(const TSupplieView* aSupplie) {
    if (aSupplie) SetFilter(TFilter::Supplier, qint32(aSupplie->Id()), aSupplie->Name());
}

void TViewModelSupplieDocSearch::SetUser(const TUserX* aUserX) {
    if (aUserX) SetFilter(TFilter::User, qint32(aUserX->Id()), aUserX->UserName());
}

TGridModel* TViewModelSupplieDocSearch::Rows() const { return FModel; }

// The pointer is borrowed from the current holder and stays good only until the next search
// finishes or fails; a row out of range gives nullptr.
TDocumen* TViewModelSupplieDocSearch::DocumenAt(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }

// Builds a stub with id 0 and just a type, without asking the server. The collector takes
// ownership of both objects, so the caller must not delete the result.
TInvoice* TViewModelSupplieDocSearch::NewDocument(TNewKind aKind, const QString& aDocSettName) {
    auto* type = GarbageCollector().Add(std::make_unique<TDocSett>());
    type->SetId(TypeIdOf(aKind));
    type->SetName(aDocSettName);
    auto* stub = GarbageCollector().Add(std::make_unique<TInvoice>());
    stub->SetId(0);
    stub->SetDocSettId(type);
    return stub;
}

void TViewModelSupplieDocSearch::SearchDocumen(TDateTime aBeginDate, TDateTime aEndDate, bool aPaySett, TDone aDone) {
    struct TLoad {
        std::shared_ptr<THolder> Holder;
        QList<TDocumen*> Rows;
    };
    // The filters are copied here, before the job starts, so a filter changed while the query runs
    // can't mix into it. FSent keeps the values of the latest request.
    TSent s;
    s.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    s.ClubId = GetClubId();
    s.DocSettId = GetDocSetId();
    s.DocSctId = GetDocSctId();
    s.SupplierId = GetEntityId();
    s.UserXId = GetUserXId();
    s.Begin = aBeginDate;
    s.End = aEndDate;
    s.PaySett = aPaySett;
    FSent = s;
    Tasks().Run(
        QStringLiteral("list"),
        [s] {
            TLoad r;
            r.Holder = std::make_shared<THolder>();
            r.Holder->Client = std::make_unique<TDBClientDocumen>();
            r.Holder->List = r.Holder->Client->GetSuplieSearchList(s.CompanyId, s.ClubId, s.DocSettId, s.DocSctId, s.Begin, s.End,
                                                                   s.SupplierId, QString(), s.UserXId, s.PaySett);
            // No list counts as an empty result, not as a failure.
            if (r.Holder->List)
                for (TDocumen* d : *r.Holder->List) r.Rows << d;
            return r;
        },
        [this, aDone](TLoad&& r) {
            // The order matters: new rows first, then Reload, then the old holder. Releasing it
            // earlier would leave the grid reading freed documents.
            FRows = std::move(r.Rows);
            FModel->Reload();
            SupplieDocRelease(std::exchange(FHolder, std::move(r.Holder)));
            if (aDone) aDone(true, QString());
        },
        [this, aDone](const QString& aError) {
            // A failed search empties the grid instead of leaving the earlier result under the new
            // filters.
            FRows.clear();
            FModel->Reload();
            SupplieDocRelease(std::move(FHolder));
            if (aDone) aDone(false, aError);
        });
}

namespace {

void SupplieDocRelease(std::shared_ptr<TViewModelSupplieDocSearch::THolder>&& aHolder) {
    if (!aHolder) return;
    // The reset runs inside the job, so this thread doesn't pay for freeing the list; the lambda
    // is mutable because reset changes its captured pointer.
    TTaskRunner::Pool().start([held = std::move(aHolder)]() mutable { held.reset(); });
}

}  // namespace
