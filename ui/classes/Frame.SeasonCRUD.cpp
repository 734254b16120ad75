/*
 * Builds the editor for one season from three bound fields and plugs it into the record-editor
 * base class. The constructor makes the controls, binds them to the view model's season and calls
 * Start last. The overrides pass new, load, validate and save on to the view model, and its
 * callbacks return through LoadFinished, SaveFinished and SaveFailed. Field values travel through
 * the bind source, so no override copies text or dates by hand.
 */
#include "Frame.SeasonCRUD.h"

#include "Frame.DateBox.h"

#include "ClassCatalogue.Widgets.h"
#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Sys.BindSource.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.SeasonCRUD.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
TRecordEditorSetup SeasonSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TSeason");
    s.SearchType = TSearchType::Schedul;
    s.TabsName = QStringLiteral("tcSeason");
    s.NewTitle = QStringLiteral("Nova época");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

QDateEdit* SeasonDateEdit(const QString& aName, QWidget* aParent) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMaximumWidth(200);
    d->setMinimumHeight(32);
    return d;
}
}  // namespace

TFrameSeasonCRUD::TFrameSeasonCRUD(QWidget* aOwner, const TDBObject* aSeason, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, SeasonSetup(), aDestroyFrame, TPhotoKind::User, TPhotoShape::Circle),
      FVMSeasonCRUD(new TViewModelSeasonCRUD(this)) {
    setObjectName(QStringLiteral("TFrameSeasonCRUD"));
    // Observer and task runner are attached before Start, because Start may already begin a load.
    FVMSeasonCRUD->SetObserver(this);
    SetEditorTasks(FVMSeasonCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiSeason"), QStringLiteral("Detalhes"));
    // The cast is unchecked: it relies on AddTab giving the page a QVBoxLayout.
    auto* lay = static_cast<QVBoxLayout*>(page->layout());
    edDescription = ClassCatalogue::Edit(QStringLiteral("edDescription"), 30, page);
    deSeasonStart = SeasonDateEdit(QStringLiteral("deSeasonStart"), page);
    deSeasonEnd = SeasonDateEdit(QStringLiteral("deSeasonEnd"), page);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Designação"), page));
    lay->addWidget(edDescription);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Início da época"), page));
    lay->addWidget(deSeasonStart);
    lay->addWidget(ClassCatalogue::Caption(QStringLiteral("Fim da época"), page));
    lay->addWidget(deSeasonEnd);
    lay->addStretch(1);
    TBindSource* bind = FVMSeasonCRUD->pbsSeasonDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(deSeasonStart, "SeasonStart");
    bind->Bind(deSeasonEnd, "SeasonEnd");
    // Has to stay last: the fields and bindings must exist before a record arrives. Virtual calls
    // made from here reach the overrides below, since the class is final.
    Start(aSeason);
}

TFrameSeasonCRUD::~TFrameSeasonCRUD() = default;

TDBObject* TFrameSeasonCRUD::Record() const { return FVMSeasonCRUD->Season(); }
QWidget* TFrameSeasonCRUD::FirstEdit() const { return edDescription; }

void TFrameSeasonCRUD::NewRecord() { FVMSeasonCRUD->NewSeason(); }

void TFrameSeasonCRUD::LoadRecord(qint64 aId) {
    FVMSeasonCRUD->GetSeason(aId, [this](bool aOk, const QString& aText) { LoadFinished(aOk, aText); });
}

bool TFrameSeasonCRUD::CanSave(QString& aRefusal) {
    // The text is set whatever the answer, so aRefusal has a meaning only when the result is
    // false.
    aRefusal = NoPermission;
    return TSysVarPermissions::HasRolesUIPermission(EditPermission);
}

bool TFrameSeasonCRUD::ValidateFrame(QString& aErrorInfo) { return FVMSeasonCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameSeasonCRUD::SaveRecord() {
    FVMSeasonCRUD->SaveUpdateAndReload([this](bool aOk, const QString& aMessage) { SaveFinished(aOk, aMessage); },
                                       [this](const QString& aText) { SaveFailed(aText); });
}
