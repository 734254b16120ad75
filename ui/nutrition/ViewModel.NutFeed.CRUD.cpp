/*
 * Holds the tip or recipe being edited as its own copy, together with the wrapper built on it.
 * New, given, loaded and saved records pass through Bind, which swaps record and wrapper and then
 * emits NutFeedChanged. Loading and saving run as tasks, and a save binds the record the server
 * stored.
 */
#include "ViewModel.NutFeed.CRUD.h"

#include "DB.Client.NutFeed.h"
#include "DB.Schema.h"
#include "NutFeedDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"

#include <QUrl>

TViewModelNutFeedCRUD::TViewModelNutFeedCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelNutFeedCRUD::~TViewModelNutFeedCRUD() {
    FBind->SetDataObject(nullptr);
    FNutFeedDecor.reset();
}

// The order matters: the binding source lets go first, then the wrapper is destroyed, and only
// then is the record it points at replaced. The signal comes last, so listeners find the new
// record and wrapper in place.
void TViewModelNutFeedCRUD::Bind(TRecordCopy<TNutFeed> aCopy) {
    FBind->SetDataObject(nullptr);
    FNutFeedDecor.reset();
    FNutFeed = std::move(aCopy);
    if (FNutFeed.Record) FNutFeedDecor = std::make_unique<TNutFeedDecor>(FNutFeed.Record, FObserver);
    emit NutFeedChanged();
}

void TViewModelNutFeedCRUD::NewNutFeed(TNutFeedType aType) {
    TNutFeed blank;
    blank.SetId(0);
    blank.SetNutFeedTypeId(int(aType));
    blank.SetPubDate(TDateTime::Now());
    Bind(CopyRecord(&blank));
}

void TViewModelNutFeedCRUD::SetNutFeed(const TNutFeed* aNutFeed) {
    if (aNutFeed) Bind(CopyRecord(aNutFeed));
}

void TViewModelNutFeedCRUD::GetNutFeed(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TNutFeed, TDBClientNutFeed>(
        Tasks(), aId, [this](TRecordCopy<TNutFeed>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O registo já não existe."));
}

// What is sent is a copy, so edits made while the task runs do not touch the record being saved.
// Without a current record neither callback is called.
void TViewModelNutFeedCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!NutFeed()) return;
    RecordJobs::Save<TNutFeed, TDBClientNutFeed>(
        Tasks(), std::make_shared<TRecordCopy<TNutFeed>>(CopyRecord(NutFeed())),
        [this](TRecordCopy<TNutFeed>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}

// An empty or blank link passes, since the video is optional. A bare host name has no scheme and
// fails, as does an ftp address or an https one without a host.
bool TViewModelNutFeedCRUD::IsVideoLinkValid(const QString& aLink) {
    const QString link = aLink.trimmed();
    if (link.isEmpty()) return true;
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QString TViewModelNutFeedCRUD::TableNameOf(TNutFeedType aType) {
    return aType == TNutFeedType::nftTip ? QStringLiteral("TNutFeedTip") : QStringLiteral("TNutFeedRecipe");
}

QString TViewModelNutFeedCRUD::TypeName(TNutFeedType aType) {
    return aType == TNutFeedType::nftTip ? QStringLiteral("Dica") : QStringLiteral("Receita");
}
