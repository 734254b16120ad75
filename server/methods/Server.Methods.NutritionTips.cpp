// Members' recommendations, standard recommendations and the tips and
// recipes of the member app. Title searches match the title only (contained,
// case and accents ignored; an empty text lists all), never the text. A
// record with a blank title or text is refused as a required field would be,
// and a tip's video link must be an http or https address (every member of
// the app is shown it).

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Generic.h"
#include "Server.Methods.h"
#include "Server.Store.h"
#include "SysMisc.h"

#include <QUrl>

#include <algorithm>

using namespace ServerKit;

namespace {

constexpr quint16 kNutritionScreen = 750;
// The nutritionist filter: every record, or only those without one.
constexpr qint64 kNutTipsAll = -9999999;
constexpr qint64 kNutTipsNoNutrio = -9999997;

QString NutTipsFold(const QString& aText) { return TSysMisc::RemoveAccent(aText).toCaseFolded(); }

bool NutTipsTitleMatches(const QString& aTitle, const QString& aText) {
    const QString wanted = NutTipsFold(aText.trimmed());
    return wanted.isEmpty() || NutTipsFold(aTitle).contains(wanted);
}

QString NutTipsRequired(const QStringList& aMissing) {
    return QStringLiteral("Campos de preenchimento obrigatório: \r\n") + aMissing.join(QStringLiteral("\r\n"));
}

// The labels of the blank required texts of a recommendation, tip or recipe.
template <typename T>
QStringList NutTipsMissingTexts(const T* aRecord) {
    QStringList missing;
    if (aRecord->Title().trimmed().isEmpty()) missing << S("Título");
    if (aRecord->Description().trimmed().isEmpty()) missing << S("Descrição");
    return missing;
}

template <typename T>
T* NutTipsDecode(TCallContext& c, TDBJsonSerializer& aSerializer) {
    auto* o = dynamic_cast<T*>(DecodeEntity(c.Arg(0), T::StaticMeta, aSerializer));
    if (!o) throw BadRequest(QStringLiteral("Registo em falta."));
    return o;
}

template <typename T>
bool NutTipsGone(TCallContext& c, const T* aRecord) {
    return aRecord->Id() != 0 && !c.Store.ClassOf(T::StaticMeta, aRecord->Id());
}

QByteArray SaveNutTMbr(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* tip = NutTipsDecode<TNutTMbr>(c, serializer);
    QStringList missing = NutTipsMissingTexts(tip);
    if (!tip->NutrioId() || tip->NutrioId()->Id() <= 0) missing << S("Nutricionista");
    if (!tip->MemberId() || tip->MemberId()->Id() <= 0) missing << S("Cliente");
    if (!missing.isEmpty()) return Refused(NutTipsRequired(missing), tip->Id());
    if (NutTipsGone(c, tip)) return Refused(S("O registo já não existe."), tip->Id());
    if (tip->TipDate().IsZero()) tip->SetTipDate(NowOf(c.Store));
    return SaveAndAnswer(c, tip);
}

QByteArray SaveNutTStd(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* tip = NutTipsDecode<TNutTStd>(c, serializer);
    const QStringList missing = NutTipsMissingTexts(tip);
    if (!missing.isEmpty()) return Refused(NutTipsRequired(missing), tip->Id());
    if (NutTipsGone(c, tip)) return Refused(S("O registo já não existe."), tip->Id());
    // "No nutritionist" is no link, whatever id a client put in it.
    if (tip->NutrioId() && tip->NutrioId()->Id() <= 0) tip->SetNutrioId(nullptr);
    return SaveAndAnswer(c, tip);
}

bool NutTipsVideoLinkValid(const QString& aLink) {
    const QString link = aLink.trimmed();
    if (link.isEmpty()) return true;
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QByteArray SaveNutFeed(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* feed = NutTipsDecode<TNutFeed>(c, serializer);
    QStringList missing = NutTipsMissingTexts(feed);
    if (feed->PubDate().IsZero()) missing << S("Data da publicação");
    if (!missing.isEmpty()) return Refused(NutTipsRequired(missing), feed->Id());
    const int type = feed->NutFeedTypeId();
    if (type != int(TNutFeedType::nftRecipe) && type != int(TNutFeedType::nftTip)) return Refused(S("Tipo de publicação inválido."), feed->Id());
    if (!NutTipsVideoLinkValid(feed->Link().ValueOrDefault())) return Refused(S("Link de vídeo inválido."), feed->Id());
    if (NutTipsGone(c, feed)) return Refused(S("O registo já não existe."), feed->Id());
    return SaveAndAnswer(c, feed);
}

// A member's recommendations, oldest first (by date, then as written).
QByteArray NutTMbrOfMember(TCallContext& c) {
    TObjectArena arena;
    QList<TDBObject*> rows = c.Store.LoadAll(TNutTMbr::StaticMeta, arena, QStringLiteral("\"MemberId\" = ?"), {c.Arg(0).Int});
    std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
        const auto* x = static_cast<TNutTMbr*>(a);
        const auto* y = static_cast<TNutTMbr*>(b);
        if (x->TipDate() != y->TipDate()) return x->TipDate() < y->TipDate();
        return x->Id() < y->Id();
    });
    return JsonOfList(rows);
}

