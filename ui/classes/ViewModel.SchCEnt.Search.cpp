/*
 * Loads a member's enrolments and the classes that pass the filters, works out the free places of
 * each class, and fills the grid model and the enrolment rows. Load copies the filters into a
 * background task, which gathers its results in one TSchCEntLoaded; Apply then shows them on the
 * GUI thread. The grid model holds bare pointers into that bundle, so FKeep must hold the bundle
 * for as long as its rows are shown. Enrolling and cancelling share Run, which reloads both lists
 * after an accepted answer and only then reports.
 */
#include "ViewModel.SchCEnt.Search.h"

#include "Classes.ColorDot.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SchClas.h"
#include "DB.Client.Season.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "SchCEntDecor.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "SysMisc.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// The position of a field in this list is the number Value switches on, so adding or moving a
// field here needs the same change there.
QList<TGridField> SchClasOfferFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    return {{QStringLiteral("WeekDayDesc"), QStringLiteral("Dia"), 80, left},
            {QStringLiteral("ClassTime"), QStringLiteral("Horário"), 100, left},
            {QStringLiteral("ClassXDisplayColor"), QString(), 0, left, TGridFieldKind::Text, false},
            {QStringLiteral("ClassXDescriptionWithColor"), QStringLiteral("Modalidade"), 151, left, TGridFieldKind::Html},
            {QStringLiteral("TrainerName"), QStringLiteral("Professor"), 120, left},
            {QStringLiteral("Studio"), QStringLiteral("Espaço"), 113, left},
            {QStringLiteral("ClassDT"), QStringLiteral("Turma"), 99, left},
            {QStringLiteral("Availability"), QStringLiteral("Vagas"), 60, centre, TGridFieldKind::Integer},
            {QStringLiteral("AddMember"), QStringLiteral("Inscrever"), 81, centre, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("Id"), QString(), 0, left, TGridFieldKind::Integer, false},
            {QStringLiteral("ClassXDescription"), QString(), 0, left, TGridFieldKind::Text, false}};
}

QString SchCEntText(const QString& aText) { return aText.toHtmlEscaped(); }

}  // namespace

// Everything one load brings, kept while its rows are shown.
struct TSchCEntLoaded {
    // Members are destroyed in reverse order, so the lists below go before the clients that
    // answered them.
    std::shared_ptr<TDBClientSchCEnt> EntClient;
    std::shared_ptr<TDBClientSchClas> ClassClient;
    std::shared_ptr<TDBClientSeason> SeasonClient;
    std::unique_ptr<TDBList<TSchCEnt>> Enrolments;
    std::unique_ptr<TDBList<TSchClas>> Classes;
    std::unique_ptr<TDBList<TSchClasEntSubscribers>> Counts;
    std::unique_ptr<TDBList<TSeason>> Seasons;
    // Tells a load that skipped the seasons from one that asked and got none. Seasons is null in
    // both, and without this flag Apply would clear FSeasonsLoaded after a load that had no need
    // to ask.
    bool SeasonsAsked = false;
    qint64 SeasonId = 0;  // the current season, when one was picked
    QString SeasonDesc;
    // Borrowed pointers to the items of Classes, in display order; Free runs parallel to it by
    // index.
    QList<TSchClas*> Sorted;
    QList<int> Free;
};

// ---------------------------------------------------------------- classes on offer

TSchClasOfferModel::TSchClasOfferModel(QObject* aParent) : TGridModel(SchClasOfferFields(), aParent) {}

// Gives the number Value expects for a field name, or -1 for a name not in the list. The list is
// built once, on the first call.
int TSchClasOfferModel::FieldOf(const QString& aName) {
    static const QList<TGridField> fields = SchClasOfferFields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].Name == aName) return i;
    return -1;
}

// The two lists belong together by index, and the classes are not owned: the caller keeps them
// alive until the next SetRows.
void TSchClasOfferModel::SetRows(QList<TSchClas*> aRows, QList<int> aFreePlaces) {
    FRows = std::move(aRows);
    FFreePlaces = std::move(aFreePlaces);
    Reload();
}

TSchClas* TSchClasOfferModel::Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows[aRow] : nullptr; }

int TSchClasOfferModel::FreePlaces(int aRow) const { return aRow >= 0 && aRow < FFreePlaces.size() ? FFreePlaces[aRow] : 0; }

