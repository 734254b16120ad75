/*
 * Serves three searchable lists, plans, recommendations and meal types, behind one set of methods
 * that take the tab as an argument. Each tab has its own rows, grid model and load channel; a
 * search fills the rows, reloads the model and then calls back. Deletion sends a copy of the
 * record and leaves the lists as they are, so the caller has to search again to see the row go.
 * The nutritionist filter is shared by plans and recommendations and plays no part for meal types.
 */
#include "ViewModel.NutritionModel.Search.h"

#include "DB.Client.NutMTyp.h"
#include "DB.Client.NutPStd.h"
#include "DB.Client.NutTStd.h"
#include "DB.Schema.h"
#include "Record.Copy.h"
#include "Sys.Response.Test.h"
#include "ViewModel.NutTStd.Search.h"

namespace {

// The constructor's lambdas rely on this order: field 1 is the link and field 2 the name. With a
// nutritionist there are four columns and the name comes from Title; without one there are three
// and it comes from Description.
QList<TGridField> NutritionModelFields(bool aWithNutrio) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QList<TGridField> f = {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
                           {QStringLiteral("IdLink"), QStringLiteral("ID"), 78, left, TGridFieldKind::Html, true, gftNone, false}};
    if (aWithNutrio) {
        f << TGridField{QStringLiteral("Title"), QStringLiteral("Nome"), 300, left, TGridFieldKind::Text, true, gftNone, false}
          << TGridField{QStringLiteral("NutrioName2"), QStringLiteral("Nutricionista"), 300, left, TGridFieldKind::Text, true, gftNone, false};
    } else {
        f << TGridField{QStringLiteral("Description"), QStringLiteral("Nome"), 300, left, TGridFieldKind::Text, true, gftNone, false};
    }
    return f;
}

// One search on the "load" channel of its tab: the list and the client that owns it.
template <typename TRecord, typename TClient, typename TRowsT>
void NutritionModelLoad(TTaskRunner& aTasks, const QString& aChannel, std::function<std::unique_ptr<TDBList<TRecord>>(TClient&)> aRead,
                        TRowsT* aRows, TGridModel* aModel, std::function<void(const QString&)> aDone) {
    // Carries the list out of the task together with its client, since the rows need both for as
    // long as the list is shown.
    struct TRead {
        std::shared_ptr<TClient> Client;
        std::shared_ptr<TDBList<TRecord>> List;
    };
    // Rows and model are captured as raw pointers; the callers pass members of the view model
    // whose own Tasks() runs the job.
    auto show = [aRows, aModel, aDone](std::shared_ptr<TDBList<TRecord>> aList, std::shared_ptr<void> aOwner, const QString& aError) {
        // The rows must be replaced before the model reloads, because the model reads their
        // decorators. The callback comes after both, so a count taken in it belongs to the new
        // list.
        aRows->Show(std::move(aList), std::move(aOwner));
        aModel->Reload();
        if (aDone) aDone(aError);
    };
    // An error goes through the same show with a null list: the tab is emptied and the callback
    // gets the text.
    aTasks.Run(
        aChannel,
        [aRead] {
            TRead r;
            // Made inside the task, so each search works with a client of its own.
            r.Client = std::make_shared<TClient>();
            r.List = std::shared_ptr<TDBList<TRecord>>(aRead(*r.Client).release());
            return r;
        },
        [show](TRead&& aRead) { show(std::move(aRead.List), std::move(aRead.Client), QString()); },
        [show](const QString& aText) { show(nullptr, nullptr, aText); });
}

