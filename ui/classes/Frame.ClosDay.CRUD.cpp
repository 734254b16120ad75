/*
 * Edits one closing day on a single tab of the record editor. The constructor builds the fields,
 * binds them to the view model's decorated record, connects ClosDayChanged and calls Start last.
 * From then on ClosDayChanged leads to ShowClosDay, which points the bindings at the current
 * record, while picks from the three lists come back through SearchObject and go to the view
 * model. Loading and saving are asynchronous and report to the base editor by LoadFinished,
 * SaveFinished and SaveFailed.
 */
#include "Frame.ClosDay.CRUD.h"

#include "Frame.DateBox.h"

#include "ClosDayDecor.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.ClosDay.CRUD.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimeEdit>

namespace {

// Fixed settings that the constructor passes to the base editor; they are made by a function
// because the base is initialised before any member of the frame exists.
TRecordEditorSetup ClosDaySetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TClosDay");
    s.SearchType = TSearchType::Other;
    s.TabsName = QStringLiteral("tcClosDay");
    s.NewTitle = QStringLiteral("Novo feriado/interrupção");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

}  // namespace

TFrameClosDayCRUD::TFrameClosDayCRUD(QWidget* aOwner, const TDBObject* aClosDay, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ClosDaySetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMClosDayCRUD(new TViewModelClosDayCRUD(this)),
      FMultipleClub(TSysVarSettingsVantor::GetInstance().MultipleClub()) {
    setObjectName(QStringLiteral("TFrameClosDayCRUD"));
    FVMClosDayCRUD->SetObserver(this);
    SetEditorTasks(FVMClosDayCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiClosDay"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    // The enumerations' lists, and the clubs with "Todos os clubes" first.
    const auto type = RecordPicker::MakePicker(page, this, QStringLiteral("ffrmSmallSearchClosTyId"), QStringLiteral("TCloseType"),
                                               QStringLiteral("Name"), 180, false);
    const auto club = RecordPicker::MakePicker(page, this, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"),
                                               QStringLiteral("Name"), 180, QStringLiteral("Todos os clubes"), TLookupId::All);
    const auto schedule =
        RecordPicker::MakePicker(page, this, QStringLiteral("ffrSmallSearchCloseDaySchedule"), QStringLiteral("TCloseDaySchedule"),
                                 QStringLiteral("Name"), 100, false);
    ffrmSmallSearchClosTyId = type.Button;
    ffrmSmallSearchClosTyIdOS = type.List;
    ffrmSmallSearchClub = club.Button;
    ffrmSmallSearchClubOS = club.List;
    ffrSmallSearchCloseDaySchedule = schedule.Button;
    ffrSmallSearchCloseDayScheduleOS = schedule.List;
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 20, page);

    // One container for the four period fields, so that EnabledTracking can show or hide them
    // together with their captions.
    gplTimeClosed = new QWidget(page);
    gplTimeClosed->setObjectName(QStringLiteral("gplTimeClosed"));
    auto* period = new QGridLayout(gplTimeClosed);
    period->setContentsMargins(0, 8, 0, 0);
    // Captures by reference, which is fine because both helpers are used just within this
    // constructor.
    auto dateEdit = [&](const QString& aName) {
        auto* e = new TDateEdit(gplTimeClosed);
        e->setObjectName(aName);
        e->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        e->setCalendarPopup(true);
        e->setMinimumHeight(34);
        return e;
    };
    auto timeEdit = [&](const QString& aName) {
        auto* e = new TTimeEdit(gplTimeClosed);
        e->setObjectName(aName);
        e->setDisplayFormat(QStringLiteral("HH:mm"));
        e->setMinimumHeight(34);
        return e;
    };
    deStartClosed = dateEdit(QStringLiteral("deStartClosed"));
    tmStartClosed = timeEdit(QStringLiteral("tmStartClosed"));
    deEndClosed = dateEdit(QStringLiteral("deEndClosed"));
    tmEndClosed = timeEdit(QStringLiteral("tmEndClosed"));
    period->addWidget(RecordPicker::Caption(QStringLiteral("Encerrado a partir de"), gplTimeClosed), 0, 0, 1, 2);
    period->addWidget(deStartClosed, 1, 0);
    period->addWidget(tmStartClosed, 1, 1);
    period->addWidget(RecordPicker::Caption(QStringLiteral("Encerrado até"), gplTimeClosed), 2, 0, 1, 2);
    period->addWidget(deEndClosed, 3, 0);
    period->addWidget(tmEndClosed, 3, 1);
    period->setColumnStretch(0, 60);
    period->setColumnStretch(1, 40);
    gplTimeClosed->setMaximumWidth(420);

    // Running row number: each caption and each field takes a row of its own. The nine widgets
    // fill rows 0 to 8, so r ends at 9, and the stretch on that empty row pushes the form to the
    // top.
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Tipo"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchClosTyId, r++, 0);
    QWidget* clubCaption = RecordPicker::Caption(QStringLiteral("Clube"), page);
    clubCaption->setObjectName(QStringLiteral("lblClub"));
    grid->addWidget(clubCaption, r++, 0);
    grid->addWidget(ffrmSmallSearchClub, r++, 0);
    // The club's rows are created in either case and merely hidden for a single club, so the
    // pointers stay valid for SearchObject and the row numbers don't shift.
    clubCaption->setVisible(FMultipleClub);
    ffrmSmallSearchClub->setVisible(FMultipleClub);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Horário do clube"), page), r++, 0);
    grid->addWidget(ffrSmallSearchCloseDaySchedule, r++, 0);
    grid->addWidget(gplTimeClosed, r++, 0);
    grid->setRowStretch(r, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    // The names are properties of the decorated record, so a renamed property must be changed here
    // too. The buttons use custom bindings, because what they show is a description and not the id
    // behind it.
    TBindSource* bind = FVMClosDayCRUD->pbsClosDayDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(deStartClosed, "StartClosed");
    bind->Bind(deEndClosed, "EndClosed");
    bind->Bind(tmStartClosed, "StartClosedTime");
    bind->Bind(tmEndClosed, "EndClosedTime");
    bind->BindCustom(ffrmSmallSearchClosTyId->btnObjctId, "CloseTyDesc", RecordPicker::ButtonText(ffrmSmallSearchClosTyId->btnObjctId));
    bind->BindCustom(ffrSmallSearchCloseDaySchedule->btnObjctId, "EnabledDesc",
                     RecordPicker::ButtonText(ffrSmallSearchCloseDaySchedule->btnObjctId));
    if (FMultipleClub)
        bind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubName", RecordPicker::ButtonText(ffrmSmallSearchClub->btnObjctId));

    // Connects a button to an enumeration's list: a click opens the popup and then fills the list.
    // The two pointers are captured by value, as the inner lambda lives on after this helper has
    // ended.
    auto openEnum = [this](TFrameSearchWithButtonAndPopup* aButton, TFrameSmallSearchForPopup* aList) {
        connect(aButton->btnObjctId, &QAbstractButton::clicked, this, [aButton, aList] {
            aButton->StartSearch();
            aList->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
        });
    };
    openEnum(ffrmSmallSearchClosTyId, ffrmSmallSearchClosTyIdOS);
    openEnum(ffrSmallSearchCloseDaySchedule, ffrSmallSearchCloseDayScheduleOS);
    // The club list holds records, not enumeration entries, so it has an opener of its own.
    RecordPicker::OpenOnClick(this, club);
    // Connected before Start, so that a record set during Start already reaches ShowClosDay.
    connect(FVMClosDayCRUD, &TViewModelClosDayCRUD::ClosDayChanged, this, &TFrameClosDayCRUD::ShowClosDay);
    Start(aClosDay);
}

TDBObject* TFrameClosDayCRUD::Record() const { return FVMClosDayCRUD->ClosDay(); }

QWidget* TFrameClosDayCRUD::FirstEdit() const { return edDescription; }

// Switches the bindings off, exchanges the data object and switches them on again, so no field is
// bound while the record changes. The period box is worked out last, from the new record.
void TFrameClosDayCRUD::ShowClosDay() {
    TBindSource* bind = FVMClosDayCRUD->pbsClosDayDecor();
    bind->SetActive(false);
    bind->SetDataObject(FVMClosDayCRUD->ClosDayDecor());
    bind->SetActive(true);
    EnabledTracking();
}

void TFrameClosDayCRUD::EnabledTracking() { gplTimeClosed->setVisible(FVMClosDayCRUD->PeriodVisible()); }

void TFrameClosDayCRUD::NewRecord() { FVMClosDayCRUD->NewClosDay(); }

void TFrameClosDayCRUD::LoadRecord(qint64 aId) {
    // The reply can arrive after the editor has been closed. The QPointer turns null when the
    // frame is destroyed, and the reply is then dropped. SaveRecord guards its two replies the
    // same way.
    QPointer<TFrameClosDayCRUD> self(this);
    FVMClosDayCRUD->GetClosDay(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

// Returns the view model's verdict; aErrorInfo takes its text.
bool TFrameClosDayCRUD::ValidateFrame(QString& aErrorInfo) { return FVMClosDayCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameClosDayCRUD::SaveRecord() {
    QPointer<TFrameClosDayCRUD> self(this);
    FVMClosDayCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

// One entry point for the three lists. A club is known by the type of the object, the two
// enumerations by the name in the entry; anything else is ignored. Each branch gives the pick to
// the view model and then closes the popup of its own button.
void TFrameClosDayCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* club = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMClosDayCRUD->SetClub(club);
        ffrmSmallSearchClub->EndSearch();
        return;
    }
    // The enumerations' rows come as an Entry; without one there is nothing left to tell the lists
    // apart by.
    if (!aObject.Entry) return;
    if (aObject.Entry->EnumName() == QLatin1String("TCloseType")) {
        FVMClosDayCRUD->SetClosDayTy(aObject.Entry);
        ffrmSmallSearchClosTyId->EndSearch();
    } else if (aObject.Entry->EnumName() == QLatin1String("TCloseDaySchedule")) {
        FVMClosDayCRUD->SetCloseDaySchedule(aObject.Entry);
        ffrSmallSearchCloseDaySchedule->EndSearch();
        // The schedule decides whether a period applies, so the box is checked again after this
        // pick and not after the other two.
        EnabledTracking();
    }
}
