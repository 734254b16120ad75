/*
 * Loads the class occurrences of one date for the chosen club, trainer and class type, shows them
 * as grid rows and books members or guests into them. Server calls run as jobs on two channels,
 * "load" for the list and "book" for everything that creates a booking or a class of the day. The
 * grid model holds plain pointers into the list kept by the view model, so its rows are emptied
 * before that list is replaced or dropped. A booking works on a target copied out of its row, and
 * the static rule functions turn the server's verdict and message into the next step or the text
 * to show.
 */
#include "ViewModel.TrainerDailyClasses.Search.h"

#include "Classes.ColorDot.h"
#include "DB.Client.ClassTicket.h"
#include "DB.Client.DaiCla.h"
#include "DB.Schema.h"
#include "Sys.Exceptions.h"

#include <limits>
#include "DB.Schema.Views.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"

#include <QImage>
#include <QPainter>

namespace {

// The position of an entry here is the field number used elsewhere: the cases in Value and the 0
// tested in SetChecked follow this order. Inserting or moving a column means renumbering both,
// while callers that go through FieldOf by name keep working.
QList<TGridField> DailyClassesFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, centre, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 90, left, TGridFieldKind::Html},
            {QStringLiteral("ClassColor"), QString(), 0, left, TGridFieldKind::Text, false},
            {QStringLiteral("ClassXDescriptionWithColor"), QStringLiteral("Modalidade"), 220, left, TGridFieldKind::Html},
            {QStringLiteral("ClassStartDesc"), QStringLiteral("Início"), 70, centre},
            {QStringLiteral("Duration"), QStringLiteral("Duração (min.)"), 110, centre, TGridFieldKind::Integer},
            {QStringLiteral("TrainerName"), QStringLiteral("Professor"), 160, left},
            {QStringLiteral("Studio"), QStringLiteral("Local"), 120, left},
            {QStringLiteral("Availability"), QStringLiteral("Lotação"), 80, centre, TGridFieldKind::Integer},
            {QStringLiteral("SubscriberCount"), QStringLiteral("Inscritos"), 80, centre, TGridFieldKind::Integer},
            {QStringLiteral("ConfirmedCount"), QStringLiteral("Confirmados"), 103, centre, TGridFieldKind::Integer},
            {QStringLiteral("AddMember"), QStringLiteral(" "), 50, centre, TGridFieldKind::Html, true, gftNone, false}};
}

// A null answer becomes false with an empty text, the same as a refusal without a reason, so the
// rule functions need no null case of their own.
std::pair<bool, QString> DailyClassAnswer(const std::unique_ptr<TSysResponseTest>& aResponse) {
    return {aResponse && aResponse->Success(), aResponse ? aResponse->MessageX() : QString()};
}

}  // namespace

// ---------------------------------------------------------------- rows

TDailyClassesModel::TDailyClassesModel(QObject* aParent) : TGridModel(DailyClassesFields(), aParent) {}

// The static copy is built on the first call from the same function the constructor uses, so the
// indexes agree with the grid's. An unknown name gives -1, which Value answers with an empty
// QVariant.
int TDailyClassesModel::FieldOf(const QString& aName) {
    static const QList<TGridField> fields = DailyClassesFields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].Name == aName) return i;
    return -1;
}

// The model takes the pointers but not the objects; whoever passes them must keep them alive until
// the next SetRows.
void TDailyClassesModel::SetRows(QList<TSchClaView*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

// An index outside the rows gives nullptr, so the -1 of SingleTickedRow or FieldOf can be passed
// on without a check as long as the caller tests the result.
TSchClaView* TDailyClassesModel::Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows[aRow] : nullptr; }

QVariant TDailyClassesModel::Value(int aRow, int aField) const {
    const TSchClaView* r = Row(aRow);
    if (!r) return {};
    using VM = TViewModelTrainerDailyClassesSearch;
    switch (aField) {
    case 0: return r->IsSelected();
    case 1: return VM::IdLink(r->Id());
    case 2: return VM::ClassColorText(r->ClassXDisplayColor(), r->ClassXDescription());
    // The dot is built from the same colour text that field 2 returns, so the two cannot disagree
    // for a row.
    case 3: return VM::ClassXDescriptionWithColor(ClassesColorDot::Named(VM::ClassColorText(r->ClassXDisplayColor(), r->ClassXDescription())),
                                                  r->ClassXDescription());
    case 4: return r->ClassStart().Time().toString(QStringLiteral("HH:mm"));
    case 5: return VM::DurationMinutes(r->ClassStart(), r->ClassEnd());
    case 6: return r->TrainerName();
    case 7: return r->Studio();
    case 8: return r->Availability();
    case 9: return r->SubscriberCount();
    case 10: return r->ConfirmedCount();
    case 11: return VM::AddMemberLink(r->Id());
    default: return {};
    }
}

