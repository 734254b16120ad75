/*
 * Loads the satisfaction score, the staff ranking and the latest answers, saves the goal, and
 * turns the two lists into grid rows. Each read takes the same path: the job calls the database
 * client, wraps the result in a shared pointer, and the callback stores it in the tab before
 * handing it on. A failure takes that path too, with a placeholder or an empty list and the error
 * text, so the pointer handed on is not null. The panels' view models keep the list they are given
 * and build their rows from it.
 */
#include "ViewModel.DashboardCenter.NPS.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.Setting.h"
#include "DB.Schema.h"
#include "Dashboard.NPS.Rules.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// Moves the list to the heap and returns a pointer that aims at the list but shares ownership of
// its owner, so the rows live as long as a copy of that pointer does.
template <typename T>
std::shared_ptr<const TDBList<T>> NpsTabShared(TDBOwnedList<T>&& aList) {
    auto owned = std::make_shared<TDBOwnedList<T>>(std::move(aList));
    // A missing list becomes an empty one, so the jobs and panels can dereference the result
    // without a check.
    if (!*owned) return std::make_shared<const TDBList<T>>();
    return std::shared_ptr<const TDBList<T>>(owned, owned->get());
}

// The rows' portraits a panel lacks, fetched in the job.
template <typename T>
QHash<QString, QImage> NpsTabPhotos(const TDBList<T>& aList, const QSet<QString>& aKnown, bool aStaff) {
    // The ids must follow the same rule as in the panels' SetList, which name the pictures from
    // them: an answer with EntityId 0 asks as 1, a staff row with 0 stays 0.
    QList<TDashboardPhotos::TWanted> wanted;
    // A member always has someone; a staff row of id 0 is the answers without staff.
    for (const T* r : aList) wanted << TDashboardPhotos::TWanted{aStaff ? r->EntityId() : qMax<qint64>(1, r->EntityId()), r->PhotoId(), r->PhotoRecVersion()};
    return TDashboardPhotos::Fetch(wanted, aKnown, TSysVarSettingsVantor::GetInstance().DemoMode());
}

}  // namespace

// ---------------------------------------------------------------- the tab

TViewModelDashboardCenterNPS::TViewModelDashboardCenterNPS(QObject* aParent) : TViewModelBase(aParent) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = int(s.ClubId());
    FClubName = s.ClubName();
    // The lists start empty rather than null. The score has no such start value: NPS() is null
    // until the first load has ended.
    FTopNPSStaffList = std::make_shared<const TDBList<TNPSStaff>>();
    FTopNPSSurveyRespLigthList = std::make_shared<const TDBList<TNPSSurveyRespLigth>>();
}

TViewModelDashboardCenterNPS::~TViewModelDashboardCenterNPS() {
    // The callbacks of the three reads capture this and write its members, so their channels are
    // cancelled before the members go.
    for (const QString& c : {ScoreChannel, StaffChannel, LatestChannel, GoalChannel}) Tasks().Cancel(c);
}

void TViewModelDashboardCenterNPS::SetClubEnumBinding(int aId, const QString& aName) {
    FClubId = aId;
    // For the "all" id the fixed text wins over the name passed in.
    FClubName = aId == NPSRules::kAll ? NPSRules::AllText : aName;
}

// From 29 February 2024 this gives 28 February 2023.
QDate TViewModelDashboardCenterNPS::DefaultStart(const QDate& aToday) { return aToday.addMonths(-12); }

// The object belongs to the arena, so the caller must keep the arena as long as the pointer. A
// score of 0 can be a real result, so the id is what marks a missing one.
TNPS* TViewModelDashboardCenterNPS::Placeholder(TObjectArena& aArena) {
    auto* n = aArena.Make<TNPS>();
    n->SetId(NPSRules::kMissing);
    n->SetNPS(0);
    n->SetNPSGoal(0);
    return n;
}