QVariant TSchClasOfferModel::Value(int aRow, int aField) const {
    const TSchClas* c = Row(aRow);
    if (!c) return {};
    using VM = TViewModelSchCEntSearch;
    const TClassX* modality = c->ClassXId();
    const QString description = modality ? modality->Description() : QString();
    switch (aField) {
    case 0: return VM::WeekDayDesc(c->DayWkId());
    case 1: return VM::ClassTime(c);
    case 2: return VM::ModalityColorText(c);
    case 3:
        // Both texts are escaped because the field is shown as HTML. The two-argument form of arg
        // fills both places in one pass, so a description that itself contains %1 is left as
        // typed.
        return QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;&nbsp;%2")
            .arg(SchCEntText(ClassesColorDot::Named(VM::ModalityColorText(c))), SchCEntText(description));
    // Trainer, studio and ClassDtId may each be missing; the cell is then empty.
    case 4: return c->TrainerId() ? TSysMisc::GetFirstLastName(c->TrainerId()->Name()) : QString();
    case 5: return c->StudioId() ? c->StudioId()->Description() : QString();
    case 6: return c->ClassDtId() ? c->ClassDtId()->Description().ValueOrDefault() : QString();
    case 7: return FreePlaces(aRow);
    case 8: return VM::AddMemberLink(c->Id());
    case 9: return c->Id();
    case 10: return description;
    default: return {};
    }
}

// ---------------------------------------------------------------- view model

