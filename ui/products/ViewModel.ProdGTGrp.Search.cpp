/*
 * Feeds two grids, families and sub-families, whose models read straight from vectors of wrappers
 * kept here. Loads run on a worker and hand back the list together with the client that read it;
 * the wrappers are then rebuilt and the model reloaded. Families are filtered by the server query,
 * while sub-families are kept whole so that FilterProdGrp can narrow them again without another
 * read. Ticks live in the wrappers, so counts and marking cover just the rows shown, and a reload
 * or a new filter starts with fresh wrappers.
 */
#include "ViewModel.ProdGTGrp.Search.h"

#include "DB.Client.ProdGT.h"
#include "DB.Client.ProdGrp.h"
#include "DB.Schema.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The order matters: the constructor's value callback picks each value by position in this list,
// so a column moved or inserted here must be moved there as well.
QList<TGridField> ProdGTFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 90, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("Description"), QStringLiteral("Designação"), 200, left},
            {QStringLiteral("Id"), QStringLiteral("Id"), 60, left, TGridFieldKind::Integer, false}};
}

// Has the family column at position 3, which pushes Id to 4; the switch in the constructor follows
// these positions.
QList<TGridField> ProdGrpFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 90, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("Description"), QStringLiteral("Designação"), 200, left},
            {QStringLiteral("ProdGTDescription"), QStringLiteral("Família"), 200, left},
            {QStringLiteral("Id"), QStringLiteral("Id"), 60, left, TGridFieldKind::Integer, false}};
}

QString ProdGTGrpLinkColor() { return TSysVarSettingsVantor::GetInstance().GridLinkColor(); }

}  // namespace

// Each model keeps the address of its wrapper vector, so the vectors are refilled in place and
// never replaced by other objects. After any change to one, its model needs Reload before it is
// read again.
TViewModelProdGTGrpSearch::TViewModelProdGTGrpSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FProdGTModel(new DecorRows::TDecorGridModel<TProdGTDecor>(
          ProdGTFields(), &FProdGT.Decors,
          [](const TProdGTDecor& d, int aField) -> QVariant {
              if (aField == 1) return IdLink(d.Id(), ProdGTGrpLinkColor(), QStringLiteral("FAM"));
              if (aField == 2) return d.Description();
              return d.Id();
          },
          this)),
      FProdGrpModel(new DecorRows::TDecorGridModel<TProdGrpDecor>(
          ProdGrpFields(), &FProdGrpDecors,
          [](const TProdGrpDecor& d, int aField) -> QVariant {
              switch (aField) {
              case 1: return IdLink(d.Id(), ProdGTGrpLinkColor(), QStringLiteral("SFA"));
              case 2: return d.Description();
              case 3: return d.ProdGTDescription();
              default: return d.Id();
              }
          },
          this)) {}

TViewModelProdGTGrpSearch::~TViewModelProdGTGrpSearch() {
    // Wrappers go first, while the records they point at are still held by the lists and their
    // clients.
    FProdGrpDecors.clear();
    FProdGT.Decors.clear();
}

QString TViewModelProdGTGrpSearch::IdLink(qint64 aId, const QString& aLinkColor, const QString& aPrefix) {
    // All four values go in through one arg call, so a percent sign inside the colour or prefix is
    // not taken for a placeholder. Id 12 with prefix FAM links to "12" and shows FAM12.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), aPrefix.toHtmlEscaped(), QString::number(aId));
}

bool TViewModelProdGTGrpSearch::HoldsFilter(const QString& aDescription, const QString& aFilter) {
    if (aFilter.isEmpty()) return true;
    // Both sides are folded the same way, so "agu" finds "Águas"; the match may be anywhere in the
    // text.
    return TSysMisc::RemoveAccent(aDescription).toLower().contains(TSysMisc::RemoveAccent(aFilter).toLower());
}

QString TViewModelProdGTGrpSearch::SelectionText(int aSelected) {
    // Any count other than one shows as 0, in line with the button being unusable: 1 gives "(1)
    // Selecionadas", 3 gives "(0) Selecionadas".
    return QStringLiteral("(%1) Selecionadas").arg(SelectionEnabled(aSelected) ? aSelected : 0);
}

int TViewModelProdGTGrpSearch::RowAfterDelete(int aDeleted, int aRemaining) {
    if (aRemaining <= 0) return -1;
    // With 5 rows left, deleting row 3 gives row 2 and deleting row 0 stays at 0. The upper bound
    // covers a list that shrank more: row 7 deleted with 3 left gives 2.
    return qBound(0, aDeleted - 1, aRemaining - 1);
}

void TViewModelProdGTGrpSearch::GetProdGTByDescription(const QString& aFilter, std::function<void(const QString&)> aDone) {
    // The client travels with the list so that the records it owns stay alive after the worker
    // ends.
    struct TRead {
        std::shared_ptr<TDBClientProdGT> Client;
        std::shared_ptr<TDBList<TProdGT>> List;
    };
    Tasks().Run(
        QStringLiteral("loadProdGT"),
        [aFilter] {
            TRead r;
            r.Client = std::make_shared<TDBClientProdGT>();
            r.List = r.Client->GetByDescription(aFilter);
            return r;
        },
        [this, aDone](TRead&& aRead) {
            FProdGT.Show(std::move(aRead.List), std::move(aRead.Client));
            FProdGTModel->Reload();
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aError) {
            // A failed read empties the grid, so rows of an earlier filter are not left under the
            // new one.
            FProdGT.Show(nullptr, nullptr);
            FProdGTModel->Reload();
            if (aDone) aDone(aError);
        });
}

