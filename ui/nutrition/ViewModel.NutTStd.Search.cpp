/*
 * Searches in a task and hands the result to FRows, whose decorators the grid model reads through
 * a pointer; a new list is therefore followed by Reload and a bulk tick by RowsChanged. The stored
 * nutritionist filter is only kept for the caller: a search uses the id passed to it, not
 * FNutrioId. Ticked rows leave as copies that outlast the list they came from.
 */
#include "ViewModel.NutTStd.Search.h"

#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"

namespace {

// The positions here are the field numbers in the constructor's lambda: 1 is the link, 2 the
// title, 3 the nutritionist. Moving a column means changing the lambda as well.
QList<TGridField> NutTStdSearchFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, false, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 96, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("Title"), QStringLiteral("Recomendação"), 300, left, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("NutrioName2"), QStringLiteral("Nutricionista"), 300, left, TGridFieldKind::Text, true, gftNone, false}};
}

// False when the session has no entity type; a class derived from TNutrio counts too.
bool SignedInAsNutrio() {
    const TClassMeta* type = TSysConnection::GetInstance().EntityType();
    return type && type->InheritsFrom(QStringLiteral("TNutrio"));
}

}  // namespace

// The model takes the address of FRows.Decors, which works because FRows is declared, and so
// constructed, before FModel. The default filter is read from the session once, here.
TViewModelNutTStdSearch::TViewModelNutTStdSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FModel(new NutritionTips::TDecorGridModel<TNutTStdDecor>(
          NutTStdSearchFields(), &FRows.Decors,
          [](const TNutTStdDecor& d, int aField) -> QVariant {
              if (aField == 1) return IdLink(d.Id(), NutritionTips::LinkColor());
              if (aField == 2) return d.Title();
              return d.NutrioName2();
          },
          this)),
      FNutrioId(DefaultNutrioId()),
      FNutrioName(DefaultNutrioName()) {}

TViewModelNutTStdSearch::~TViewModelNutTStdSearch() = default;

qint64 TViewModelNutTStdSearch::DefaultNutrioId() {
    return SignedInAsNutrio() ? TSysConnection::GetInstance().EntityId() : NutritionTips::kAllNutrio;
}

QString TViewModelNutTStdSearch::DefaultNutrioName() {
    return SignedInAsNutrio() ? TSysConnection::GetInstance().Name() : NutritionTips::AllNutrioText();
}

QString TViewModelNutTStdSearch::IdLink(qint64 aId, const QString& aLinkColor) {
    return NutritionTips::IdLink(QStringLiteral("NRC"), aId, aLinkColor);
}

void TViewModelNutTStdSearch::SetNutrio(qint64 aId, const QString& aName) {
    FNutrioId = aId;
    FNutrioName = aName;
}

void TViewModelNutTStdSearch::GetNutTStdByDescription(const QString& aDescription, qint64 aNutrioId, std::function<void(const QString&)> aDone) {
    // List and client travel together because the rows must keep the client for as long as they
    // show its list.
    struct TRead {
        std::shared_ptr<TDBClientNutTStd> Client;
        std::shared_ptr<TDBList<TNutTStd>> List;
    };
    // Success and failure share this path. A failure passes a null list, so the old rows do not
    // remain beside the error; aDone runs last, when the counts already match the new rows, and
    // gets an empty text on success.
    auto show = [this, aDone](std::shared_ptr<TDBList<TNutTStd>> aList, std::shared_ptr<void> aOwner, const QString& aError) {
        FRows.Show(std::move(aList), std::move(aOwner));
        FModel->Reload();
        if (aDone) aDone(aError);
    };
    // Narrowed out here so that the task captures plain values and never touches the view model.
    const qint32 nutrio = qint32(aNutrioId);
    Tasks().Run(
        QStringLiteral("load"),
        [aDescription, nutrio] {
            TRead r;
            r.Client = std::make_shared<TDBClientNutTStd>();
            r.List = std::shared_ptr<TDBList<TNutTStd>>(r.Client->GetByDescription(aDescription, nutrio).release());
            return r;
        },
        [show](TRead&& aRead) { show(std::move(aRead.List), std::move(aRead.Client), QString()); },
        [show](const QString& aText) { show(nullptr, nullptr, aText); });
}

QString TViewModelNutTStdSearch::GetNutTStdCount() const { return QStringLiteral("%1 Recomendações").arg(FRows.Count()); }

// Copies three fields only; the nutritionist is not carried over. GarbageCollector() takes
// ownership, so the caller must not delete the result.
TNutTStd* TViewModelNutTStdSearch::CopyOf(const TNutTStd* aSource) {
    auto copy = std::make_unique<TNutTStd>();
    copy->SetId(aSource->Id());
    copy->SetTitle(aSource->Title());
    copy->SetDescription(aSource->Description());
    return GarbageCollector().Add(std::move(copy));
}

TNutTStd* TViewModelNutTStdSearch::GetSelectedNutTStd() {
    // A negative row means that nothing is ticked.
    const int row = FRows.FirstSelected();
    return row < 0 ? nullptr : CopyOf(FRows.At(row));
}

QList<TDBObject*> TViewModelNutTStdSearch::GetSelectedNutTStdList() {
    QList<TDBObject*> list;
    // Decorator and record share the row index: with rows 0 and 2 ticked out of three, the list
    // holds copies of records 0 and 2. Each call makes new copies.
    for (int row = 0; row < FRows.Count(); ++row)
        if (FRows.Decors[size_t(row)]->IsSelected()) list << CopyOf(FRows.At(row));
    return list;
}

void TViewModelNutTStdSearch::MarkAllRows(bool aIsSelect) {
    FRows.MarkAll(aIsSelect);
    // An empty list would give the range 0 to -1, so it is skipped; five rows give 0 to 4.
    if (FRows.Count() > 0) FModel->RowsChanged(0, FRows.Count() - 1);
}
