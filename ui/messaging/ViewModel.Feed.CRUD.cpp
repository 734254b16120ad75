/*
 * Keeps one editable copy of a news item, wraps it for the bound editor controls, and loads and
 * saves it through record jobs. New, chosen, loaded and stored items all pass through Bind, which
 * replaces the record and its wrapper and clears the picture flag. PhotoUpdate raises that flag,
 * and the next save reads it.
 */
#include "ViewModel.Feed.CRUD.h"

#include "DB.Client.Feed.h"
#include "DB.Schema.h"
#include "FeedDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"

TViewModelFeedCRUD::TViewModelFeedCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelFeedCRUD::~TViewModelFeedCRUD() {
    // FBind is a child of this object and is destroyed after the members, so it must let go of the
    // wrapper before the wrapper is.
    FBind->SetDataObject(nullptr);
    FFeedDecor.reset();
}

void TViewModelFeedCRUD::Bind(TRecordCopy<TFeed> aCopy) {
    // The order matters: the binding drops the wrapper, the wrapper goes before the record it was
    // built on, and only then is the copy replaced.
    FBind->SetDataObject(nullptr);
    FFeedDecor.reset();
    FFeed = std::move(aCopy);
    FUpdatePhoto = false;
    if (FFeed.Record) FFeedDecor = std::make_unique<TFeedDecor>(FFeed.Record, FiObserver);
    FBind->SetActive(false);
    FBind->SetDataObject(FFeedDecor.get());
    FBind->SetActive(true);
    emit FeedChanged();
}

void TViewModelFeedCRUD::NewFeed() {
    TFeed blank;
    blank.SetId(0);
    blank.SetAuthor(NewAuthor);
    blank.SetFeedOrder(0);
    blank.SetPubDate(TDateTime::Now());
    Bind(CopyRecord(&blank));
}

void TViewModelFeedCRUD::SetFeed(const TFeed* aFeed) {
    if (aFeed) Bind(CopyRecord(aFeed));
}

void TViewModelFeedCRUD::GetFeed(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TFeed, TDBClientFeed>(
        Tasks(), aId, [this](TRecordCopy<TFeed>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("A novidade já não existe."));
}

void TViewModelFeedCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    // With no item bound, neither callback is called.
    if (!Feed()) return;
    // Copied now, so the save uses the flag as it stood at the call, whatever PhotoUpdate does
    // before the job runs.
    const bool updatePhoto = FUpdatePhoto;
    RecordJobs::SaveWith<TFeed, TDBClientFeed>(
        Tasks(), std::make_shared<TRecordCopy<TFeed>>(CopyRecord(Feed())),
        [updatePhoto](TDBClientFeed& aClient, const TFeed* aFeed) { return aClient.SaveUpdate(aFeed, updatePhoto); },
        [this](TRecordCopy<TFeed>&& aStored) { Bind(std::move(aStored)); },
        [this, aDone](bool aSuccess, const QString& aMessage) {
            // A refused save keeps the item as edited; the picture is sent again only if chosen again.
            if (!aSuccess) FUpdatePhoto = false;
            if (aDone) aDone(aSuccess, aMessage);
        },
        std::move(aFailed), RecordJobs::GetById<TFeed, TDBClientFeed>());
}

void TViewModelFeedCRUD::PhotoUpdate(const QByteArray& aStream) {
    TFeed* f = Feed();
    if (!f) return;
    if (!aStream.isEmpty()) {
        // An existing picture record keeps its id and only gets new bytes; a new one starts with
        // id 0.
        if (!f->PhotoIdTN()) {
            TPhoto* photo = FFeed.MakeLink<TPhoto>();
            photo->SetId(0);
            f->SetPhotoIdTN(photo);
        }
        FUpdatePhoto = true;
        f->PhotoIdTN()->SetPhoto(aStream);
    } else if (f->PhotoIdTN()) {
        // A removed picture must reach the server too, or it would keep the stored one.
        f->SetPhotoIdTN(nullptr);
        FUpdatePhoto = true;
    }
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

bool TViewModelFeedCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    return FFeedDecor && FFeedDecor->ValidateRequiredColunms(Feed(), aErrorInfo);
}
