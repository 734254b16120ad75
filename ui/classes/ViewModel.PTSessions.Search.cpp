/*
 * Fetches the sessions in a background task, reduces them to plain values there, and rebuilds them
 * as TSessioX objects in the callback that fills the grid. FSessions and the grid rows grow in the
 * same loop, so a grid row number is also the index that Session() takes. The objects live in
 * FArena, which each request replaces, so a pointer from Session() ends with the next request.
 */
#include "ViewModel.PTSessions.Search.h"

#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Grid.Model.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.VarSettingsVantor.h"

#include <limits>

namespace {

// Values only: the client and its list are locals of the task and end with it, so a pointer into
// them would not reach the callback alive.
struct TPTSessionRow {
    qint64 Id = 0;
    int SessionTime = 0;
    TDateTime QuotaBegin;
    QString Plan;
    std::optional<qint64> QuotaState;
};

struct TPTSessionLoad {
    QList<TPTSessionRow> Rows;
};

}  // namespace

TViewModelPTSessionsSearch::TViewModelPTSessionsSearch(QObject* aParent)
    : TViewModelBase(aParent), FData(new TGridTableModel({}, this)), FArena(std::make_shared<TObjectArena>()) {
    // The order of these fields must match the order of the values appended for a row in the load.
    FData->SetFields({TGridField(QStringLiteral("IdLink"), QStringLiteral("ID"), 120, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
                      TGridField(QStringLiteral("BeginDate"), QStringLiteral("Início da Quota"), 120, Qt::AlignLeft | Qt::AlignVCenter,
                                 TGridFieldKind::Text),
                      TGridField(QStringLiteral("Plan"), QStringLiteral("Plano"), 200),
                      TGridField(QStringLiteral("SessionTimeDesc"), QStringLiteral("Duração"), 120),
                      TGridField(QStringLiteral("PPStateIdDesc"), QStringLiteral("Estado da Quota"), 161)});
}

TViewModelPTSessionsSearch::~TViewModelPTSessionsSearch() = default;

QString TViewModelPTSessionsSearch::PPStateDesc(std::optional<qint64> aState) {
    // Only 0 to 4 reach the cast; no state, -1 or 5 gives an empty text.
    if (!aState || *aState < 0 || *aState > 4) return QString();
    return TEnumTranslator::Translate(TPPState(*aState));
}

const TSessioX* TViewModelPTSessionsSearch::Session(int aRow) const {
    return aRow >= 0 && aRow < FSessions.size() ? FSessions.at(aRow) : nullptr;
}

void TViewModelPTSessionsSearch::GetNotScheduledByMemberAndEntityOw(qint64 aMemberId, qint64 aEntityIdOw,
                                                                    std::function<void(const QString&)> aDone) {
    // The previous list goes at once: nothing of another member stays pickable.
    FMemberId = aMemberId;
    FEntityIdOw = aEntityIdOw;
    // The pointers go before the arena that owns their objects is replaced.
    FSessions.clear();
    FArena = std::make_shared<TObjectArena>();
    FData->SetRows({});
    auto apply = [this](const TPTSessionLoad& aLoad) {
        const QString colour = TSysVarSettingsVantor::GetInstance().GridLinkColor();
        QList<QVariantList> rows;
        for (const TPTSessionRow& r : aLoad.Rows) {
            auto* s = FArena->Make<TSessioX>();
            s->SetId(r.Id);
            s->SetSessionTime(r.SessionTime);
            FSessions.append(s);
            // %1 stands twice and one arg fills both: id 42 gives a link to 42 with the text
            // SPT42.
            rows.append({QStringLiteral("<a href=\"%1\"><font color=\"%2\">SPT%1</font></a>").arg(r.Id).arg(colour.toHtmlEscaped()),
                         r.QuotaBegin.IsZero() ? QString() : r.QuotaBegin.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")),
                         r.Plan, QStringLiteral("%1 min").arg(r.SessionTime), PPStateDesc(r.QuotaState)});
        }
        FData->SetRows(rows);
    };
    Tasks().Run(
        QStringLiteral("load"),
        [aMemberId, aEntityIdOw] {
            TPTSessionLoad load;
            TDBClientSessioX client;
            auto list = client.GetNotScheduledByMemberAndEntityOw(IdArgument32(aMemberId), IdArgument32(aEntityIdOw));
            // No list counts as an empty one, and aDone then gets no error text.
            if (!list) return load;
            for (const TSessioX* s : *list) {
                if (!s) continue;
                TPTSessionRow r;
                r.Id = s->Id();
                r.SessionTime = s->SessionTime();
                // Quota and plan are optional; without them the row keeps its defaults.
                if (const TPerPay* quota = s->PerPayId()) {
                    r.QuotaBegin = quota->BeginDate();
                    r.QuotaState = quota->PPStateId();
                    if (const TPerProd* plan = quota->PerProdId()) r.Plan = plan->Description();
                }
                load.Rows.append(r);
            }
            return load;
        },
        [apply, aDone](TPTSessionLoad&& aLoad) {
            apply(aLoad);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            // Nothing to undo here: the list was emptied before the task started.
            if (aDone) aDone(aText);
        });
}
