/*
 * Loads a member's recent physical and nutrition assessments on a worker and shows them as one
 * date-sorted grid. The worker creates the clients and lists in one shared bundle; the completion
 * callback gives the model raw pointers into it and then keeps the bundle in FSources. Those
 * pointers are valid only while that bundle lives, which fixes the order of replacement and
 * teardown. Rows of both kinds share a base pointer and are told apart by dynamic_cast.
 */
#include "ViewModel.EarlierAsst.h"

#include "DB.Client.FAsst.h"
#include "DB.Client.NutAsst.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

#include <algorithm>

// Members are destroyed in reverse order of declaration, so the lists go before the clients they
// came from; keep the clients first.
struct TEarlierAsstData {
    std::unique_ptr<TDBClientFAsst> FAsstClient;
    std::unique_ptr<TDBClientNutAsst> NutAsstClient;
    std::unique_ptr<TDBList<TFAsst>> Physical;
    std::unique_ptr<TDBList<TNutAsst>> Nutrition;
};

namespace {

qint64 EarlierAsstId(const TDBObject* aAsst) {
    if (auto* f = dynamic_cast<const TFAsst*>(aAsst)) return f->Id();
    if (auto* n = dynamic_cast<const TNutAsst*>(aAsst)) return n->Id();
    return 0;
}

TDateTime EarlierAsstDate(const TDBObject* aAsst) {
    if (auto* f = dynamic_cast<const TFAsst*>(aAsst)) return f->FitAsstDate();
    if (auto* n = dynamic_cast<const TNutAsst*>(aAsst)) return n->NutAsstDate();
    return {};
}

}  // namespace

TEarlierAsstModel::TEarlierAsstModel(QObject* aParent)
    : TGridModel({TGridField(QStringLiteral("IdLink"), QStringLiteral("Data"), 96, Qt::AlignLeft | Qt::AlignVCenter,
                             TGridFieldKind::Html, true, gftNone, false),
                  TGridField(QStringLiteral("CreatedBy"), QStringLiteral("Inserido por"), 200,
                             Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true, gftNone, false)},
                 aParent) {}

void TEarlierAsstModel::SetSources(const std::vector<TFAsst*>& aPhysical, const std::vector<TNutAsst*>& aNutrition) {
    FRows.clear();
    for (TFAsst* f : aPhysical)
        if (f) FRows.push_back(f);
    for (TNutAsst* n : aNutrition)
        if (n) FRows.push_back(n);
    // The sort is stable and physical rows were added first, so on equal dates they stay ahead. A
    // physical row of 10 March with nutrition rows of 5 and 10 March gives nutrition 5, physical
    // 10, nutrition 10.
    std::stable_sort(FRows.begin(), FRows.end(),
                     [](const TDBObject* a, const TDBObject* b) { return EarlierAsstDate(a) < EarlierAsstDate(b); });
    Reload();
}

TDBObject* TEarlierAsstModel::AsstAt(int aRow) const {
    return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)] : nullptr;
}

QString TEarlierAsstModel::IdLink(qint64 aId, const TDateTime& aDate, const QString& aColor) {
    // The id goes in first, then colour and date in a single call, so a percent sign in the colour
    // is not taken for a placeholder. An assessment of 5 March 2024 reads 05-03-2024.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aId)
        .arg(aColor.toHtmlEscaped(), aDate.Date().toString(QStringLiteral("dd-MM-yyyy")));
}

QString TEarlierAsstModel::CreatedBy(const TDBObject* aAsst) {
    if (auto* f = dynamic_cast<const TFAsst*>(aAsst))
        return QStringLiteral("(P) ") + (f->TrainerId() ? f->TrainerId()->Name() : QString());
    if (auto* n = dynamic_cast<const TNutAsst*>(aAsst))
        return QStringLiteral("(N) ") + (n->NutrioId() ? n->NutrioId()->Name() : QString());
    return {};
}

QVariant TEarlierAsstModel::Value(int aRow, int aField) const {
    const TDBObject* a = AsstAt(aRow);
    if (!a) return {};
    if (aField == 0) {
        const QString color = TSysVarSettingsVantor::GetInstance().GridLinkColor();
        return IdLink(EarlierAsstId(a), EarlierAsstDate(a), color);
    }
    return CreatedBy(a);
}

TViewModelEarlierAsst::TViewModelEarlierAsst(QObject* aParent)
    : TViewModelBase(aParent), FData(new TEarlierAsstModel(this)) {}

// The model is a QObject child and is deleted after FSources is released, so its rows are emptied
// here before their objects disappear.
TViewModelEarlierAsst::~TViewModelEarlierAsst() { FData->SetSources({}, {}); }

void TViewModelEarlierAsst::Load(qint64 aMemberId) {
    const qint32 member = qint32(aMemberId);
    Tasks().Run(
        LoadChannel,
        [member] {
            // Everything is built in a local bundle and the lambda captures just the id, so the
            // worker does not touch the view model or the rows on screen.
            auto d = std::make_shared<TEarlierAsstData>();
            d->FAsstClient = std::make_unique<TDBClientFAsst>();
            d->NutAsstClient = std::make_unique<TDBClientNutAsst>();
            d->Physical = d->FAsstClient->GetLastAssessment(member, LastCount, true);
            d->Nutrition = d->NutAsstClient->GetLastAssessment(member, LastCount, true);
            return d;
        },
        [this](std::shared_ptr<TEarlierAsstData>&& aData) {
            std::vector<TFAsst*> physical;
            std::vector<TNutAsst*> nutrition;
            // A missing list counts as an empty one, so the other kind's rows still appear and
            // Loaded reports success.
            if (aData->Physical)
                for (TFAsst* f : *aData->Physical) physical.push_back(f);
            if (aData->Nutrition)
                for (TNutAsst* n : *aData->Nutrition) nutrition.push_back(n);
            FData->SetSources(physical, nutrition);
            FSources = std::move(aData);  // the old sources go once the model holds the new ones
            emit Loaded(true, QString());
        },
        [this](const QString& aText) { emit Loaded(false, aText); });
}