TViewModelSchCEntSearch::TViewModelSchCEntSearch(QObject* aParent) : TViewModelBase(aParent), FData(new TSchClasOfferModel(this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // No club chosen in the settings: every club.
    FFilters[fkClub] = settings.ClubId() > 0 ? TSchCEntFilter{settings.ClubId(), settings.ClubName()} : TSchCEntFilter{kAll, QStringLiteral("Todos")};
    // The season starts as every season; the first load that finds a current one replaces it in
    // Apply.
    FFilters[fkSeason] = {kAll, QStringLiteral("Todas")};
    FFilters[fkStudio] = {kAll, QStringLiteral("Todos")};
    FFilters[fkClassX] = {kAll, QStringLiteral("Todas")};
    FFilters[fkTrainer] = {kAll, QStringLiteral("Todos")};
    FFilters[fkClassDt] = {kAll, QStringLiteral("Todas")};
    FFilters[fkClassTp] = {kAll, QStringLiteral("Todos")};
    FFilters[fkDayOfWeek] = {kAll, QStringLiteral("Todos os dias")};
}

// FKeep is destroyed with the members, before the base class deletes its child objects, so the
// model is emptied first and does not hold pointers to freed classes.
TViewModelSchCEntSearch::~TViewModelSchCEntSearch() { FData->SetRows({}, {}); }

void TViewModelSchCEntSearch::SetFilter(TFilterKind aKind, qint64 aId, const QString& aDescription) {
    // Stores the choice only; the lists change at the next Load. A kind outside the array is
    // ignored.
    if (aKind >= 0 && aKind < FilterCount) FFilters[aKind] = {aId, aDescription};
}

qint64 TViewModelSchCEntSearch::GetFilterDayOfWeekXId() const {
    return FFilters[fkDayOfWeek].Id == 0 ? kAll : FFilters[fkDayOfWeek].Id;
}

void TViewModelSchCEntSearch::SetScheduleToggles(bool aPresential, bool aOnline) {
    FPresential = aPresential;
    FOnline = aOnline;
}

// Turns the two toggles into one id to send: both on gives kAll, presential alone 0, online alone
// 1. With both off it is kNone, which differs from kAll, so that "nothing chosen" is not sent as
// "everything".
qint64 TViewModelSchCEntSearch::ScheduleType(bool aPresential, bool aOnline) {
    if (aPresential && aOnline) return kAll;
    if (aPresential) return 0;
    if (aOnline) return 1;
    return kNone;
}

QString TViewModelSchCEntSearch::Title() const {
    return QStringLiteral("Lista de Aulas/Turmas - Época: ") + FFilters[fkSeason].Description;
}

// Returns one number for each class in the order given, which lets the grid match them by index. A
// class with 20 places and a count of 18 gets 2; with a count of 25 it gets 0, and with no count
// it keeps all 20.
QList<int> TViewModelSchCEntSearch::FreePlaces(const QList<TSchClas*>& aClasses, const QList<QPair<qint64, int>>& aSubscribers) {
    QList<int> free;
    free.reserve(aClasses.size());
    for (const TSchClas* c : aClasses) {
        int places = c->Availability();
        for (const auto& s : aSubscribers)
            if (s.first == c->Id()) {
                places = qMax(0, places - s.second);
                break;  // the first count of the class
            }
        free << places;
    }
    return free;
}

// Orders by weekday, start time, modality, studio and finally id. The id settles full ties, so the
// same classes come out in the same order whatever order they arrived in.
void TViewModelSchCEntSearch::SortClasses(QList<TSchClas*>& aClasses) {
    // The remainder drops the date part of ClassStart, so two classes at 18:00 compare as equal
    // even when their stored dates differ.
    auto timeOf = [](const TSchClas* c) { return c->ClassStart().Ms() % TDateTime::MsPerDay; };
    auto text = [](const QString& s) { return s.toCaseFolded(); };
    std::stable_sort(aClasses.begin(), aClasses.end(), [&](const TSchClas* a, const TSchClas* b) {
        if (a->DayWkId() != b->DayWkId()) return a->DayWkId() < b->DayWkId();
        if (timeOf(a) != timeOf(b)) return timeOf(a) < timeOf(b);
        // A missing modality compares as an empty text and so comes before the named ones; the
        // studio below works the same way.
        const QString ma = a->ClassXId() ? text(a->ClassXId()->Description()) : QString();
        const QString mb = b->ClassXId() ? text(b->ClassXId()->Description()) : QString();
        if (ma != mb) return ma < mb;
        const QString sa = a->StudioId() ? text(a->StudioId()->Description()) : QString();
        const QString sb = b->StudioId() ? text(b->StudioId()->Description()) : QString();
        if (sa != sb) return sa < sb;
        return a->Id() < b->Id();
    });
}

// Returns the id of the season that contains aToday, or 0 when none does. Where seasons overlap
// the one that started first wins: with one from September to August and another from January to
// December, a day in March gives the September one. The list is taken by value, so sorting it
// leaves the caller's order alone.
qint64 TViewModelSchCEntSearch::CurrentSeason(QList<TSeason*> aSeasons, const QDate& aToday) {
    std::stable_sort(aSeasons.begin(), aSeasons.end(), [](const TSeason* a, const TSeason* b) {
        if (a->SeasonStart().Ms() != b->SeasonStart().Ms()) return a->SeasonStart().Ms() < b->SeasonStart().Ms();
        if (a->Description() != b->Description()) return a->Description() < b->Description();
        return a->Id() < b->Id();
    });
    // Both the first and the last day belong to the season.
    for (const TSeason* s : aSeasons)
        if (s->SeasonStart().Date() <= aToday && aToday <= s->SeasonEnd().Date()) return s->Id();
    return 0;
}

QString TViewModelSchCEntSearch::WeekDayDesc(int aDayWkId) {
    static const char* const names[] = {"Todos os dias", "domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"};
    // The table has eight entries, 0 for every day and then 1 (Sunday) to 7 (Saturday); another
    // number gives an empty text instead of reading past it.
    if (aDayWkId < 0 || aDayWkId > 7) return QString();
    return TSysMisc::CamelCase(QString::fromUtf8(names[aDayWkId]));
}

QString TViewModelSchCEntSearch::ClassTime(const TSchClas* aClass) {
    if (!aClass) return QString();
    return aClass->ClassStart().Time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" - ") +
           aClass->ClassEnd().Time().toString(QStringLiteral("HH:mm"));
}

// Picks the colour in three steps: the modality's own, else one worked out from letters of its
// description, else the form background. The background also serves a class without a modality, so
// the text is there even for a null class.
QString TViewModelSchCEntSearch::ModalityColorText(const TSchClas* aClass) {
    const TClassX* m = aClass ? aClass->ClassXId() : nullptr;
    if (!m) return TSysVarSettingsVantor::GetInstance().FormBackground2Color();
    // Trimmed first, so a colour made of blanks counts as not set and falls through to the
    // letters.
    const QString own = m->DisplayColor().ValueOrDefault().trimmed();
    if (!own.isEmpty()) return own;
    const QString letters = TSysVarSettingsVantor::GetFirstLastLetter(m->Description());
    if (letters.isEmpty()) return TSysVarSettingsVantor::GetInstance().FormBackground2Color();
    return TColorText::ColorToText(QRgb(TSysVarSettingsVantor::GetColor(letters)));
}