void TViewModelProdGTGrpSearch::GetProdGrpByDescription(const QString& aFilter, std::function<void(const QString&)> aDone) {
    struct TRead {
        std::shared_ptr<TDBClientProdGrp> Client;
        std::shared_ptr<TDBList<TProdGrp>> List;
    };
    Tasks().Run(
        QStringLiteral("loadProdGrp"),
        [] {
            TRead r;
            r.Client = std::make_shared<TDBClientProdGrp>();
            r.List = r.Client->GetAll(true);
            return r;
        },
        [this, aFilter, aDone](TRead&& aRead) {
            // The old wrappers point into the old list, so they are cleared before the list and
            // its client are let go.
            FProdGrpDecors.clear();
            FProdGrpAll = std::move(aRead.List);
            FProdGrpOwner = std::move(aRead.Client);
            FilterProdGrp(aFilter);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aError) {
            FProdGrpDecors.clear();
            FProdGrpAll.reset();
            FProdGrpOwner.reset();
            FProdGrpModel->Reload();
            if (aDone) aDone(aError);
        });
}

void TViewModelProdGTGrpSearch::FilterProdGrp(const QString& aFilter) {
    // Starts again from the full list, so a shorter filter brings rows back; with nothing read the
    // grid is just emptied.
    FProdGrpDecors.clear();
    if (FProdGrpAll)
        for (TProdGrp* g : *FProdGrpAll)
            if (HoldsFilter(g->Description(), aFilter)) FProdGrpDecors.push_back(std::make_unique<TProdGrpDecor>(g, nullptr));
    FProdGrpModel->Reload();
}

QString TViewModelProdGTGrpSearch::GetProdGTCount() const { return QStringLiteral("%1 Famílias").arg(FProdGT.Count()); }

QString TViewModelProdGTGrpSearch::GetProdGrpCount() const { return QStringLiteral("%1 Subfamílias").arg(ProdGrpCount()); }

TProdGrp* TViewModelProdGTGrpSearch::ProdGrpAt(int aRow) const {
    return aRow >= 0 && aRow < ProdGrpCount() ? FProdGrpDecors[size_t(aRow)]->ProdGrp() : nullptr;
}

int TViewModelProdGTGrpSearch::GetCountProdGrpSelected() const {
    int n = 0;
    for (const auto& d : FProdGrpDecors) n += d->IsSelected() ? 1 : 0;
    return n;
}

int TViewModelProdGTGrpSearch::FirstSelected(TTab aTab) const {
    if (aTab == tiProdGT) return FProdGT.FirstSelected();
    for (size_t i = 0; i < FProdGrpDecors.size(); ++i)
        if (FProdGrpDecors[i]->IsSelected()) return int(i);
    return -1;
}

void TViewModelProdGTGrpSearch::MarkAll(TTab aTab, bool aMark) {
    if (aTab == tiProdGT) {
        FProdGT.MarkAll(aMark);
        FProdGTModel->RowsChanged(0, FProdGT.Count() - 1);
    } else {
        for (auto& d : FProdGrpDecors) d->SetIsSelected(aMark);
        FProdGrpModel->RowsChanged(0, ProdGrpCount() - 1);
    }
}

TProdGT* TViewModelProdGTGrpSearch::GetNewProdGT() {
    // Each call destroys the record handed out before, so an earlier pointer must not be used
    // after it. The view model keeps ownership.
    FNewProdGT = std::make_unique<TProdGT>();
    return FNewProdGT.get();
}

TProdGrp* TViewModelProdGTGrpSearch::GetNewProdGrp() {
    FNewProdGrp = std::make_unique<TProdGrp>();
    return FNewProdGrp.get();
}

void TViewModelProdGTGrpSearch::Delete(TTab aTab, int aRow, std::function<void(bool, const QString&, bool)> aDone) {
    struct TOutcome {
        bool Ok = false;
        QString Message;
    };
    // The worker gets a copy of the record: only its key matters.
    qint64 id = 0;
    if (aTab == tiProdGT) {
        if (TProdGT* g = ProdGTAt(aRow)) id = g->Id();
    } else if (TProdGrp* g = ProdGrpAt(aRow)) {
        id = g->Id();
    }
    // A row out of range or a record not yet stored leaves the id at 0; no job is started and
    // aDone is not called.
    if (id == 0) return;
    Tasks().Run(
        QStringLiteral("delete"),
        [aTab, id] {
            TOutcome o;
            std::unique_ptr<TSysResponseTest> r;
            if (aTab == tiProdGT) {
                TProdGT g;
                g.SetId(id);
                r = TDBClientProdGT().Delete(&g);
            } else {
                TProdGrp g;
                g.SetId(id);
                r = TDBClientProdGrp().Delete(&g);
            }
            // No response counts as a refusal with an empty message. Refusals end with aError
            // false, while a job that failed outright ends with aError true.
            o.Ok = r && r->Success();
            o.Message = r ? r->MessageX() : QString();
            return o;
        },
        [aDone](TOutcome&& aOutcome) {
            if (aDone) aDone(aOutcome.Ok, aOutcome.Ok ? Deleted : aOutcome.Message, false);
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError, true);
        });
}