void TViewModelDashboardCenterNPS::GetNPSScore(const TFrameFilterParams& f, std::function<void(TScore, const QString&)> aDone) {
    // Read before the task starts and captured by value, so the job works with the company of the
    // moment of the call.
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    // Success and failure each need the callback, so both lambdas share this one instead of moving
    // it twice.
    auto done = std::make_shared<std::function<void(TScore, const QString&)>>(std::move(aDone));
    Tasks().Run(
        ScoreChannel,
        [f, company]() -> TScore {
            TDBClientDashBoard client;
            auto owned = std::make_shared<TDBOwned<TNPS>>(
                client.GetNPSScore(f.StartDate, f.EndDate, company, f.ClubId, f.TagNames, f.TagOperator, f.TagExclude));
            // The test looks inside the owner: the shared pointer itself is set, but the answer in
            // it may be empty. The placeholder then goes in together with its arena, which keeps
            // it alive.
            if (!*owned) {
                TObjectArena arena;
                TNPS* placeholder = Placeholder(arena);
                *owned = TDBOwned<TNPS>(std::move(arena), placeholder);
            }
            // Points at the score but shares the owner, so whoever holds the result keeps the
            // whole answer alive.
            return TScore(owned, owned->get());
        },
        [this, done](TScore&& aScore) {
            FNPS = std::move(aScore);
            if (*done) (*done)(FNPS, QString());
        },
        [this, done](const QString& aError) {
            // The placeholder replaces the former score as well, so an old number does not remain
            // beside the error text.
            auto owned = std::make_shared<TDBOwned<TNPS>>();
            TObjectArena arena;
            TNPS* placeholder = Placeholder(arena);
            *owned = TDBOwned<TNPS>(std::move(arena), placeholder);
            FNPS = TScore(owned, owned->get());
            if (*done) (*done)(FNPS, aError);
        });
}

void TViewModelDashboardCenterNPS::GetNPSTopStaffScore(const TFrameFilterParams& f, int aClubId, int aEntityTypeId, const QSet<QString>& aKnown,
                                                        std::function<void(TStaffList, TPhotos, const QString&)> aDone) {
    // The club queried is aClubId, not the filter's ClubId that GetNPSScore uses, so the ranking
    // can cover another club than the score.
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    // Carries the rows and their photos out of the job together, so the callback gets both at
    // once.
    struct TGot {
        TStaffList List;
        TPhotos Photos;
    };
    auto done = std::make_shared<std::function<void(TStaffList, TPhotos, const QString&)>>(std::move(aDone));
    Tasks().Run(
        StaffChannel,
        [f, company, aClubId, aEntityTypeId, aKnown]() -> TGot {
            TDBClientDashBoard client;
            TGot got;
            got.List = NpsTabShared(client.GetNPSTopStaffScore(f.StartDate, f.EndDate, company, aClubId, f.TagNames, f.TagOperator, f.TagExclude,
                                                               aEntityTypeId));
            // Dereferencing is fine here because NpsTabShared does not return null. True keeps id
            // 0 for the answers without staff.
            got.Photos = NpsTabPhotos(*got.List, aKnown, true);
            return got;
        },
        [this, done](TGot&& aGot) {
            FTopNPSStaffList = aGot.List;
            if (*done) (*done)(FTopNPSStaffList, aGot.Photos, QString());
        },
        [this, done](const QString& aError) {
            // A failed load empties the stored ranking instead of keeping the previous one.
            FTopNPSStaffList = std::make_shared<const TDBList<TNPSStaff>>();
            if (*done) (*done)(FTopNPSStaffList, TPhotos(), aError);
        });
}

