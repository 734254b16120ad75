/*
 * Keeps an editor's own copy of one category with a decorator over it. New, given, loaded and
 * stored records all pass through Bind, which swaps both and emits ArchGrpChanged.
 */
#include "ViewModel.ArchGrp.CRUD.h"

#include "ArchGrpDecor.h"
#include "DB.Client.ArchGrp.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "Sys.WidgetLogic.h"

TViewModelArchGrpCRUD::TViewModelArchGrpCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelArchGrpCRUD::~TViewModelArchGrpCRUD() {
    FBind->SetDataObject(nullptr);
    FArchGrpDecor.reset();
}

void TViewModelArchGrpCRUD::Bind(TRecordCopy<TArchGrp> aCopy) {
    // The order matters: the bind source lets go of the decorator before it is destroyed, and the
    // decorator goes before the record it points to is replaced.
    FBind->SetDataObject(nullptr);
    FArchGrpDecor.reset();
    FArchGrp = std::move(aCopy);
    // The observer is taken at this moment, so SetObserver has to come before the record is bound.
    if (FArchGrp.Record) FArchGrpDecor = std::make_unique<TArchGrpDecor>(FArchGrp.Record, FiObserver);
    emit ArchGrpChanged();
}

void TViewModelArchGrpCRUD::NewArchGrp() {
    TArchGrp blank;
    blank.SetColor(TColorText::ColorToText(TArchGrpDecor::NewColor, 10));
    Bind(CopyRecord(&blank));
}

void TViewModelArchGrpCRUD::SetArchGrp(const TArchGrp* aArchGrp) {
    if (aArchGrp) Bind(CopyRecord(aArchGrp));
}

void TViewModelArchGrpCRUD::GetArchGrpID(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TArchGrp, TDBClientArchGrp>(
        Tasks(), aId, [this](TRecordCopy<TArchGrp>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("A categoria já não existe."));
}

void TViewModelArchGrpCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    // Without a record neither callback runs.
    if (!ArchGrp()) return;
    // The job works on its own copy, so edits made meanwhile do not alter what is sent.
    RecordJobs::Save<TArchGrp, TDBClientArchGrp>(
        Tasks(), std::make_shared<TRecordCopy<TArchGrp>>(CopyRecord(ArchGrp())),
        [this](TRecordCopy<TArchGrp>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}
