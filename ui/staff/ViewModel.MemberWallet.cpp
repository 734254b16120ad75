/*
 * Runs the client list of a professor or a nutritionist: a page of rows with ticks, the filters,
 * the hand-over of ticked clients to another staff member, and the recipients of a send. The base
 * class does the work for both; each subclass constructor gives Configure its row accessors, a
 * fetch and a hand-over call. LoadPage runs the fetch as a task, SetPage swaps in the result, and
 * the grid model reads that page through the accessors. Ticks live in the row objects, so they go
 * when the page is replaced. Texts, pictures and widths that differ by family come from kFamilies.
 */
#include "ViewModel.MemberWallet.h"

#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.FilterParams.h"
#include "Sys.Connection.h"
#include "Sys.Response.Test.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QSet>

#include <algorithm>

namespace MemberWallet {

namespace {

// Info picks an entry by position, so the professor's must stay first and the nutritionist's
// second. The two lists of picture names are indexed by state, 0 to 5; slot 4 is null, and
// BadgeCell then shows nothing. Captions contain accented letters and are read back with fromUtf8.
const TFamilyInfo kFamilies[] = {
    {TFamily::Trainer, "TFrameTrainerMemberWallet", "TTrainerView", "Professor", "Sem professor", "Plano de treino", "Avaliação física",
     "TWorkoutAssignedMbrExtra", "TAssessmentAssignedMbrExtra", true, "Novo Treino/AF", "Associar professor", "Escolha um professor",
     "Qual o professor que pretende associar?",
     "Atenção! Ao executar esta operação, os clientes ficarão associados ao professor que selecionar. ", "Selecione um professor.", 701,
     702, "wa",
     {"waWithoutWorkout", "waExpiredWorkout", "waValidWorkout", "waWillExpireWorkout", nullptr, "waSIT"},
     {"aaWithoutAssessment", "aaExpiredAssessment", "aaValidAssessment", "aaWillExpireAssessment", nullptr, "aaSIT"}, false, 100,
     "LastNutrioAsstDesc", "Av. Física (Nutr.)", Qt::AlignCenter, "WorkoutAssignedTag", "Plano de Treino", "Aval. Física", 120,
     "TTrainerMemberWalletView"},
    {TFamily::Nutrio, "TFrameNutrioMemberWallet", "TNutrioView", "Nutricionista", "Sem nutricionista", "Plano alimentar",
     "Avaliação nutricional", "TNutPlanAssignedExtra", "TNutAsstAssignedExtra", false, "Iniciar consulta", "Associar nutricionista",
     "Escolha um nutricionista", "Qual o nutricionista que pretende associar?",
     "Atenção! Ao executar esta operação, os clientes ficarão associados ao nutricionista que selecionar. ",
     "Selecione um nutricionista.", 751, 751, "npa",
     {"npaWithoutNutPlan", "npaExpiredNutPlan", "npaValidNutPlan", "npaWillExpireNutPlan", nullptr, "npaSIT"},
     {"naaWithoutNutAsst", "naaExpiredNutAsst", "naaValidNutAsst", "naaWillExpireNutAsst", nullptr, "naaSIT"}, true, 78,
     "LastTrainerAsstDesc", "Av. Física (Prof.)", Qt::AlignLeft | Qt::AlignVCenter, "NutritionAssignedTag", "P. Alimentar",
     "Av. Nutricional", 100, "TNutrioMemberWalletView"},
};

}  // namespace

const TFamilyInfo& Info(TFamily aFamily) { return kFamilies[aFamily == TFamily::Nutrio ? 1 : 0]; }

// The link target is the row's id, while the text is the code. The code is padded before it is
// escaped, so an entity such as &amp; counts as the one character it shows.
QString CodeCell(qint64 aId, const QString& aColor, const QString& aCode) {
    // Codes line up: shorter ones are padded to ten characters.
    const QString code = aCode.size() >= 10 ? aCode : aCode.leftJustified(10, QLatin1Char(' '));
    // Colour and code go in with a single arg call, so a code that contains "%2" is not taken for
    // a placeholder.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aId).arg(aColor, code.toHtmlEscaped());
}

// A zero date means there is none and reads "...".
QString DateText(TDateTime aValue) { return aValue.IsZero() ? QStringLiteral("...") : aValue.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// Text of a state for the first badge (plan) or the second (assessment). Each family has its own
// enums, so the same number goes through a different translation. Outside 0 to 5 the text is empty
// and no cast is made.
QString StateText(TFamily aFamily, bool aFirst, qint64 aState) {
    if (aState < 0 || aState > 5) return QString();
    if (aFamily == TFamily::Trainer)
        return aFirst ? TEnumTranslator::Translate(TWorkoutAssigned(aState)) : TEnumTranslator::Translate(TAssessmentAssigned(aState));
    return aFirst ? TEnumTranslator::Translate(TNutPlanAssigned(aState)) : TEnumTranslator::Translate(TNutAsstAssigned(aState));
}

// Picture plus text for a badge column. The text sits in a z element whose letter case depends on
// the family; "%2" appears twice in the pattern so that the opening and closing tags agree.
QString BadgeCell(const TFamilyInfo& aInfo, bool aFirst, qint64 aState, bool aNoInterest) {
    constexpr qint64 kSIT = 5;
    // The no-interest flag wins over the stored state: a professor's client with state 2 and the
    // flag set gets "waSIT", not "waValidWorkout".
    const qint64 state = aNoInterest ? kSIT : aState;
    // Guards the array index below, since the state comes from the row unchecked. State 6 gives an
    // empty cell.
    if (state < 0 || state > 5) return QString();
    const char* picture = (aFirst ? aInfo.FirstNames : aInfo.SecondNames)[state];
    if (!picture) return QString();
    const QString z = aInfo.UpperZ ? QStringLiteral("Z") : QStringLiteral("z");
    return QStringLiteral("<IMG src=\"%1\"><%2>%3</%2>").arg(QLatin1String(picture), z, StateText(aInfo.Family, aFirst, state));
}

// Zero and negative values both read "Não".
QString SessioXCell(qint64 aSessioX) {
    return aSessioX > 0 ? QStringLiteral("<IMG src=\"saWithSessioX\"><z>Sim</z>") : QStringLiteral("<IMG src=\"saWithoutSessioX\"><z>Não</z>");
}

QString SelectedText(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

// The name is filled in last, so a percent sign in it is left as it is.
QString TitleText(qint32 aTotal, const QString& aStaff) { return QStringLiteral("%1 Clientes - %2").arg(aTotal).arg(aStaff); }

QString TagModeText(bool aExclude) { return aExclude ? QStringLiteral("Excluir as etiquetas") : QStringLiteral("Incluir as etiquetas"); }

// Three outcomes: one tick gives that client's id, no tick gives 0 with no message, and two or
// more give 0 with the message to show. A caller must look at the message to tell the last two
// apart.
TAddTarget AddTargetOf(const QList<qint64>& aTicked) {
    if (aTicked.size() > 1) return {0, QStringLiteral("Selecione apenas 1 cliente para aplicar esta ação.")};
    return {aTicked.isEmpty() ? 0 : aTicked.front(), QString()};
}

// Answers with either a Kind to go on with or a Refusal to show. Entry 3 asks for no permission
// here, while entries without a case, such as 2 or 5, are refused by the default branch.
TSendDecision DecideSend(int aEntry, bool aEnableBrevo) {
    const QString refused = QStringLiteral("Utilizador sem permissões para esta operação.");
    TSendDecision d;
    switch (aEntry) {
        case 1:
            if (TSysVarPermissions::HasRolesUIPermission(801)) d.Kind = 1;
            else d.Refusal = refused;
            return d;
        case 3: d.Kind = 3; return d;
        case 6:
        case 7:
            // The setting is tested before the permission, so with it off every user reads
            // "Brevemente disponível!", whether or not they hold 802.
            if (!aEnableBrevo) d.Refusal = QStringLiteral("Brevemente disponível!");
            else if (!TSysVarPermissions::HasRolesUIPermission(802)) d.Refusal = refused;
            else {
                d.Kind = aEntry;
                // Entries 6 and 7 are the only ones that ask for the consent check.
                d.ConsentCheck = true;
            }
            return d;
        default: d.Refusal = refused; return d;
    }
}

}  // namespace MemberWallet

using namespace MemberWallet;

// The grid's rows over the page's list.
class TViewModelMemberWallet::TRows : public TGridModel {
public:
    // Keeps a reference to its owner and no rows of its own, so it sees a new page as soon as
    // FPage is replaced. The owner must outlive it.
    TRows(TViewModelMemberWallet& aOwner, QList<TGridField> aFields) : TGridModel(std::move(aFields)), FOwner(aOwner) {}
    // Before the first page Rows is null, which counts as an empty grid.
    int RowCount() const override { return FOwner.FPage.Rows ? int(FOwner.FPage.Rows->size()) : 0; }
    QVariant Value(int aRow, int aField) const override {
        if (aRow < 0 || aRow >= RowCount()) return {};
        const TDBObject& r = *FOwner.FPage.Rows->at(aRow);
        const TMemberWalletRowAccess& a = FOwner.FAccess;
        const TFamilyInfo& info = FOwner.Info();
        // These numbers are positions in the list WalletFields returns. A column inserted or moved
        // there must be renumbered here, or cells show under the wrong header.
        switch (aField) {
            case 0: return a.Selected(r);
            case 1:
                return CodeCell(a.Id(r), TSysVarSettingsVantor::GetInstance().GridLinkColor(), a.Code(r));
            case 2: return a.Name(r);
            // Clamped before the narrowing cast; without it a status of 256 would wrap round to 0
            // and read as a different, valid-looking status.
            case 3: return TEnumTranslator::Translate(TMemberStatus(quint8(std::clamp<qint64>(a.Status(r), 0, 255))));
            case 4: return a.CellPhone(r);
            case 5: return DateText(a.Registered(r));
            case 6: return DateText(a.LastCheckIn(r));
            case 7: return DateText(a.OtherAsst(r));
            case 8: return BadgeCell(info, true, a.First(r), a.NoFirst(r));
            case 9: return BadgeCell(info, false, a.Second(r), a.NoSecond(r));
            case 10: return SessioXCell(a.SessioX(r));
            default: return {};
        }
    }
    bool SetChecked(int aRow, int aField, bool aChecked) override {
        // Only the tick column can be written. A false answer means that nothing changed.
        if (aField != 0 || aRow < 0 || aRow >= RowCount()) return false;
        // The tick goes straight into the row object, where GetCountSelected, SelectedIds and
        // Recipients read it.
        FOwner.FAccess.SetSelected(*FOwner.FPage.Rows->at(aRow), aChecked);
        return true;
    }

private:
    TViewModelMemberWallet& FOwner;
};

namespace {

QList<TGridField> WalletFields(const TFamilyInfo& i) {
    const auto centre = Qt::AlignCenter;
    // The order fixes the field numbers that TRows::Value and SetChecked use. Names, captions and
    // widths that differ by family come from the info entry, so both wallets keep the same column
    // positions.
    QList<TGridField> f{
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
        {QStringLiteral("IdLink"), QStringLiteral("Código"), i.CodeWidth, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html},
        {QStringLiteral("MemberName"), QStringLiteral("Nome"), 250},
        {QStringLiteral("MemberStatusDesc"), QStringLiteral("Estado"), 90},
        {QStringLiteral("CellPhone"), QStringLiteral("Telemóvel"), 100},
        {QStringLiteral("RegistrationDate"), QStringLiteral("Inscrição"), 100},
        {QStringLiteral("LastCheckInDesc"), QStringLiteral("Última Entrada"), 120},
        {QString::fromLatin1(i.OtherAsstField), QString::fromUtf8(i.OtherAsstCaption), 120, i.OtherAsstAlign},
        {QString::fromLatin1(i.FirstField), QString::fromUtf8(i.FirstCaption), i.BadgeWidth, centre, TGridFieldKind::Html},
        // "Sem avaliação" takes more room than the first badge's texts.
        {QStringLiteral("AssessmentAssignedTag"), QString::fromUtf8(i.SecondCaption), std::max(i.BadgeWidth, 120), centre, TGridFieldKind::Html},
        {QStringLiteral("SessioXAssignedTag"), QStringLiteral("Cliente PT"), 120, centre, TGridFieldKind::Html, i.SessioX},
    };
    return f;
}

// Accessors for the fields both row classes have under the same names. First, NoFirst, SessioX and
// OtherAsst are left out because their source differs; each wallet's constructor must add them
// before Configure, since the grid calls them.
template <class TRow>
TMemberWalletRowAccess CommonAccess() {
    TMemberWalletRowAccess a;
    // An unchecked downcast: it holds only while the rows come from the fetch of the same family
    // as TRow.
    auto row = [](const TDBObject& o) -> const TRow& { return static_cast<const TRow&>(o); };
    a.Id = [row](const TDBObject& o) { return row(o).Id(); };
    a.Code = [row](const TDBObject& o) { return row(o).CustomCod(); };
    a.Name = [row](const TDBObject& o) { return row(o).MemberName(); };
    a.CellPhone = [row](const TDBObject& o) { return row(o).CellPhone(); };
    a.Email = [row](const TDBObject& o) { return row(o).Email(); };
    a.Status = [row](const TDBObject& o) { return row(o).MemberStatusId(); };
    a.Second = [row](const TDBObject& o) { return row(o).AssessmentAssigned(); };
    a.NoSecond = [row](const TDBObject& o) { return row(o).NoAssessment(); };
    a.Selected = [row](const TDBObject& o) { return row(o).IsSelected(); };
    a.Marketing = [row](const TDBObject& o) { return row(o).MarketingPromotionsAuth(); };
    a.SetSelected = [](TDBObject& o, bool v) { static_cast<TRow&>(o).SetIsSelected(v); };
    a.Registered = [row](const TDBObject& o) { return row(o).RegistrationDate(); };
    a.LastCheckIn = [row](const TDBObject& o) { return row(o).LastCheckIn(); };
    return a;
}

// Each percent sign becomes a space, so "ana%silva" is searched as "ana silva" and the length
// stays the same.
QString WithoutPercent(QString aText) { return aText.replace(QLatin1Char('%'), QLatin1Char(' ')); }

}  // namespace

// Starts on the club of the settings and on clients without staff (id 0). The page cannot be used
// yet: FModel and the fetch are set only when the subclass constructor calls Configure.
TViewModelMemberWallet::TViewModelMemberWallet(TFamily aFamily, QObject* aParent) : TViewModelBase(aParent), FFamily(aFamily) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = {settings.ClubId(), settings.ClubName()};
    FStaff = {0, QString::fromUtf8(Info().NoStaff)};
    FStaffForChange = {kAll, QString()};
    FSessioX = {kAll, QStringLiteral("Todos")};
}

// Defined here because TRows is complete only in this file; the header merely declares it.
TViewModelMemberWallet::~TViewModelMemberWallet() = default;

TGridModel* TViewModelMemberWallet::Model() const { return FModel.get(); }

// The list is a copy, but the pointers in it still belong to the page and may dangle once SetPage
// replaces that page.
QList<TDBObject*> TViewModelMemberWallet::RowObjects() const { return FPage.Rows ? *FPage.Rows : QList<TDBObject*>(); }

// Must run once before any page is set or loaded, because SetPage and MarkAllRows use FModel
// without a null test.
void TViewModelMemberWallet::Configure(TMemberWalletRowAccess aAccess, TFetch aFetch, TSetStaff aSetStaff) {
    FAccess = std::move(aAccess);
    FModel = std::make_unique<TRows>(*this, WalletFields(Info()));
    FFetch = std::move(aFetch);
    FSetStaff = std::move(aSetStaff);
}

// The given name counts only for a real person. For kAll and for 0 the fixed texts are used, so
// callers may pass an empty name with them.
void TViewModelMemberWallet::SetStaff(qint64 aId, const QString& aName) {
    if (aId == kAll) FStaff = {kAll, QStringLiteral("Todos")};
    else if (aId == 0) FStaff = {0, QString::fromUtf8(Info().NoStaff)};
    else FStaff = {aId, aName};
}

// Choosing all goes back to the default pick. Another id is kept even when StateText has no text
// for it.
void TViewModelMemberWallet::SetFirstStatus(qint64 aId) {
    FFirst = aId == kAll ? TPick{} : TPick{aId, StateText(FFamily, true, aId)};
}

void TViewModelMemberWallet::SetSecondStatus(qint64 aId) {
    FSecond = aId == kAll ? TPick{} : TPick{aId, StateText(FFamily, false, aId)};
}

// kAll is tested first, so its own value is never read as a yes or no; after that, any id above 0
// is "Sim".
void TViewModelMemberWallet::SetSessioX(qint64 aId) {
    if (aId == kAll) FSessioX = {kAll, QStringLiteral("Todos")};
    else FSessioX = {aId, aId > 0 ? QStringLiteral("Sim") : QStringLiteral("Não")};
}

// Takes over the shared filter values, using the half that belongs to this family. The member
// text, dates and page are not touched; BuildQuery receives those as arguments.
void TViewModelMemberWallet::SetFiltersFrom(const TFrameFilterParams& p, bool aAtSetUp) {
    const TSysConnection& session = TSysConnection::GetInstance();
    const TClassMeta& own = FFamily == TFamily::Trainer ? TTrainer::StaticMeta : TNutrio::StaticMeta;
    const bool trainer = FFamily == TFamily::Trainer;
    // On set-up, a signed-in professor or nutritionist starts on their own clients, whatever staff
    // filter was passed. The class is compared by the address of its StaticMeta, so it has to be
    // exactly this family's. A professor who opens the nutritionist's wallet gets the filter's
    // staff instead.
    if (aAtSetUp && session.EntityType() == &own && session.EntityId() > 0) SetStaff(session.EntityId(), session.Name());
    else SetStaff(trainer ? p.TrainerId : p.NutrioId, trainer ? p.TrainerName : p.NutrioName);
    SetFirstStatus(trainer ? p.WorkoutAssignedId : p.NutPlanAssignedId);
    SetSecondStatus(trainer ? p.AssessmentAssignedId : p.NutAsstAssignedId);
    SetClub(p.ClubId, p.ClubName);
    FTagExclude = p.TagExclude;
}

bool TViewModelMemberWallet::CanPickStaff() const { return TSysVarPermissions::HasRolesUIPermission(Info().StaffPickerPermission); }

// Puts the picks held here together with the values still in the controls. It changes nothing, and
// the TQuery it returns is a plain value that a task can take along. MemberId, the day counts and
// TagOperator are not set and keep the defaults of TQuery.
TViewModelMemberWallet::TQuery TViewModelMemberWallet::BuildQuery(const QString& aMemberText, qint32 aSearchColumn, bool aShowSuspended,
                                                                  QDate aFirstBegin, QDate aFirstEnd, QDate aSecondBegin, QDate aSecondEnd,
                                                                  qint32 aPageSize, qint32 aPage, const QString& aTagNames,
                                                                  qint32 aCompanyId) const {
    TQuery q;
    q.MemberFilter = WithoutPercent(aMemberText);
    q.SearchColumn = aSearchColumn;
    q.FirstStatus = qint32(FFirst.Id);
    q.SecondStatus = qint32(FSecond.Id);
    // A family without this filter asks for all, whatever pick FSessioX holds.
    q.SessioX = Info().SessioX ? qint32(FSessioX.Id) : qint32(kAll);
    q.StaffId = qint32(FStaff.Id);
    q.ClubId = qint32(FClub.Id);
    q.CompanyId = aCompanyId;
    // Makes the end date inclusive: midnight plus one day less one millisecond is 23:59:59.999 of
    // the same day. With plain midnight, whatever happened during the last day would fall outside
    // the range.
    const auto endOfDay = [](QDate d) { return TDateTime::FromDate(d).AddMs(TDateTime::MsPerDay - 1); };
    q.FirstBegin = TDateTime::FromDate(aFirstBegin);
    q.FirstEnd = endOfDay(aFirstEnd);
    q.SecondBegin = TDateTime::FromDate(aSecondBegin);
    q.SecondEnd = endOfDay(aSecondEnd);
    // Status 1 is asked for in both cases; showing suspended clients adds 3.
    q.StatusIds = aShowSuspended ? QList<qint64>{1, 3} : QList<qint64>{1};
    q.NumberOfRecords = aPageSize;
    // Pages count from 1 for the caller and from 0 in the query: page 3 becomes index 2, and 0 or
    // less stays at the first page.
    q.PageIndex = qMax(0, aPage - 1);
    q.TagNames = aTagNames;
    q.TagExclude = FTagExclude;
    return q;
}

// 0 stands for no such row, the same value SelectedIds and Recipients skip.
qint64 TViewModelMemberWallet::RowId(int aRow) const {
    return aRow >= 0 && aRow < RowCount() ? FAccess.Id(*FPage.Rows->at(aRow)) : 0;
}

int TViewModelMemberWallet::RowCount() const { return FPage.Rows ? int(FPage.Rows->size()) : 0; }

// Counts ticked rows, not clients: a client ticked in two rows counts twice here but once in
// SelectedIds.
int TViewModelMemberWallet::GetCountSelected() const {
    int n = 0;
    if (FPage.Rows)
        for (const TDBObject* r : *FPage.Rows) n += FAccess.Selected(*r) ? 1 : 0;
    return n;
}

// Sets the tick on the rows of the loaded page only; clients on other pages are not reached.
// FAllMarked follows even when the page is empty.
void TViewModelMemberWallet::MarkAllRows(bool aIsSelect) {
    FAllMarked = aIsSelect;
    if (FPage.Rows)
        for (TDBObject* r : *FPage.Rows) FAccess.SetSelected(*r, aIsSelect);
    // The rows were changed behind the model's back, so it has to be told. The test avoids
    // announcing the range 0 to -1 on an empty page.
    if (RowCount() > 0) FModel->RowsChanged(0, RowCount() - 1);
}

// The clients a hand-over acts on, in row order, without id 0 and without repeats: ticked rows
// with ids 7, 0, 7 and 9 give 7 and 9.
QList<qint64> TViewModelMemberWallet::SelectedIds() const {
    QList<qint64> ids;
    QSet<qint64> seen;
    if (FPage.Rows)
        for (const TDBObject* r : *FPage.Rows) {
            const qint64 id = FAccess.Id(*r);
            if (FAccess.Selected(*r) && id != 0 && !seen.contains(id)) {
                seen.insert(id);
                ids << id;
            }
        }
    return ids;
}

// One recipient for each ticked row with an id, copied out of the row so that the list stays valid
// after the page is replaced.
QList<TSendRecipient> TViewModelMemberWallet::Recipients(int aKind) const {
    QList<TSendRecipient> out;
    if (!FPage.Rows) return out;
    for (const TDBObject* r : *FPage.Rows) {
        if (FAccess.Id(*r) == 0 || !FAccess.Selected(*r)) continue;
        TSendRecipient x;
        x.Id = FAccess.Id(*r);
        x.Code = FAccess.Code(*r);
        x.Name = FAccess.Name(*r);
        // Only e-mail marketing uses the address; other kinds take the cell phone.
        // ContactIsCellphone must follow the same test. The contact may be empty, as nothing is
        // filtered out here.
        x.Contact = aKind == smtEmailMarketing ? FAccess.Email(*r) : FAccess.CellPhone(*r);
        x.ContactIsCellphone = aKind != smtEmailMarketing;
        x.MarketingPromotionsAuth = FAccess.Marketing(*r);
        // Starts as not verified; the row only tells what the client authorised.
        x.ConsentVerified = false;
        out << x;
    }
    return out;
}

// The object carries only the id and belongs to this view model's collector, so the caller must
// not delete it.
TMemberView* TViewModelMemberWallet::GetMemberForSearch(qint64 aMemberId) {
    auto* m = GarbageCollector().Add(std::make_unique<TMemberView>());
    m->SetId(aMemberId);
    return m;
}

// An empty text means the hand-over may go ahead. The missing staff member is reported first; with
// one picked but no client ticked, the text is "(0) Selecionados".
QString TViewModelMemberWallet::HandOverRefusal() const {
    if (FStaffForChange.Id <= 0) return QString::fromUtf8(Info().NobodyPicked);
    if (SelectedIds().isEmpty()) return SelectedText(0);
    return QString();
}

bool TViewModelMemberWallet::MayOpenHandOver() const { return TSysVarPermissions::HasRolesUIPermission(Info().HandOverPermission); }

// The only place where the page changes. Reload comes last because the model reads FPage, and the
// total and mark should already match when the grid redraws.
void TViewModelMemberWallet::SetPage(TPage aPage) {
    FPage = std::move(aPage);
    FTotal = FPage.Total;
    FAllMarked = false;
    FModel->Reload();
}

// The total drops to 0 at once, while the old rows stay until the answer arrives. aShown runs
// after the page is in place, so it can read the new rows and total.
void TViewModelMemberWallet::LoadPage(const TQuery& aQuery, std::function<void()> aShown, TError aError, std::function<void()> aFinally) {
    FTotal = 0;
    // The task gets copies of the fetch and the query and does not touch this object, whose
    // filters may change while it runs.
    TFetch fetch = FFetch;
    Tasks().Run(
        QStringLiteral("load"), [fetch, aQuery] { return fetch(aQuery); },
        [this, aShown](TPage&& aPage) {
            SetPage(std::move(aPage));
            if (aShown) aShown();
        },
        [this, aError](const QString& aText) {
            // Never without a list: an empty one after a failure.
            SetPage({});
            if (aError) aError(aText);
        },
        std::move(aFinally));
}

// Sends the ticked clients to the staff member in FStaffForChange. It makes no check of its own,
// so HandOverRefusal has to be asked first. The page is not read again here: aDone gets the
// server's success flag and message and decides what follows.
void TViewModelMemberWallet::HandOver(std::function<void(bool, const QString&)> aDone, TError aError) {
    // Ids and staff are taken now, so ticks changed while the task runs do not alter what is sent.
    const QList<qint64> ids = SelectedIds();
    const qint32 staff = qint32(FStaffForChange.Id);
    TSetStaff set = FSetStaff;
    Tasks().Run(
        QStringLiteral("handover"), [set, ids, staff] { return set(ids, staff); },
        [aDone](std::pair<bool, QString>&& r) {
            if (aDone) aDone(r.first, r.second);
        },
        std::move(aError));
}

// The name must be the one LoadPage gives its task; a running hand-over has another name and is
// not affected.
void TViewModelMemberWallet::CancelLoad() { Tasks().Cancel(QStringLiteral("load")); }

// ------------------------------------------------------------------ the two wallets

namespace {

// A list of TId of aIds (the arena keeps the items).
void FillIds(TDBList<TId>& aList, const QList<qint64>& aIds, TObjectArena& aArena) {
    for (qint64 id : aIds) {
        auto* t = aArena.Make<TId>();
        t->SetId(id);
        aList.AddObject(t);
    }
}

}  // namespace

// Adds the accessors that CommonAccess leaves open, reading the workout as the first badge and the
// nutritionist's last assessment as the other date, then passes on the two server calls. The
// lambdas capture nothing of this object, so they can run in a task.
TViewModelTrainerMemberWallet::TViewModelTrainerMemberWallet(QObject* aParent) : TViewModelMemberWallet(TFamily::Trainer, aParent) {
    TMemberWalletRowAccess a = CommonAccess<TTrainerMemberWalletView>();
    auto row = [](const TDBObject& o) -> const TTrainerMemberWalletView& { return static_cast<const TTrainerMemberWalletView&>(o); };
    a.First = [row](const TDBObject& o) { return row(o).WorkoutAssigned(); };
    a.NoFirst = [row](const TDBObject& o) { return row(o).NoWorkout(); };
    a.SessioX = [row](const TDBObject& o) { return row(o).SessioXAssigned(); };
    a.OtherAsst = [row](const TDBObject& o) { return row(o).LastNutrioAsst(); };
    Configure(
        std::move(a),
        [](const TQuery& q) {
            TPage p;
            auto client = std::make_shared<TDBClientTrainerMemberWallet>();
            // Declared before the list that points into it, so it is destroyed after that list. It
            // must last until both calls below are done, since both read statuses.
            TObjectArena arena;
            TDBList<TId> statuses;
            FillIds(statuses, q.StatusIds, arena);
            auto owned = std::make_shared<TDBOwnedList<TTrainerMemberWalletView>>(client->GetTrainerMemberWallet(
                q.MemberFilter, q.SearchColumn, q.MemberId, q.FirstStatus, q.SecondStatus, q.SessioX, q.FirstDays, q.SecondDays, q.StaffId,
                q.ClubId, q.CompanyId, q.FirstBegin, q.FirstEnd, q.SecondBegin, q.SecondEnd, false, statuses, q.NumberOfRecords, q.PageIndex,
                q.TagNames, q.TagOperator, q.TagExclude));
            // Takes the same filters as the list call, without page size and index, so it counts
            // all matching clients and not just this page. A filter added to one call must be
            // added to the other, or title and rows disagree.
            p.Total = client->GetCountTrainerMemberWallet(q.MemberFilter, q.SearchColumn, q.MemberId, q.FirstStatus, q.SecondStatus,
                                                          q.SessioX, q.FirstDays, q.SecondDays, q.StaffId, q.ClubId, q.CompanyId,
                                                          q.FirstBegin, q.FirstEnd, q.SecondBegin, q.SecondEnd, false, statuses, q.TagNames,
                                                          q.TagOperator, q.TagExclude);
            // Created even when the server returns no list, so a finished fetch gives an empty
            // page and not a null one.
            p.Rows = std::make_shared<QList<TDBObject*>>();
            if (*owned)
                for (TTrainerMemberWalletView* r : **owned) p.Rows->append(r);
            // Rows holds bare pointers; the list that owns the objects travels with them in the
            // page. Without this they would be freed when the lambda returns.
            p.Owner = owned;
            p.Client = client;
            return p;
        },
        [](const QList<qint64>& aIds, qint32 aStaff) {
            TObjectArena arena;
            TDBList<TId> ids;
            FillIds(ids, aIds, arena);
            // The arena above must live through this call, because the ids in the list belong to
            // it.
            const auto answer = TDBClientTrainerMemberWallet().SetTrainerOnMember(ids, aStaff);
            // No answer counts as failure with an empty message.
            return std::make_pair(answer && answer->Success(), answer ? answer->MessageX() : QString());
        });
}

QList<TTrainerMemberWalletView*> TViewModelTrainerMemberWallet::TrainerMemberWalletList() const {
    QList<TTrainerMemberWalletView*> out;
    // The cast relies on the page having been filled by this wallet's own fetch.
    for (TDBObject* r : RowObjects()) out << static_cast<TTrainerMemberWalletView*>(r);
    return out;
}

// The counterpart for nutritionists: the first badge is the nutrition plan, and the other date is
// the professor's last assessment. The fetch has the same shape as the professor's, so a change to
// how a page is built or kept alive usually belongs in both.
TViewModelNutrioMemberWallet::TViewModelNutrioMemberWallet(QObject* aParent) : TViewModelMemberWallet(TFamily::Nutrio, aParent) {
    TMemberWalletRowAccess a = CommonAccess<TNutrioMemberWalletView>();
    auto row = [](const TDBObject& o) -> const TNutrioMemberWalletView& { return static_cast<const TNutrioMemberWalletView&>(o); };
    a.First = [row](const TDBObject& o) { return row(o).NutritionAssigned(); };
    a.NoFirst = [row](const TDBObject& o) { return row(o).NoNutritionPlan(); };
    // This wallet reads no such value from its rows, but the accessor must exist because
    // TRows::Value calls it for field 10.
    a.SessioX = [](const TDBObject&) { return qint64(0); };
    a.OtherAsst = [row](const TDBObject& o) { return row(o).LastTrainerAsst(); };
    Configure(
        std::move(a),
        [](const TQuery& q) {
            TPage p;
            auto client = std::make_shared<TDBClientNutrioMemberWallet>();
            TObjectArena arena;
            TDBList<TId> statuses;
            FillIds(statuses, q.StatusIds, arena);
            // Unlike the professor's call, this one takes no SessioX filter, so q.SessioX has no
            // effect here.
            auto owned = std::make_shared<TDBOwnedList<TNutrioMemberWalletView>>(client->GetNutrioMemberWallet(
                q.MemberFilter, q.SearchColumn, q.MemberId, q.FirstStatus, q.SecondStatus, q.FirstDays, q.SecondDays, q.StaffId, q.ClubId,
                q.CompanyId, q.FirstBegin, q.FirstEnd, q.SecondBegin, q.SecondEnd, false, statuses, q.NumberOfRecords, q.PageIndex,
                q.TagNames, q.TagOperator, q.TagExclude));
            p.Total = client->GetCountNutrioMemberWallet(q.MemberFilter, q.SearchColumn, q.MemberId, q.FirstStatus, q.SecondStatus,
                                                         q.FirstDays, q.SecondDays, q.StaffId, q.ClubId, q.CompanyId, q.FirstBegin,
                                                         q.FirstEnd, q.SecondBegin, q.SecondEnd, false, statuses, q.TagNames, q.TagOperator,
                                                         q.TagExclude);
            p.Rows = std::make_shared<QList<TDBObject*>>();
            if (*owned)
                for (TNutrioMemberWalletView* r : **owned) p.Rows->append(r);
            // Keeps the row objects alive for as long as the page, or a copy of it, exists.
            p.Owner = owned;
            p.Client = client;
            return p;
        },
        [](const QList<qint64>& aIds, qint32 aStaff) {
            TObjectArena arena;
            TDBList<TId> ids;
            FillIds(ids, aIds, arena);
            const auto answer = TDBClientNutrioMemberWallet().SetNutrioOnMember(ids, aStaff);
            return std::make_pair(answer && answer->Success(), answer ? answer->MessageX() : QString());
        });
}

QList<TNutrioMemberWalletView*> TViewModelNutrioMemberWallet::NutrioMemberWalletList() const {
    QList<TNutrioMemberWalletView*> out;
    for (TDBObject* r : RowObjects()) out << static_cast<TNutrioMemberWalletView*>(r);
    return out;
}