// Works like GetNPSTopStaffScore, with the club again passed separately, but has no staff kind and
// asks for members' photos.
void TViewModelDashboardCenterNPS::GetNPSTopSurveyRespLight(const TFrameFilterParams& f, int aClubId, const QSet<QString>& aKnown,
                                                             std::function<void(TAnswerList, TPhotos, const QString&)> aDone) {
    const qint32 company = qint32(TSysVarSettingsVantor::GetInstance().CompanyId());
    struct TGot {
        TAnswerList List;
        TPhotos Photos;
    };
    auto done = std::make_shared<std::function<void(TAnswerList, TPhotos, const QString&)>>(std::move(aDone));
    Tasks().Run(
        LatestChannel,
        [f, company, aClubId, aKnown]() -> TGot {
            TDBClientDashBoard client;
            TGot got;
            got.List = NpsTabShared(client.GetNPSTopSurveyRespLight(f.StartDate, f.EndDate, company, aClubId, f.TagNames, f.TagOperator, f.TagExclude));
            // False makes an id below 1 count as 1, as this panel's SetList does when it names the
            // pictures.
            got.Photos = NpsTabPhotos(*got.List, aKnown, false);
            return got;
        },
        [this, done](TGot&& aGot) {
            FTopNPSSurveyRespLigthList = aGot.List;
            if (*done) (*done)(FTopNPSSurveyRespLigthList, aGot.Photos, QString());
        },
        [this, done](const QString& aError) {
            FTopNPSSurveyRespLigthList = std::make_shared<const TDBList<TNPSSurveyRespLigth>>();
            if (*done) (*done)(FTopNPSSurveyRespLigthList, TPhotos(), aError);
        });
}

// A goal of 49.9 is stored as "49" and -0.5 as "0". The score held by the tab is not touched, so
// NPS() shows the former goal until GetNPSScore has run again.
void TViewModelDashboardCenterNPS::SaveNPSGoal(double aNPSGoal, std::function<void(bool, const QString&)> aDone) {
    // Kept as whole numbers: the integer part, toward zero.
    const QString value = QString::number(qint64(std::trunc(aNPSGoal)));
    struct TSaved {
        bool Success = false;
        QString Message;
    };
    auto done = std::make_shared<std::function<void(bool, const QString&)>>(std::move(aDone));
    Tasks().Run(
        GoalChannel,
        [value]() -> TSaved {
            TDBClientSetting client;
            TSetting* stored = client.Get(QStringLiteral("SrcAPI"), QStringLiteral("NPSGoal"));
            // Declared outside the branch because goal may point to it until SaveUpdate has
            // returned.
            TSetting made;
            TSetting* goal = stored;
            if (!goal) {
                // A club without a goal yet gets one.
                made.SetKeySection(QStringLiteral("SrcAPI"));
                made.SetKeyField(QStringLiteral("NPSGoal"));
                made.SetKeyValueType(1);
                made.SetEditableByUser(1);
                // Only a new setting gets its version here; a stored one goes back with the
                // version it was read with.
                made.SetRecVersion(TDateTime::Now());
                goal = &made;
            }
            goal->SetKeyValue(value);
            const std::unique_ptr<TSysResponseTest> answer = client.SaveUpdate(goal);
            TSaved s;
            // Without an answer object the save counts as failed, with an empty message.
            if (answer) {
                s.Success = answer->Success();
                s.Message = answer->MessageX();
            }
            return s;
        },
        [done](TSaved&& aSaved) {
            if (*done) (*done)(aSaved.Success, aSaved.Message);
        },
        [done](const QString& aError) {
            // The mapped text of a failed call, told apart by its false result.
            if (*done) (*done)(false, aError);
        });
}

// ---------------------------------------------------------------- the staff ranking