TSchCEntRow TViewModelSchCEntSearch::RowOf(TSchCEnt* aSchCEnt) {
    // A null enrolment still gives a row, with default values.
    if (!aSchCEnt) return {};
    // The texts are the shared enrolment wrapper's.
    const TSchCEntDecor d(aSchCEnt, nullptr);
    // The braces fill TSchCEntRow by position; reordering its fields would swap texts here without
    // an error from the compiler.
    return {d.SchCEntGroupHeader(), d.SchCEntTitleWithActive(), d.SchCEntDetail(), d.SchCEntClassXDisplayColor(), d.SchClasId()};
}

// The link target is the bare class id, so a click names its class without needing the row: class
// 42 gives href 42.
QString TViewModelSchCEntSearch::AddMemberLink(qint64 aId) { return QStringLiteral("<a href=\"%1\"><IMG src=\"addmember\"></a>").arg(aId); }

void TViewModelSchCEntSearch::Load(qint64 aEntityId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    // The seasons are asked for until one load has brought them; later loads leave the season
    // filter to the user.
    const bool askSeasons = !FSeasonsLoaded;
    // All the task needs is read here, on the calling side. The task itself uses these copies and
    // static functions and touches no member, so the filters may change while it runs.
    const qint64 club = FFilters[fkClub].Id, trainer = FFilters[fkTrainer].Id, studio = FFilters[fkStudio].Id,
                 classX = FFilters[fkClassX].Id, classDt = FFilters[fkClassDt].Id, classTp = FFilters[fkClassTp].Id;
    const qint64 seasonNow = FFilters[fkSeason].Id, day = GetFilterDayOfWeekXId(), type = ScheduleType(FPresential, FOnline);
    const bool enabled = FOnlyEnabled;
    const QDate today = TDateTime::Today().Date();
    Tasks().Run(
        QStringLiteral("load"),
        [=] {
            auto l = std::make_shared<TSchCEntLoaded>();
            // A local copy, because a current season found below must already filter this load's
            // own calls; the stored filter changes only in Apply.
            qint64 season = seasonNow;
            if (askSeasons) {
                l->SeasonsAsked = true;
                try {
                    l->SeasonClient = std::make_shared<TDBClientSeason>();
                    l->Seasons = l->SeasonClient->GetAll();
                    QList<TSeason*> all;
                    if (l->Seasons)
                        for (TSeason* s : *l->Seasons) all << s;
                    l->SeasonId = CurrentSeason(all, today);
                    for (const TSeason* s : all)
                        if (s->Id() == l->SeasonId) l->SeasonDesc = s->Description();
                    // With no current season the calls go out with the filter as it stood.
                    if (l->SeasonId) season = l->SeasonId;
                } catch (const std::exception&) {
                    // A failed season load leaves the filter as it was, silently.
                    l->Seasons.reset();
                    // With no list and no id, Apply leaves the filter alone and FSeasonsLoaded
                    // false, so the next load asks again.
                    l->SeasonId = 0;
                }
            }
            l->EntClient = std::make_shared<TDBClientSchCEnt>();
            l->Enrolments = l->EntClient->GetByEntity(IdArgument32(aEntityId), qint32(kAll));
            // The counts are asked without the schedule type and ClassTp filters. A count whose
            // class is not in the list below matches nothing in FreePlaces and has no effect.
            l->Counts = l->EntClient->GetSchClasEntSubscribers(IdArgument32(club), IdArgument32(season), IdArgument32(trainer), IdArgument32(studio), IdArgument32(classX),
                                                               IdArgument32(classDt), IdArgument32(day), enabled);
            l->ClassClient = std::make_shared<TDBClientSchClas>();
            l->Classes = l->ClassClient->GetAllSchClas(IdArgument32(club), IdArgument32(season), IdArgument32(trainer), IdArgument32(studio), IdArgument32(classX), enabled,
                                                       true, IdArgument32(classDt), IdArgument32(type), IdArgument32(classTp), IdArgument32(day));
            if (l->Classes)
                for (TSchClas* c : *l->Classes) l->Sorted << c;
            // Must come before FreePlaces, whose result follows the order of the list it is given.
            SortClasses(l->Sorted);
            QList<QPair<qint64, int>> counts;
            if (l->Counts)
                for (const TSchClasEntSubscribers* s : *l->Counts) counts << qMakePair(qint64(s->SchClasId()), int(s->NrOfSubscribers()));
            l->Free = FreePlaces(l->Sorted, counts);
            return l;
        },
        [this, aDone](std::shared_ptr<TSchCEntLoaded>&& aLoaded) {
            // Apply first, then FKeep: the assignment may free the previous bundle, and until
            // Apply has run the grid still points into it.
            Apply(*aLoaded);
            FKeep = aLoaded;
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // The same order on failure: the rows leave the grid before the bundle they point into
            // is released.
            FData->SetRows({}, {});
            FRows.clear();
            FKeep.reset();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelSchCEntSearch::Apply(const TSchCEntLoaded& aLoaded) {
    if (aLoaded.SeasonsAsked) {
        // A null list without an exception also counts as not loaded, so the next load tries
        // again.
        FSeasonsLoaded = aLoaded.Seasons != nullptr;
        // Replaces whatever season the filter held, including one set with SetFilter before this
        // load finished.
        if (aLoaded.SeasonId) FFilters[fkSeason] = {aLoaded.SeasonId, aLoaded.SeasonDesc};
    }
    FData->SetRows({}, {});
    FRows.clear();
    if (aLoaded.Enrolments)
        for (TSchCEnt* e : *aLoaded.Enrolments) FRows.push_back(RowOf(e));
    FData->SetRows(aLoaded.Sorted, aLoaded.Free);
}

// Ends in one of three ways. A refusal calls aDone with false and leaves the lists as they are; an
// accepted answer reloads them and then calls aDone with true. An error calls aFailed, and so does
// an error in that reload, so aFailed does not prove that the server changed nothing.
void TViewModelSchCEntSearch::Run(const QString& aChannel, std::function<std::pair<bool, QString>()> aWork, qint64 aEntityId, TAnswer aDone,
                                  std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        aChannel, std::move(aWork),
        [this, aEntityId, aDone, aFailed](std::pair<bool, QString>&& aResult) {
            if (!aResult.first) {
                if (aDone) aDone(false, aResult.second);
                return;
            }
            // Accepted: both lists again, then the answer.
            const QString message = aResult.second;
            Load(
                aEntityId, [aDone, message] { if (aDone) aDone(true, message); }, aFailed);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Success needs an answer that says so; no answer at all counts as a refusal. The channel is the
// one cancelling uses too.
void TViewModelSchCEntSearch::SubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId, TAnswer aDone,
                                                     std::function<void(const QString&)> aFailed) {
    Run(
        QStringLiteral("enrol"),
        [aEntityId, aSchClasId] {
            const auto r = TDBClientSchCEnt().SubscribeScheduleClass(aEntityId, aSchClasId);
            const bool ok = r && r->Success();
            QString message = r ? r->MessageX().trimmed() : QString();
            // A refusal without a text gets the general save error, so the user sees a reason. An
            // accepted answer may keep an empty message.
            if (!ok && message.isEmpty()) message = SaveError;
            return std::make_pair(ok, message);
        },
        aEntityId, std::move(aDone), std::move(aFailed));
}

// Mirrors SubscribeScheduleClass, with the same reading of the answer and the same reload.
void TViewModelSchCEntSearch::UnsubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId, TAnswer aDone,
                                                       std::function<void(const QString&)> aFailed) {
    Run(
        QStringLiteral("enrol"),
        [aEntityId, aSchClasId] {
            const auto r = TDBClientSchCEnt().UnsubscribeScheduleClass(aEntityId, aSchClasId);
            const bool ok = r && r->Success();
            QString message = r ? r->MessageX().trimmed() : QString();
            if (!ok && message.isEmpty()) message = SaveError;
            return std::make_pair(ok, message);
        },
        aEntityId, std::move(aDone), std::move(aFailed));
}
