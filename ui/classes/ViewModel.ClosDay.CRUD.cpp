/*
 * Edits one closing day held as a private copy. New, given, read and stored records all pass
 * through Bind, which replaces the record and its wrapper and then emits ClosDayChanged. The pick
 * methods write through the wrapper, and a save sends a second copy, so preparing it for the
 * server does not touch what the editor shows.
 */
#include "ViewModel.ClosDay.CRUD.h"

#include "ClosDayDecor.h"
#include "DB.Client.ClosDay.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "Enum.Translator.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Sys.Validation.State.h"

TViewModelClosDayCRUD::TViewModelClosDayCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

// The bindings and the wrapper go before the record they show.
TViewModelClosDayCRUD::~TViewModelClosDayCRUD() {
    FBind->SetDataObject(nullptr);
    FClosDayDecor.reset();
}

// The old wrapper is detached and freed before its record is replaced. Pointers taken earlier from
// ClosDayDecor() are invalid afterwards, so fetch them again on ClosDayChanged.
void TViewModelClosDayCRUD::Bind(TRecordCopy<TClosDay> aCopy) {
    FBind->SetDataObject(nullptr);
    FClosDayDecor.reset();
    FClosDay = std::move(aCopy);
    // The wrapper gets the observer only here, so SetObserver has to be called before the record
    // is bound.
    if (FClosDay.Record) FClosDayDecor = std::make_unique<TClosDayDecor>(FClosDay.Record, FiObserver);
    emit ClosDayChanged();
}

void TViewModelClosDayCRUD::NewClosDay() {
    TClosDay blank;
    const TDateTime today = TDateTime::Today();
    blank.SetEnabled(1);
    blank.SetStartClosed(today);
    // One millisecond less than a day keeps the end on today's date, at 23:59:59.999.
    blank.SetEndClosed(today.AddMs(TDateTime::MsPerDay - 1));
    blank.SetCloseTyId(0);
    Bind(CopyRecord(&blank));
}

void TViewModelClosDayCRUD::SetClosDay(const TClosDay* aClosDay) {
    if (aClosDay) Bind(CopyRecord(aClosDay));
}

void TViewModelClosDayCRUD::SetClosDayTy(const TEnumForBinding* aClosDayTy) {
    if (!FClosDayDecor || !aClosDayTy) return;
    FClosDayDecor->SetCloseTyId(aClosDayTy->Id());
    FClosDayDecor->EntityChanged();
}

void TViewModelClosDayCRUD::SetCloseDaySchedule(const TEnumForBinding* aCloseDaySchedule) {
    if (!FClosDayDecor || !aCloseDaySchedule) return;
    FClosDayDecor->SetEnabled(aCloseDaySchedule->Id());
    FClosDayDecor->EntityChanged();
}

void TViewModelClosDayCRUD::SetClub(const TClub* aClub) {
    if (!FClosDayDecor || !aClub) return;
    // Any id of 0 or less removes the link, so -9999999 and 0 have the same effect.
    if (aClub->Id() <= 0) FClosDayDecor->ClearClub();
    else {
        FClosDayDecor->SetClubId(aClub->Id());
        FClosDayDecor->SetClubName(aClub->Name());
    }
    FClosDayDecor->EntityChanged();
}

bool TViewModelClosDayCRUD::PeriodVisible() const { return ClosDay() && ClosDay()->Enabled() == 1; }

bool TViewModelClosDayCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    // Without a record the result is false with an empty aErrorInfo; a missing description is the
    // case that fills the text. A description of blanks counts as missing.
    if (!ClosDay()) return false;
    if (!ClosDay()->Description().trimmed().isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \r\nDesignação\r\n");
    return false;
}

void TViewModelClosDayCRUD::PrepareForSave(TClosDay& aClosDay) {
    // Every club is a closing day without a club link: no id of 0 or less
    // ("Todos os clubes") ever reaches the server as a link.
    if (aClosDay.ClubId() && aClosDay.ClubId()->Id() <= 0) aClosDay.SetClubId(nullptr);
}

void TViewModelClosDayCRUD::GetClosDay(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TClosDay, TDBClientClosDay>(
        Tasks(), aId, [this](TRecordCopy<TClosDay>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O feriado já não existe."));
}

void TViewModelClosDayCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!ClosDay()) return;
    // PrepareForSave may remove the club link, so it works on this copy and not on the record in
    // the editor.
    auto sent = std::make_shared<TRecordCopy<TClosDay>>(CopyRecord(ClosDay()));
    PrepareForSave(*sent->Record);
    RecordJobs::Save<TClosDay, TDBClientClosDay>(
        Tasks(), std::move(sent), [this](TRecordCopy<TClosDay>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone),
        std::move(aFailed));
}