namespace {

// The fields must stay in the order in which SetList fills a row: photo, name, score.
QList<TGridField> NpsStaffFields() {
    return {{QStringLiteral("PhotoCalc"), QString(), 68, Qt::AlignCenter, TGridFieldKind::Html},
            {QStringLiteral("SalemanNameCalc"), QString(), 196, Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("NPSDesc"), QString(), 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Html}};
}

// Four fields in the order of the latest answers' rows: photo, member with comment, level, score.
QList<TGridField> NpsLatestFields() {
    return {{QStringLiteral("PhotoCalc"), QString(), 68, Qt::AlignCenter, TGridFieldKind::Html},
            {QStringLiteral("InfoCalc"), QString(), 196, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
            // The level's picture with its text beside it (48 would cut the text).
            {QStringLiteral("NPSDesc"), QString(), 111, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
            {QStringLiteral("NPSValueDesc"), QString(), 48, Qt::AlignCenter, TGridFieldKind::Html}};
}

}  // namespace

TViewModelDashboardCenterNPSTopByStaff::TViewModelDashboardCenterNPSTopByStaff(QObject* aParent)
    : TViewModelBase(aParent), FTopNPSStaffList(std::make_shared<const TDBList<TNPSStaff>>()), FGrid(new TGridTableModel(NpsStaffFields(), this)) {}

// The grid is a child object and is deleted only after the members, so its rows are cleared while
// the list still exists.
TViewModelDashboardCenterNPSTopByStaff::~TViewModelDashboardCenterNPSTopByStaff() { FGrid->SetRows({}); }

// The two kinds of cell differ only in the text ahead of the picture, which a row without staff
// lacks. Both values go in with a single arg call, so a "%1" within the picture name is not
// replaced in turn.
QString TViewModelDashboardCenterNPSTopByStaff::PhotoCell(const QString& aPictureName, bool aNoStaff) {
    return QStringLiteral("<p align=\"center\">%1<img src=\"%2\" width=\"40\" height=\"40\"></p>")
        .arg(aNoStaff ? QString() : QStringLiteral(" "), aPictureName.toHtmlEscaped());
}

void TViewModelDashboardCenterNPSTopByStaff::SetList(TViewModelDashboardCenterNPS::TStaffList aList) {
    if (!aList) return;
    // The rows go before the old list is released by the assignment below.
    FGrid->SetRows({});
    FTopNPSStaffList = std::move(aList);
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    QList<QVariantList> rows;
    for (const TNPSStaff* r : *FTopNPSStaffList) {
        // The name is built from id, photo and version, the same three values NpsTabPhotos asks
        // with, so the cell refers to the photo fetched for this row.
        const QString picture = TDashboardPhotos::NameOf({r->EntityId(), r->PhotoId(), r->PhotoRecVersion()}, demo);
        rows << QVariantList{PhotoCell(picture, r->EntityId() == 0), NPSRules::StaffName(r->Name()), NPSRules::ScoreDesc(r->NPS())};
    }
    FGrid->SetRows(rows);
}

QString TViewModelDashboardCenterNPSTopByStaff::GetEntityTypeDescription() const { return NPSRules::StaffKindText(FEntityType); }

void TViewModelDashboardCenterNPSTopByStaff::SetEntityTypeEnumBinding(int aEntityTypeId) {
    // A kind without a text is ignored and the former one stays, so GetEntityTypeDescription keeps
    // matching an accepted choice.
    if (!NPSRules::StaffKindText(aEntityTypeId).isEmpty()) FEntityType = aEntityTypeId;
}

// ---------------------------------------------------------------- the latest answers

TViewModelDashboardCenterNPSTopSurveyResp::TViewModelDashboardCenterNPSTopSurveyResp(QObject* aParent)
    : TViewModelBase(aParent), FTopSurveyRespLigthList(std::make_shared<const TDBList<TNPSSurveyRespLigth>>()),
      FGrid(new TGridTableModel(NpsLatestFields(), this)) {}

// Clears the rows while the list is still alive, as in the staff panel.
TViewModelDashboardCenterNPSTopSurveyResp::~TViewModelDashboardCenterNPSTopSurveyResp() { FGrid->SetRows({}); }

void TViewModelDashboardCenterNPSTopSurveyResp::SetList(TViewModelDashboardCenterNPS::TAnswerList aList) {
    if (!aList) return;
    // As in the staff panel, the grid is emptied before the list behind it changes.
    FGrid->SetRows({});
    FTopSurveyRespLigthList = std::move(aList);
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    QList<QVariantList> rows;
    for (const TNPSSurveyRespLigth* r : *FTopSurveyRespLigthList) {
        // Every answer has its member: no "NoStaff" here.
        const QString picture = TDashboardPhotos::NameOf({qMax<qint64>(1, r->EntityId()), r->PhotoId(), r->PhotoRecVersion()}, demo);
        // The values must follow NpsLatestFields. The cell is the staff panel's, with false
        // because a member is assumed even for id 0, which is named as 1.
        rows << QVariantList{TViewModelDashboardCenterNPSTopByStaff::PhotoCell(picture, false), NPSRules::LatestInfo(*r), NPSRules::LatestLevel(*r),
                             NPSRules::LatestScore(*r)};
    }
    FGrid->SetRows(rows);
}