// The tick is stored in the row object itself, where GetCountSelected and SingleTickedRow read it.
// A new load brings new row objects, so earlier ticks do not carry over. Any field but 0 is
// refused with false.
bool TDailyClassesModel::SetChecked(int aRow, int aField, bool aChecked) {
    TSchClaView* r = Row(aRow);
    if (!r || aField != 0) return false;
    r->SetIsSelected(aChecked);
    return true;
}

// ---------------------------------------------------------------- view model

TViewModelTrainerDailyClassesSearch::TViewModelTrainerDailyClassesSearch(QObject* aParent)
    : TViewModelBase(aParent), FData(new TDailyClassesModel(this)) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = settings.ClubId() > 0 ? TDailyClassesFilter{settings.ClubId(), settings.ClubName()} : TDailyClassesFilter{kAll, QStringLiteral("Todos")};
    FTrainer = InitialTrainer();
    FClassTp = {kAll, QStringLiteral("Todos")};
}

// The list member is destroyed before the QObject base deletes its child model. Emptying the model
// first keeps it from holding pointers to freed rows in between.
TViewModelTrainerDailyClassesSearch::~TViewModelTrainerDailyClassesSearch() { FData->SetRows({}); }

TDailyClassesFilter TViewModelTrainerDailyClassesSearch::InitialTrainer() {
    const TSysConnection& session = TSysConnection::GetInstance();
    // Both tests are needed: the id is a trainer's only when the session's entity type is
    // TTrainer, and a session of any other type starts with every trainer.
    if (session.EntityType() == &TTrainer::StaticMeta && session.EntityId() > 0) return {session.EntityId(), session.Name()};
    return {kAll, QStringLiteral("Todos")};
}

// Null leaves the filter as it was, here and in the two setters below; it does not mean "all".
// SetFilters is the way to put kAll back.
void TViewModelTrainerDailyClassesSearch::SetClub(const TClub* aClub) {
    if (aClub) FClub = {aClub->Id(), aClub->Name()};
}

void TViewModelTrainerDailyClassesSearch::SetTrainer(const TTrainerView* aTrainer) {
    if (aTrainer) FTrainer = {aTrainer->Id(), aTrainer->Name()};
}

void TViewModelTrainerDailyClassesSearch::SetClassTp(const TClassTp* aClassTp) {
    if (aClassTp) FClassTp = {aClassTp->Id(), aClassTp->Description()};
}

void TViewModelTrainerDailyClassesSearch::SetFilters(TDailyClassesFilter aClub, TDailyClassesFilter aTrainer, TDailyClassesFilter aClassTp) {
    FClub = std::move(aClub);
    FTrainer = std::move(aTrainer);
    FClassTp = std::move(aClassTp);
}

QString TViewModelTrainerDailyClassesSearch::Title() const {
    if (!FSchClaListView) return QStringLiteral("0 Horários");
    return QStringLiteral("%1 Horários | %2").arg(FData->RowCount()).arg(FTrainer.Description);
}