// There are two ways to end: aDone reports the answer to the request, which may itself be a
// refusal, and aFailed reports that the task broke off with an error. Neither path touches the
// rows.
template <typename TRecord, typename TClient>
void NutritionModelDelete(TTaskRunner& aTasks, const TRecord* aRecord, std::function<void(bool, const QString&)> aDone,
                          std::function<void(const QString&)> aFailed) {
    // Plain values taken from the response, so that client and response can both end inside the
    // task.
    struct TGone {
        bool Success = false;
        QString Message;
    };
    // The request uses this copy, so the listed record may vanish in a new search while the
    // deletion is still running. The shared pointer keeps the copy alive as long as the task's
    // lambda.
    auto sent = std::make_shared<TRecordCopy<TRecord>>(CopyRecord(aRecord));
    aTasks.Run(
        QStringLiteral("delete"),
        [sent] {
            TGone g;
            TClient client;
            const auto response = client.Delete(sent->Record);
            // No response counts as unsuccessful with an empty message, and still arrives through
            // aDone, not aFailed.
            g.Success = response && response->Success();
            g.Message = response ? response->MessageX() : QString();
            return g;
        },
        [aDone](TGone&& aGone) {
            if (aDone) aDone(aGone.Success, aGone.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

}  // namespace

// Each model gets a pointer to the decorators of its own rows and a lambda that turns a field
// number into a cell value. The starting filter is the one the recommendation picker uses, so both
// open alike for the same user.
TViewModelNutritionModelSearch::TViewModelNutritionModelSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FPlanModel(new NutritionTips::TDecorGridModel<TNutPStdDecor>(
          NutritionModelFields(true), &FPlans.Decors,
          [](const TNutPStdDecor& d, int aField) -> QVariant {
              if (aField == 1) return PlanLink(d.Id(), NutritionTips::LinkColor());
              // Any field other than 1 and 2 falls through to the nutritionist, which is column 3.
              return aField == 2 ? d.Title() : d.NutrioName2();
          },
          this)),
      FRecommendationModel(new NutritionTips::TDecorGridModel<TNutTStdDecor>(
          NutritionModelFields(true), &FRecommendations.Decors,
          [](const TNutTStdDecor& d, int aField) -> QVariant {
              if (aField == 1) return RecommendationLink(d.Id(), NutritionTips::LinkColor());
              return aField == 2 ? d.Title() : d.NutrioName2();
          },
          this)),
      FMealTypeModel(new NutritionTips::TDecorGridModel<TNutMTypDecor>(
          NutritionModelFields(false), &FMealTypes.Decors,
          [](const TNutMTypDecor& d, int aField) -> QVariant {
              // The column headed "ID" shows the meal's time here; the id is only in the link's
              // target.
              if (aField == 1) return MealTypeLink(d.Id(), d.MealTime(), NutritionTips::LinkColor());
              return d.Description();
          },
          this)),
      FNutrioId(TViewModelNutTStdSearch::DefaultNutrioId()),
      FNutrioName(TViewModelNutTStdSearch::DefaultNutrioName()) {}

TViewModelNutritionModelSearch::~TViewModelNutritionModelSearch() = default;

// The last tab leaves the switch by break and is answered by the final return, so that every path
// returns a value. The other lookups by tab are built the same way, and a new tab would silently
// get the meal types unless it has its own case.
TGridModel* TViewModelNutritionModelSearch::Model(TNutritionModelTab aTab) const {
    switch (aTab) {
    case TNutritionModelTab::Plans: return FPlanModel;
    case TNutritionModelTab::Recommendations: return FRecommendationModel;
    case TNutritionModelTab::MealTypes: break;
    }
    return FMealTypeModel;
}

void TViewModelNutritionModelSearch::GetByDescription(TNutritionModelTab aTab, const QString& aDescription, TLoaded aDone) {
    // Read once at the call: changing the filter while a search runs affects only the next one.
    const qint32 nutrio = qint32(FNutrioId);
    switch (aTab) {
    case TNutritionModelTab::Plans:
        // The channel name differs by tab, which keeps a search on one tab apart from those on the
        // others.
        NutritionModelLoad<TNutPStd, TDBClientNutPStd>(
            Tasks(), QStringLiteral("load-plans"), [aDescription, nutrio](TDBClientNutPStd& c) { return c.GetByDescription(aDescription, nutrio); },
            &FPlans, FPlanModel, std::move(aDone));
        return;
    case TNutritionModelTab::Recommendations:
        NutritionModelLoad<TNutTStd, TDBClientNutTStd>(
            Tasks(), QStringLiteral("load-recommendations"),
            [aDescription, nutrio](TDBClientNutTStd& c) { return c.GetByDescription(aDescription, nutrio); }, &FRecommendations,
            FRecommendationModel, std::move(aDone));
        return;
    case TNutritionModelTab::MealTypes:
        // The nutritionist is not passed on, so changing the filter makes no difference to this
        // list.
        NutritionModelLoad<TNutMTyp, TDBClientNutMTyp>(
            Tasks(), QStringLiteral("load-mealtypes"), [aDescription](TDBClientNutMTyp& c) { return c.GetByDescription(aDescription); },
            &FMealTypes, FMealTypeModel, std::move(aDone));
        return;
    }
}

int TViewModelNutritionModelSearch::Count(TNutritionModelTab aTab) const {
    switch (aTab) {
    case TNutritionModelTab::Plans: return FPlans.Count();
    case TNutritionModelTab::Recommendations: return FRecommendations.Count();
    case TNutritionModelTab::MealTypes: break;
    }
    return FMealTypes.Count();
}

// Counts the listed rows, ticked or not; GetCountSelected gives the ticked ones.
QString TViewModelNutritionModelSearch::GetCount(TNutritionModelTab aTab) const { return CountText(aTab, Count(aTab)); }

int TViewModelNutritionModelSearch::GetCountSelected(TNutritionModelTab aTab) const {
    switch (aTab) {
    case TNutritionModelTab::Plans: return FPlans.CountSelected();
    case TNutritionModelTab::Recommendations: return FRecommendations.CountSelected();
    case TNutritionModelTab::MealTypes: break;
    }
    return FMealTypes.CountSelected();
}

int TViewModelNutritionModelSearch::FirstSelectedRow(TNutritionModelTab aTab) const {
    switch (aTab) {
    case TNutritionModelTab::Plans: return FPlans.FirstSelected();
    case TNutritionModelTab::Recommendations: return FRecommendations.FirstSelected();
    case TNutritionModelTab::MealTypes: break;
    }
    return FMealTypes.FirstSelected();
}

// Marks only the rows of the given tab; ticks on the other two stay as they are.
void TViewModelNutritionModelSearch::MarkAllRows(TNutritionModelTab aTab, bool aMark) {
    switch (aTab) {
    case TNutritionModelTab::Plans: FPlans.MarkAll(aMark); break;
    case TNutritionModelTab::Recommendations: FRecommendations.MarkAll(aMark); break;
    case TNutritionModelTab::MealTypes: FMealTypes.MarkAll(aMark); break;
    }
    // The model is told afterwards, since the ticks change behind its back. Four rows give the
    // range 0 to 3; an empty tab is skipped because its range would end at -1.
    if (Count(aTab) > 0) Model(aTab)->RowsChanged(0, Count(aTab) - 1);
}

// Gives the listed record, not a copy. The next search on the tab replaces the list, so the
// pointer should not be kept across it.
TDBObject* TViewModelNutritionModelSearch::RecordAt(TNutritionModelTab aTab, int aRow) const {
    switch (aTab) {
    case TNutritionModelTab::Plans: return FPlans.At(aRow);
    case TNutritionModelTab::Recommendations: return FRecommendations.At(aRow);
    case TNutritionModelTab::MealTypes: break;
    }
    return FMealTypes.At(aRow);
}

// Makes an empty record of the tab's type; the current nutritionist filter is not written into it.
TDBObject* TViewModelNutritionModelSearch::GetNew(TNutritionModelTab aTab) {
    std::unique_ptr<TDBObject> made;
    switch (aTab) {
    case TNutritionModelTab::Plans: made = std::make_unique<TNutPStd>(); break;
    case TNutritionModelTab::Recommendations: made = std::make_unique<TNutTStd>(); break;
    case TNutritionModelTab::MealTypes: made = std::make_unique<TNutMTyp>(); break;
    }
    // FNew keeps ownership and the caller gets a plain pointer that it must not delete. Another
    // call adds a further record instead of replacing the previous one.
    FNew.push_back(std::move(made));
    return FNew.back().get();
}

// The tab chooses the client and the cast checks that the record fits it. A null record, or one of
// another type such as a TNutTStd with the Plans tab, is ignored without calling either callback.
void TViewModelNutritionModelSearch::Delete(TNutritionModelTab aTab, const TDBObject* aRecord, TDeleted aDone, TFailed aFailed) {
    if (!aRecord) return;
    switch (aTab) {
    case TNutritionModelTab::Plans:
        if (auto* r = dynamic_cast<const TNutPStd*>(aRecord)) NutritionModelDelete<TNutPStd, TDBClientNutPStd>(Tasks(), r, aDone, aFailed);
        return;
    case TNutritionModelTab::Recommendations:
        if (auto* r = dynamic_cast<const TNutTStd*>(aRecord)) NutritionModelDelete<TNutTStd, TDBClientNutTStd>(Tasks(), r, aDone, aFailed);
        return;
    case TNutritionModelTab::MealTypes:
        if (auto* r = dynamic_cast<const TNutMTyp*>(aRecord)) NutritionModelDelete<TNutMTyp, TDBClientNutMTyp>(Tasks(), r, aDone, aFailed);
        return;
    }
}

// Stores the filter only; the lists change when GetByDescription is next called.
void TViewModelNutritionModelSearch::SetNutrio(qint64 aId, const QString& aName) {
    FNutrioId = aId;
    FNutrioName = aName;
}

// The number is passed in and not read from the rows: 12 on Plans gives "12 Planos Alimentares".
QString TViewModelNutritionModelSearch::CountText(TNutritionModelTab aTab, int aCount) {
    switch (aTab) {
    case TNutritionModelTab::Plans: return QStringLiteral("%1 Planos Alimentares").arg(aCount);
    case TNutritionModelTab::Recommendations: return QStringLiteral("%1 Recomendações").arg(aCount);
    case TNutritionModelTab::MealTypes: break;
    }
    return QStringLiteral("%1 Refeições").arg(aCount);
}

QString TViewModelNutritionModelSearch::DeleteEntry(TNutritionModelTab aTab) {
    switch (aTab) {
    case TNutritionModelTab::Plans: return QStringLiteral("Eliminar plano");
    case TNutritionModelTab::Recommendations: return QStringLiteral("Eliminar recomendação");
    case TNutritionModelTab::MealTypes: break;
    }
    return QStringLiteral("Eliminar refeição");
}

QString TViewModelNutritionModelSearch::DeleteTitle(TNutritionModelTab aTab) {
    switch (aTab) {
    case TNutritionModelTab::Plans: return QStringLiteral("Eliminar plano?");
    case TNutritionModelTab::Recommendations: return QStringLiteral("Eliminar recomendação?");
    case TNutritionModelTab::MealTypes: break;
    }
    return QStringLiteral("Eliminar refeição?");
}

QString TViewModelNutritionModelSearch::DeleteMessage(TNutritionModelTab aTab) {
    // Shared by the three questions; the line break puts the warning on a line of its own below
    // the question.
    const QString tail = QStringLiteral("\r\nAtenção: esta operação é irreversível.");
    switch (aTab) {
    case TNutritionModelTab::Plans: return QStringLiteral("Quer mesmo eliminar o plano?") + tail;
    case TNutritionModelTab::Recommendations: return QStringLiteral("Quer mesmo eliminar a recomendação?") + tail;
    case TNutritionModelTab::MealTypes: break;
    }
    return QStringLiteral("Quer mesmo eliminar a refeição?") + tail;
}

QString TViewModelNutritionModelSearch::PlanLink(qint64 aId, const QString& aLinkColor) {
    return NutritionTips::IdLink(QStringLiteral("PNB"), aId, aLinkColor);
}

// The prefix differs from the "NRC" that TViewModelNutTStdSearch uses for the same record type, so
// a link's text depends on which list shows it.
QString TViewModelNutritionModelSearch::RecommendationLink(qint64 aId, const QString& aLinkColor) {
    return NutritionTips::IdLink(QStringLiteral("NDB"), aId, aLinkColor);
}

// Id 42 with a meal at 07:30 gives a link that reads 07:30 and leads to 42. An invalid time
// formats as an empty string, which leaves the link without visible text.
QString TViewModelNutritionModelSearch::MealTypeLink(qint64 aId, const QDateTime& aMealTime, const QString& aLinkColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), aMealTime.time().toString(QStringLiteral("HH:mm")));
}
