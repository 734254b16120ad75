/*
 * Holds a private, editable copy of one tag with a decorator tied to it, and loads and saves it in
 * background jobs. Whatever its source, a tag becomes current through Bind, while the jobs work on
 * copies of their own.
 */
#include "ViewModel.Tag.CRUD.h"

#include "DB.Client.Tag.h"
#include "DB.Schema.h"
#include "TagDecor.h"

namespace {

// A field not listed here is left at its default in the copy, and so is lost on loading as well as
// on saving.
std::unique_ptr<TTag> CopyOf(const TTag& aTag) {
    auto t = std::make_unique<TTag>();
    t->SetId(aTag.Id());
    t->SetTagName(aTag.TagName());
    t->SetDisplayColor(aTag.DisplayColor());
    t->SetShowOnAccess(aTag.ShowOnAccess());
    t->SetRecVersion(aTag.RecVersion());
    return t;
}

}  // namespace

TViewModelTagCRUD::TViewModelTagCRUD(iObserver* aObserver, QObject* aParent) : TViewModelBase(aParent), FiObserver(aObserver) {}

TViewModelTagCRUD::~TViewModelTagCRUD() { FTagDecor.reset(); }

void TViewModelTagCRUD::Bind(std::unique_ptr<TTag> aTag) {
    // The decorator points to the old tag, so it goes before that tag is freed. The signal comes
    // last, when tag and decorator match again.
    FTagDecor.reset();
    FOwned = std::move(aTag);
    FTag = FOwned.get();
    FTagDecor = std::make_unique<TTagDecor>(FTag, FiObserver);
    emit TagChanged();
}

void TViewModelTagCRUD::NewTag() {
    auto t = std::make_unique<TTag>();
    t->SetId(0);
    Bind(std::move(t));
}

void TViewModelTagCRUD::SetTag(const TTag* aTag) {
    // Null leaves the current tag in place.
    if (aTag) Bind(CopyOf(*aTag));
}

void TViewModelTagCRUD::GetTagID(qint64 aId, std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            // The client lives only inside the job, so its result is copied out before it goes.
            TDBClientTag client;
            const TTag* t = client.Get(qint32(aId));
            return t ? std::shared_ptr<TTag>(CopyOf(*t)) : std::shared_ptr<TTag>();
        },
        [this, aDone](std::shared_ptr<TTag>&& aTag) {
            if (aTag) SetTag(aTag.get());
            if (aDone) aDone();
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelTagCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                            std::function<void(const QString&)> aFailed) {
    if (!FTag) return;
    // A snapshot: edits made during the save do not reach the job.
    std::shared_ptr<TTag> sent(CopyOf(*FTag));
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TTag> Stored;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TSaved s;
            TDBClientTag client;
            const auto response = client.SaveUpdate(sent.get());
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            // Read back under the id in the response, because a new tag was sent with id 0.
            if (s.Success)
                if (const TTag* t = client.Get(qint32(response->Id()))) s.Stored = std::shared_ptr<TTag>(CopyOf(*t));
            return s;
        },
        [this, aDone](TSaved&& aSaved) {
            // A refused save keeps the edited tag; its message goes to aDone with false.
            if (aSaved.Success && aSaved.Stored) SetTag(aSaved.Stored.get());
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
