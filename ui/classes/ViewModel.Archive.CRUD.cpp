/*
 * Keeps an editor's own copy of one video with a decorator over it. Every new, given, loaded or
 * stored record goes through Bind, which rebuilds the decorator and emits ArchiveChanged. The
 * category is read from the record but changed through the decorator.
 */
#include "ViewModel.Archive.CRUD.h"

#include "ArchiveDecor.h"
#include "DB.Client.Archive.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "SmallSearch.Load.h"
#include "Sys.BindSource.h"

TViewModelArchiveCRUD::TViewModelArchiveCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelArchiveCRUD::~TViewModelArchiveCRUD() {
    FBind->SetDataObject(nullptr);
    FArchiveDecor.reset();
}

void TViewModelArchiveCRUD::Bind(TRecordCopy<TArchive> aCopy) {
    // Released from the user inwards: first the bind source, then the decorator, and last the
    // record under it.
    FBind->SetDataObject(nullptr);
    FArchiveDecor.reset();
    FArchive = std::move(aCopy);
    if (FArchive.Record) FArchiveDecor = std::make_unique<TArchiveDecor>(FArchive.Record, FiObserver);
    emit ArchiveChanged();
}

void TViewModelArchiveCRUD::NewArchive() {
    TArchive blank;
    blank.SetPubDate(TDateTime::Now());
    // Copied because the blank is a local that ends with this method.
    Bind(CopyRecord(&blank));
}

void TViewModelArchiveCRUD::SetArchive(const TArchive* aArchive) {
    if (aArchive) Bind(CopyRecord(aArchive));
}

qint64 TViewModelArchiveCRUD::GetArchGrpIdCRUD() const {
    // A category object with id 0 counts as none: id 7 gives 7, id 0 gives TLookupId::All.
    return Archive() && Archive()->ArchGrpId() && Archive()->ArchGrpId()->Id() > 0 ? Archive()->ArchGrpId()->Id() : TLookupId::All;
}

QString TViewModelArchiveCRUD::ArchGrpDescCRUD() const {
    // Unlike the id, the title needs only a category object, whatever its id.
    return Archive() && Archive()->ArchGrpId() ? Archive()->ArchGrpId()->Title() : QStringLiteral(" ");
}

void TViewModelArchiveCRUD::SetArchGrpIdCRUD(const TArchGrp* aArchGrp) {
    if (!FArchiveDecor || !aArchGrp) return;
    FArchiveDecor->SetArchGrpId(aArchGrp->Id());
    FArchiveDecor->SetArchGrpDesc(aArchGrp->Title());
    // Comes after both values are set, so the id and the title already match when the change is
    // announced.
    FArchiveDecor->EntityChanged();
}

void TViewModelArchiveCRUD::GetArchiveID(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TArchive, TDBClientArchive>(
        Tasks(), aId, [this](TRecordCopy<TArchive>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O vídeo já não existe."));
}

void TViewModelArchiveCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    // Nothing to save: the method returns without calling aDone or aFailed.
    if (!Archive()) return;
    // The record read back replaces the edited one, so pointers from Archive() or ArchiveDecor()
    // do not survive a save.
    RecordJobs::Save<TArchive, TDBClientArchive>(
        Tasks(), std::make_shared<TRecordCopy<TArchive>>(CopyRecord(Archive())),
        [this](TRecordCopy<TArchive>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}