// Standard recommendations by title and nutritionist, in title order.
QByteArray NutTStdByDescription(TCallContext& c) {
    const QString text = c.Arg(0).Text;
    const qint64 nutrio = c.Arg(1).Int;
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (TDBObject* o : c.Store.LoadAll(TNutTStd::StaticMeta, arena)) {
        const auto* tip = static_cast<TNutTStd*>(o);
        const qint64 owner = tip->NutrioId() ? tip->NutrioId()->Id() : 0;
        if (nutrio == kNutTipsNoNutrio) {
            if (owner > 0) continue;
        } else if (nutrio != kNutTipsAll && (nutrio <= 0 || owner != nutrio)) {
            continue;
        }
        if (!NutTipsTitleMatches(tip->Title(), text)) continue;
        rows << o;
    }
    std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
        const auto* p = static_cast<TNutTStd*>(a);
        const auto* q = static_cast<TNutTStd*>(b);
        const QString x = NutTipsFold(p->Title());
        const QString y = NutTipsFold(q->Title());
        return x != y ? x < y : p->Id() < q->Id();
    });
    return JsonOfList(rows);
}

// Tips (type 1) or recipes (type 0) by title, newest publication first.
QByteArray NutFeedByDescription(TCallContext& c) {
    const QString text = c.Arg(0).Text;
    const qint64 type = c.Arg(1).Int;
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (TDBObject* o : c.Store.LoadAll(TNutFeed::StaticMeta, arena, QStringLiteral("\"NutFeedTypeId\" = ?"), {type}))
        if (NutTipsTitleMatches(static_cast<TNutFeed*>(o)->Title(), text)) rows << o;
    std::stable_sort(rows.begin(), rows.end(), [](TDBObject* a, TDBObject* b) {
        const auto* x = static_cast<TNutFeed*>(a);
        const auto* y = static_cast<TNutFeed*>(b);
        if (x->PubDate() != y->PubDate()) return x->PubDate() > y->PubDate();
        return x->Id() > y->Id();
    });
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(NutritionTips) {
    using A = TAccessRule;
    aMethods.Write("TSMNutTMbr.SaveUpdate", A::Screen(kNutritionScreen), &SaveNutTMbr);
    aMethods.Read("TSMNutTMbr.GetBy", A::BackOffice(), &NutTMbrOfMember);
    aMethods.Write("TSMNutTStd.SaveUpdate", A::Screen(kNutritionScreen), &SaveNutTStd);
    aMethods.Read("TSMNutTStd.GetByDescription", A::BackOffice(), &NutTStdByDescription);
    aMethods.Write("TSMNutFeed.SaveUpdate", A::Screen(kNutritionScreen), &SaveNutFeed);
    aMethods.Read("TSMNutFeed.GetByDescription", A::BackOffice(), &NutFeedByDescription);
}