void TViewModelTrainerDailyClassesSearch::GetDailyClassesByTrainer(TDateTime aClassDate, std::function<void()> aDone,
                                                                   std::function<void(const QString&)> aFailed) {
    // The ids are copied before the job starts, so the job never touches the view model and a
    // filter changed meanwhile affects only the next load.
    const qint64 club = FClub.Id, trainer = FTrainer.Id, classTp = FClassTp.Id;
    Tasks().Run(
        QStringLiteral("load"),
        [aClassDate, club, trainer, classTp] {
            TDBClientDaiCla client;
            return std::make_shared<TDBOwnedList<TSchClaView>>(
                client.GetDailyClassesByTrainer2(aClassDate, IdArgument32(club), IdArgument32(trainer), IdArgument32(classTp)));
        },
        [this, aDone](std::shared_ptr<TDBOwnedList<TSchClaView>>&& aList) {
            // Replaced here, on the GUI thread, never inside the job.
            FData->SetRows({});
            // This assignment lets go of the previous list and its rows, which is why the model
            // was emptied just above.
            FSchClaListView = std::move(aList);
            QList<TSchClaView*> rows;
            // Two levels are tested: the shared pointer and the owned list inside it, which may
            // itself hold nothing. In that second case HasList is still true and the grid is
            // simply empty.
            if (FSchClaListView && *FSchClaListView)
                for (TSchClaView* r : **FSchClaListView) rows << r;
            FData->SetRows(std::move(rows));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            // A failure also discards the rows of the previous load, so old classes are not left
            // under a new date or filter. Here too the model is emptied before the list goes.
            FData->SetRows({});
            FSchClaListView.reset();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelTrainerDailyClassesSearch::CancelLoad() { Tasks().Cancel(QStringLiteral("load")); }

int TViewModelTrainerDailyClassesSearch::GetCountSelected() const {
    int n = 0;
    for (int r = 0; r < FData->RowCount(); ++r)
        if (FData->Row(r)->IsSelected()) ++n;
    return n;
}

int TViewModelTrainerDailyClassesSearch::SingleTickedRow() const {
    int found = -1;
    for (int r = 0; r < FData->RowCount(); ++r) {
        if (!FData->Row(r)->IsSelected()) continue;
        // A second tick ends the search: with rows 2 and 5 ticked, found is 2 when row 5 is
        // reached, and the answer is -1.
        if (found >= 0) return -1;
        found = r;
    }
    return found;
}

// Copies the values, so a booking in progress survives a reload that frees the row. The id is
// SchClasId(), not the Id() that the cell links carry. A bad row gives the default target, whose
// SchClaId of 0 fails IsValid.
TDailyClassTarget TViewModelTrainerDailyClassesSearch::TargetOf(int aRow) const {
    const TSchClaView* r = FData->Row(aRow);
    if (!r) return {};
    return {r->SchClasId(), r->ClassStart(), r->ClassXDescription(), r->TrainerName()};
}

// A refusal by the server still arrives through aDone, with false; aFailed is for a job that
// itself failed. Either callback may be empty.
void TViewModelTrainerDailyClassesSearch::RunAnswer(const QString& aChannel, std::function<std::pair<bool, QString>()> aWork, TAnswer aDone,
                                                    TFailed aFailed) {
    Tasks().Run(
        aChannel, std::move(aWork),
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelTrainerDailyClassesSearch::Take2(qint64 aEntityId, const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed) {
    RunAnswer(
        QStringLiteral("book"),
        [aEntityId, aTarget] { return DailyClassAnswer(TDBClientClassTicket().Take2(IdArgument32(aEntityId), IdArgument32(aTarget.SchClaId), aTarget.ClassStart)); },
        std::move(aDone), std::move(aFailed));
}

// Sends the same arguments as Take2 to the forcing call, for use once the user has agreed to the
// question of an OfferForced step.
void TViewModelTrainerDailyClassesSearch::TakeBruteForce2(qint64 aEntityId, const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed) {
    RunAnswer(
        QStringLiteral("book"),
        [aEntityId, aTarget] {
            return DailyClassAnswer(TDBClientClassTicket().TakeBruteForce2(IdArgument32(aEntityId), IdArgument32(aTarget.SchClaId), aTarget.ClassStart));
        },
        std::move(aDone), std::move(aFailed));
}

// A guest has no entity id; the name is all that identifies the booking.
void TViewModelTrainerDailyClassesSearch::TakeTicketGuest(const TDailyClassTarget& aTarget, const QString& aGuestName, TAnswer aDone,
                                                          TFailed aFailed) {
    RunAnswer(
        QStringLiteral("book"),
        [aTarget, aGuestName] {
            return DailyClassAnswer(TDBClientClassTicket().TakeTicketGuest(IdArgument32(aTarget.SchClaId), aTarget.ClassStart, aGuestName));
        },
        std::move(aDone), std::move(aFailed));
}

void TViewModelTrainerDailyClassesSearch::CreateEmptyDaiCla(const TDailyClassTarget& aTarget, TAnswer aDone, TFailed aFailed) {
    RunAnswer(
        QStringLiteral("book"),
        [aTarget] { return DailyClassAnswer(TDBClientDaiCla().CreateEmptyDaiCla(IdArgument32(aTarget.SchClaId), aTarget.ClassStart)); },
        std::move(aDone), std::move(aFailed));
}

// Goes to Tasks directly because RunAnswer carries only a verdict and a text, and the new id is
// needed here.
void TViewModelTrainerDailyClassesSearch::MakeDailyClass(const TDailyClassTarget& aTarget, TMade aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("book"),
        [aTarget] {
            const auto r = TDBClientDaiCla().CreateEmptyDaiCla(IdArgument32(aTarget.SchClaId), aTarget.ClassStart);
            // Success alone is not enough: without a positive id there is no class to open, so it
            // is handed on as 0 with a refusal text, which RefusalText keeps from being empty.
            const bool made = r && r->Success() && r->Id() > 0;
            return std::pair<qint64, QString>{made ? qint64(r->Id()) : 0, made ? QString() : RefusalText(r ? r->MessageX() : QString())};
        },
        [aDone](std::pair<qint64, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// The message decides what a refusal means. With a reason, such as " Aula cheia ", the step is
// OfferForced with "Atenção! Aula cheia"; with a blank one there is nothing to ask about and the
// step is Refused.
TBookingStep TViewModelTrainerDailyClassesSearch::MemberBookingStep(bool aSuccess, const QString& aMessage) {
    const QString message = aMessage.trimmed();
    if (aSuccess) return {TBookingStep::TKind::Booked, message.isEmpty() ? Booked : message};
    if (!message.isEmpty()) return {TBookingStep::TKind::OfferForced, QStringLiteral("Atenção! ") + message};
    return {TBookingStep::TKind::Refused, NotBooked};
}

// On success the server's message is dropped for the fixed text; a refusal reads the same as for a
// forced booking.
QString TViewModelTrainerDailyClassesSearch::GuestOrForcedText(bool aSuccess, const QString& aMessage) {
    return aSuccess ? Booked : ForcedBookingText(false, aMessage);
}

QString TViewModelTrainerDailyClassesSearch::ForcedBookingText(bool aSuccess, const QString& aMessage) {
    const QString message = aMessage.trimmed();
    if (aSuccess) return message.isEmpty() ? Booked : message;
    return message.isEmpty() ? NotBooked : message;
}

// An existing class of the day opens even with no subscribers. With id 0, five subscribers give
// MakeThenOpen and none gives Tell.
TParticipantsStep TViewModelTrainerDailyClassesSearch::ParticipantsStep(qint64 aDaiClaId, qint64 aSubscribers) {
    if (aDaiClaId > 0) return {TParticipantsStep::TKind::Open, QString()};
    // No class of the day yet, but its group's members hold places.
    if (aSubscribers > 0) return {TParticipantsStep::TKind::MakeThenOpen, QString()};
    return {TParticipantsStep::TKind::Tell, NoBookingsYet};
}

QString TViewModelTrainerDailyClassesSearch::RefusalText(const QString& aMessage) {
    const QString message = aMessage.trimmed();
    return message.isEmpty() ? SaveError : message;
}

QString TViewModelTrainerDailyClassesSearch::BookingQuestion(const QString& aMemberName, const TDailyClassTarget& aTarget) {
    const QDateTime start = aTarget.ClassStart.ToQDateTime();
    const QString member = aMemberName.trimmed().isEmpty() ? QStringLiteral("este cliente") : aMemberName.trimmed();
    // The four-argument form of arg fills the places in a single pass, so a "%1" inside a
    // description or member name stays as typed.
    return QStringLiteral("Marcar a aula %1 de %2 às %3 para %4?")
        .arg(aTarget.ClassXDescription.trimmed(), start.date().toString(QStringLiteral("dd-MM-yyyy")),
             start.time().toString(QStringLiteral("HH:mm")), member);
}

// Shows 1 only when SelectionEnabled would hold, so three ticked rows read "(0) Selecionados",
// like none.
QString TViewModelTrainerDailyClassesSearch::SelectionCaption(int aTicked) {
    return QStringLiteral("(%1) Selecionados").arg(aTicked == 1 ? 1 : 0);
}

// %1 is used twice: id 57 gives a link to "57" with the text "HOR57".
QString TViewModelTrainerDailyClassesSearch::IdLink(qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">HOR%1</font></a>")
        .arg(QString::number(aId), TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped());
}

// Falls back in steps: the class's own colour, then one derived from letters of its description,
// then the form background when no letters come out. The same description therefore keeps its
// colour between loads.
QString TViewModelTrainerDailyClassesSearch::ClassColorText(const QString& aDisplayColor, const QString& aDescription) {
    if (!aDisplayColor.trimmed().isEmpty()) return aDisplayColor.trimmed();
    const QString letters = TSysVarSettingsVantor::GetFirstLastLetter(aDescription);
    if (letters.isEmpty()) return TSysVarSettingsVantor::GetInstance().FormBackground2Color();
    return TColorText::ColorToText(QRgb(TSysVarSettingsVantor::GetColor(letters)));
}

// Both texts are escaped because the cell is HTML; a name such as "Body & Mind" would otherwise be
// read as markup.
QString TViewModelTrainerDailyClassesSearch::ClassXDescriptionWithColor(const QString& aColorText, const QString& aDescription) {
    // The dot and the name on one line (a paragraph would put the name under the dot).
    return QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;&nbsp;%2").arg(aColorText.toHtmlEscaped(), aDescription.toHtmlEscaped());
}

// The href is the bare id, exactly as in IdLink, so a click handler has to tell the two links
// apart by their column.
QString TViewModelTrainerDailyClassesSearch::AddMemberLink(qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><IMG src=\"addmember\"></a>").arg(aId);
}

int TViewModelTrainerDailyClassesSearch::DurationMinutes(TDateTime aStart, TDateTime aEnd) {
    // Whole minutes, with the rest cut off: 45 min 30 s is 2730000 ms and gives 45. An end before
    // the start gives a negative number or 0.
    return int((aEnd.Ms() - aStart.Ms()) / 60000);
}
