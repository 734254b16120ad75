/*
 * Edits a studio's designation and club on top of the record-editor base class. Input goes
 * straight to the view model: typing through SetDescription, a club pick through SearchObject and
 * SetClub. In the other direction, the StudioChanged signal makes ShowStudio redraw both controls.
 * Loading and saving run through the view model, with callbacks that finish the base class's
 * cycle, and ConfirmSave stops a save whose required fields are incomplete.
 */
#include "Frame.Studio.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.Studio.CRUD.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>

namespace {

TRecordEditorSetup StudioSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TStudio");
    s.SearchType = TSearchType::Schedul;
    s.TabsName = QStringLiteral("tcStudio");
    s.NewTitle = QStringLiteral("Novo estúdio");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

}  // namespace

TFrameStudioCRUD::TFrameStudioCRUD(QWidget* aOwner, const TDBObject* aStudio, iDestroyFrame* aDestroyFrame,
                                   std::function<void(const QString&)> aFrameSetTitle)
    : TFrameRecordEditor(aOwner, StudioSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMStudioCRUD(new TViewModelStudioCRUD(this)) {
    setObjectName(QStringLiteral("TFrameStudioCRUD"));
    FVMStudioCRUD->SetObserver(this);
    SetEditorTasks(FVMStudioCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiStudio"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edDescription = RecordPicker::Edit(QStringLiteral("edDescription"), 30, page);
    // A picker comes as two parts: the button that shows the club and the list that opens for it.
    // This frame is passed in as the receiver of the pick, which arrives in SearchObject.
    const RecordPicker::TPicker club =
        RecordPicker::MakePicker(page, this, QStringLiteral("frmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 180, false);
    ffrmSmallSearchClub = club.Button;
    ffrmSmallSearchClubOS = club.List;
    // r counts the rows as they are added: 0 and 1 for the designation, 2 and 3 for the club. The
    // stretch then lands on the empty row 4 and pushes the fields to the top.
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Designação"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Clube"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchClub, r++, 0);
    grid->setRowStretch(r, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    connect(edDescription, &QLineEdit::textEdited, this, [this](const QString& aText) {
        // FShowing is true while ShowStudio writes the controls, so a redraw is not sent back as
        // an edit.
        if (!FShowing) FVMStudioCRUD->SetDescription(aText);
    });
    // The club list lists the clubs of the current company, the studio's club selected.
    connect(ffrmSmallSearchClub->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClub->StartSearch();
        ffrmSmallSearchClubOS->RefreshFrame(TSmallSearchType::ByDescription, true, FVMStudioCRUD->GetClubId(),
                                            TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    // Connected before Start, so that the first record to arrive is drawn too.
    connect(FVMStudioCRUD, &TViewModelStudioCRUD::StudioChanged, this, &TFrameStudioCRUD::ShowStudio);
    // dynamic_cast gives null for a null aStudio or another type, and the title is then left
    // alone.
    if (aFrameSetTitle && dynamic_cast<const TStudio*>(aStudio)) aFrameSetTitle(QStringLiteral("Estúdio"));
    Start(aStudio);
}

TDBObject* TFrameStudioCRUD::Record() const { return FVMStudioCRUD->Studio(); }

QWidget* TFrameStudioCRUD::FirstEdit() const { return edDescription; }

void TFrameStudioCRUD::ShowStudio() {
    // Without a studio the designation is shown empty.
    const TStudio* s = FVMStudioCRUD->Studio();
    FShowing = true;
    edDescription->setText(s ? s->Description() : QString());
    ffrmSmallSearchClub->btnObjctId->setText(FVMStudioCRUD->ClubDesc());
    FShowing = false;
}

void TFrameStudioCRUD::NewRecord() { FVMStudioCRUD->NewStudio(); }

void TFrameStudioCRUD::LoadRecord(qint64 aId) {
    // The load may end after the frame is gone; the QPointer is null by then and the result is
    // dropped.
    QPointer<TFrameStudioCRUD> self(this);
    FVMStudioCRUD->GetStudio(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameStudioCRUD::ConfirmSave(std::function<void()> aGo) {
    // The save goes on only when aGo is called. With a required field missing it is not called,
    // and the message names the problem.
    QString missing;
    if (!FVMStudioCRUD->ValidateRequiredColunms(missing)) {
        ShowBaseErrorMessage(missing);
        return;
    }
    aGo();
}

void TFrameStudioCRUD::SaveRecord() {
    QPointer<TFrameStudioCRUD> self(this);
    FVMStudioCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

void TFrameStudioCRUD::SearchObject(TSearchedObject& aObject) {
    // An object that is not a club changes nothing and does not end the search.
    if (const auto* club = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMStudioCRUD->SetClub(club);
        ffrmSmallSearchClub->EndSearch();
    }
}
