/*
 * Lists a client's files in Dropbox and uploads, downloads and deletes them, guarded by a
 * permission per club. The walk through the folders gathers candidates, and Select keeps those
 * whose path fits the layout and marks which the user may touch. Every remote operation passes
 * through Start, which runs it on a worker with copies of the settings and the access token, then
 * brings the token, the outcome and perhaps a new list back. The grid model reads the view model's
 * list by reference, so it has to be reloaded after each change to that list.
 */
#include "ViewModel.Dropbox.h"

#include "Sys.Http.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

// The list: the file's name, its size for display and the two links.
class TDropboxFilesModel : public TGridModel {
public:
    // The column order must match the cases in Value().
    explicit TDropboxFilesModel(const TDP_File_InfoList& aFiles)
        : TGridModel({TGridField(QStringLiteral("FileName"), QStringLiteral("Nome do ficheiro"), 400),
                      TGridField(QStringLiteral("contentLenght"), QStringLiteral("Tamanho do ficheiro"), 200),
                      TGridField(QStringLiteral("download"), QStringLiteral("Download"), 100, Qt::AlignCenter, TGridFieldKind::Html,
                                 true, gftNone, false),
                      TGridField(QStringLiteral("delete"), QStringLiteral("Apagar"), 80, Qt::AlignCenter, TGridFieldKind::Html, true,
                                 gftNone, false),
                      TGridField(QStringLiteral("HasPermitions"), QString(), 50, Qt::AlignCenter, TGridFieldKind::Text, false)}),
          FFiles(aFiles) {}
    int RowCount() const override { return int(FFiles.size()); }
    QVariant Value(int aRow, int aField) const override {
        // at() throws on a row outside the list. The entry itself is not tested for null, which
        // relies on Select dropping empty entries.
        const TDP_File_Info& f = *FFiles.at(size_t(aRow));
        switch (aField) {
        case 0: return f.FileName();
        case 1: return TDropboxAPI::FormatContentLength(f.FileSize());
        case 2: return TViewModelDropbox::DownloadLink(aRow, f.HasPermitions());
        case 3: return TViewModelDropbox::DeleteLink(aRow, f.HasPermitions());
        case 4: return f.HasPermitions();
        }
        return {};
    }

private:
    // A reference to the view model's own list, not a copy. The list may be refilled in place, but
    // the object itself must outlive this model.
    const TDP_File_InfoList& FFiles;
};

// The default permission check refuses a club id of 0 or less without asking the permission store.
// FRows is bound to FFileNames here, so later loads must assign into that same object.
TViewModelDropbox::TViewModelDropbox(QString aDropBoxFolder, QObject* aParent)
    : TViewModelBase(aParent),
      FDropBoxFolder(std::move(aDropBoxFolder)),
      FEndpoints(TDropboxEndpoints::FromDeployment()),
      FClubPermission([](qint64 aClubId) { return aClubId > 0 && TSysVarPermissions::HasLoadedClubUIPermission(aClubId); }),
      FRows(std::make_unique<TDropboxFilesModel>(FFileNames)) {}

// The token outlives the single jobs in this object, so it is wiped here and not just dropped.
TViewModelDropbox::~TViewModelDropbox() { WipeText(FAccessToken); }

TGridModel* TViewModelDropbox::Rows() const { return FRows.get(); }

// The pointer belongs to FFileNames and is good until the next load replaces the list; copy what a
// job needs from it.
const TDP_File_Info* TViewModelDropbox::File(int aRow) const {
    return aRow >= 0 && aRow < FileCount() ? FFileNames.at(size_t(aRow)).get() : nullptr;
}

// ------------------------------------------------------------------ rules --

QString TViewModelDropbox::Pattern(const QString& aClientId, const QString& aFolder) {
    // Root, club folder, "client-something", folder, file: exactly one name per level, so files in
    // deeper subfolders do not match. The root's leading slash is cut because the pattern writes
    // its own. Ids and folder names are escaped so that a dot or bracket in them is taken
    // literally. The result is lower case and must be matched against a lower-case path, as Select
    // does.
    return QStringLiteral("^/%1/[^/]+/%2-%3/%4/[^/]+$")
        .arg(QRegularExpression::escape(RootFolder.mid(1)), QRegularExpression::escape(aClientId), QStringLiteral("[^/]+"),
             QRegularExpression::escape(aFolder))
        .toLower();
}

// Counts back from the end, so the depth of the root does not matter. In
// "/root/club12/5-ab/docs/a.pdf" the split gives six parts, the first empty; index 6 - 4 = 2 is
// "club12" and the id is 12. All digits of that name are joined, so "1b2" also reads as 12.
bool TViewModelDropbox::ClubOfPath(const QString& aPath, qint64& aClubId) {
    const QStringList parts = aPath.split(u'/');
    if (parts.size() <= 4) return false;
    QString digits;
    for (const QChar c : parts.at(parts.size() - 4))
        if (c >= u'0' && c <= u'9') digits += c;
    if (digits.isEmpty()) return false;
    bool ok = false;
    aClubId = digits.toLongLong(&ok);
    // False when the digits are too many for 64 bits.
    return ok;
}

// Moves the matching entries out of aListing, which is left with null entries in their place and
// should not be used afterwards. A file without a readable club id is dropped, while one the user
// has no permission for stays in the list, marked so.
TDP_File_InfoList TViewModelDropbox::Select(TDP_File_InfoList& aListing, const QString& aClientId, const QString& aFolder,
                                           const TClubPermission& aPermission) {
    const QRegularExpression pattern(Pattern(aClientId, aFolder));
    TDP_File_InfoList out;
    // Walks from the end, so the result is in the reverse order of the listing.
    for (auto it = aListing.rbegin(); it != aListing.rend(); ++it) {
        if (!*it || (*it)->IsFolder()) continue;
        const QString path = (*it)->Path().toLower();
        if (!pattern.match(path).hasMatch()) continue;
        qint64 club = 0;
        if (!ClubOfPath(path, club)) continue;
        (*it)->SetHasPermitions(aPermission && aPermission(club));
        out.push_back(std::move(*it));
    }
    return out;
}

QString TViewModelDropbox::UploadPath(qint64 aClubId, const QString& aClientId, const QString& aCustomCod, const QString& aFolder,
                                      const QString& aFileName) {
    // Club 3, client 12, code AB, folder Docs and a.pdf give "Club3/12-AB/Docs/a.pdf" below the
    // root. That places the club four parts from the end, where ClubOfPath looks for it. The last
    // four texts go in with one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("%1/Club%2/%3-%4/%5/%6").arg(UploadRoot).arg(aClubId).arg(aClientId, aCustomCod, aFolder, aFileName);
}

QString TViewModelDropbox::DownloadLink(int aRow, bool aPermitted) {
    // The row number in the link is read back by ParseLink and is meaningful just for the list
    // shown at that time. The spelling "desabled" is what ParseLink searches for, so both must
    // change together.
    return aPermitted ? QStringLiteral("<a href=\"download:%1\"><IMG src=\"import\"></a>").arg(aRow)
                      : QStringLiteral("<a href=\"desabled\"><IMG src=\"desabledDownload\"></a>");
}

QString TViewModelDropbox::DeleteLink(int aRow, bool aPermitted) {
    return aPermitted ? QStringLiteral("<a href=\"delete:%1\"><IMG src=\"delete\"></a>").arg(aRow)
                      : QStringLiteral("<a href=\"desabled\"><IMG src=\"desabledDelete\"></a>");
}

TViewModelDropbox::TLink TViewModelDropbox::ParseLink(const QString& aHref) {
    TLink link;
    // Returns before the row test at the end, which would otherwise be able to turn Denied into
    // None, as this link carries no row.
    if (aHref.contains(QLatin1String("desabled"))) {
        link.Action = TLinkAction::Denied;
        return link;
    }
    const auto row = [&aHref](int aFrom) {
        bool ok = false;
        const int r = aHref.mid(aFrom).toInt(&ok);
        // A missing, negative or non-numeric row becomes -1.
        return ok && r >= 0 ? r : -1;
    };
    // 7 and 9 are the lengths of "delete:" and "download:". So "delete:12" gives row 12, and
    // "delete:x" gives -1 and ends as None.
    if (aHref.startsWith(QLatin1String("delete:"))) link = {TLinkAction::Delete, row(7)};
    else if (aHref.startsWith(QLatin1String("download:"))) link = {TLinkAction::Download, row(9)};
    if (link.Row < 0) link.Action = TLinkAction::None;
    return link;
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
QString TViewModelDropbox::ProposedName(const QString& aFileName) { return aFileName.mid(aFileName.lastIndexOf(u'/') + 1); }

bool TViewModelDropbox::SaveDownloaded(const QString& aTempFile, const QString& aTarget) {
    bool ok = false;
    {
        // QSaveFile writes beside the target and replaces it on commit(), so a failed copy leaves
        // an existing file as it was. The inner block closes both files before the temporary one
        // is removed, since Windows does not delete an open file.
        QFile in(aTempFile);
        QSaveFile out(aTarget);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
            const QByteArray bytes = in.readAll();
            // commit() comes last in the chain: it is reached just when everything was read
            // without error and written in full.
            ok = in.error() == QFileDevice::NoError && out.write(bytes) == bytes.size() && out.commit();
        }
        if (!ok) out.cancelWriting();
    }
    // Removed after a failure too, so another try needs a new download.
    QFile::remove(aTempFile);
    return ok;
}

void TViewModelDropbox::Discard(const QString& aTempFile) {
    if (!aTempFile.isEmpty()) QFile::remove(aTempFile);
}

// Walks three levels: club folders, the client's folders in them, and the files in aFolder. An
// error in any listing ends the walk and is reported through aErrorMsg.
std::unique_ptr<TDP_File_InfoList> TViewModelDropbox::ListCandidates(TDropboxAPI& aApi, const QString& aClientId,
                                                                     const QString& aFolder, QString& aErrorMsg,
                                                                     bool& aMissingToken, bool& aNoConfig) {
    auto out = std::make_unique<TDP_File_InfoList>();
    auto clubs = aApi.ListFolder(RootFolder, aErrorMsg, aMissingToken, aNoConfig, false, true);
    if (!aErrorMsg.isEmpty() || aMissingToken) return out;
    // The dash belongs to the prefix: client 12 must match "12-AB" but not "123-AB".
    const QString prefix = (aClientId + u'-').toLower();
    for (const auto& club : *clubs) {
        if (!club->IsFolder()) continue;
        auto members = aApi.ListFolder(club->PathDisplay(), aErrorMsg, aMissingToken, aNoConfig, false, false);
        if (!aErrorMsg.isEmpty()) return out;
        for (const auto& member : *members) {
            if (!member->IsFolder() || !member->FileName().toLower().startsWith(prefix)) continue;
            auto files = aApi.ListFolder(member->PathDisplay() + u'/' + aFolder, aErrorMsg, aMissingToken, aNoConfig, false, false);
            if (!aErrorMsg.isEmpty()) return out;
            for (auto& f : *files)
                if (!f->IsFolder()) out->push_back(std::move(f));
        }
    }
    return out;
}

// ------------------------------------------------------------------- jobs --

struct TViewModelDropbox::TJob {
    // What a worker brings back to the GUI thread.
    TOutcome Outcome;
    QString AccessToken;
    // Null means the job made no listing, and the shown list is then left alone.
    std::unique_ptr<TDP_File_InfoList> Files;
};

template <typename TWork>
void TViewModelDropbox::Start(const QString& aChannel, TWork aWork, TDone aDone) {
    // Settings, endpoints and token are copied here, before the task starts, so the worker does
    // not read the view model's members.
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    const TDropboxEndpoints endpoints = FEndpoints;
    const QString access = FAccessToken;
    // Both callbacks need the one function; sharing it lets it be moved in once and used by
    // whichever runs.
    auto done = std::make_shared<TDone>(std::move(aDone));
    Tasks().Run(
        aChannel,
        [club, endpoints, access, work = std::move(aWork)]() {
            TJob job;
            // The club's token for this job only: the client wipes it when it goes.
            std::unique_ptr<TDropboxAPI> api = TDropboxAPI::ForClub(club, endpoints);
            api->SetAccessToken(access);
            work(*api, job);
            // Read after the work, which may have changed the token, so the next job starts with
            // the current one.
            job.AccessToken = api->AccessToken();
            return std::make_shared<TJob>(std::move(job));
        },
        [this, done](std::shared_ptr<TJob> aJob) {
            FAccessToken = aJob->AccessToken;
            if (aJob->Files) {
                // Assigns into the existing list, which the grid model refers to, and then has the
                // model read it again.
                FFileNames = std::move(*aJob->Files);
                FRows->Reload();
            }
            if (*done) (*done)(aJob->Outcome);
        },
        [done](const QString& aText) {
            // An exception-like failure of the task goes into Failure, apart from Message, which
            // the API calls fill. FAccessToken keeps its earlier value.
            TOutcome failed;
            failed.Failure = aText;
            if (*done) (*done)(failed);
        });
}

void TViewModelDropbox::GetAllFiles(const QString& aClientId, TDone aDone) {
    // Copied so that the worker does not reach back into the view model. The permission function
    // is called on the worker by Select, so a replacement for it must be usable there.
    const QString folder = FDropBoxFolder;
    const TClubPermission permission = FClubPermission;
    // The list is emptied at once; a failed load leaves it empty.
    FFileNames.clear();
    FRows->Reload();
    Start(
        QStringLiteral("dropbox"),
        [aClientId, folder, permission](TDropboxAPI& aApi, TJob& aJob) {
            TOutcome& o = aJob.Outcome;
            auto listing = ListCandidates(aApi, aClientId, folder, o.Message, o.MissingToken, o.NoConfig);
            aJob.Files = std::make_unique<TDP_File_InfoList>(Select(*listing, aClientId, folder, permission));
            o.Ok = o.Message.isEmpty() && !o.MissingToken;
        },
        std::move(aDone));
}

void TViewModelDropbox::Upload(const QString& aFilePath, const QString& aClientId, const QString& aCustomCod, TDone aDone) {
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    // Backslashes are turned first because ProposedName looks for "/" alone: "C:\docs\a.pdf"
    // becomes "a.pdf". The file itself is still read from the path as given.
    const QString dest = UploadPath(club, aClientId, aCustomCod, FDropBoxFolder, ProposedName(QString(aFilePath).replace(u'\\', u'/')));
    const QString folder = dest.left(dest.lastIndexOf(u'/'));
    Start(
        QStringLiteral("dropbox"),
        [aFilePath, dest, folder](TDropboxAPI& aApi, TJob& aJob) {
            // No listing is made here, so the new file shows up after the next GetAllFiles.
            aJob.Outcome.Ok = aApi.UploadFile(aFilePath, folder, dest, aJob.Outcome.Message, aJob.Outcome.NoConfig);
        },
        std::move(aDone));
}

void TViewModelDropbox::Download(int aRow, TDone aDone) {
    const TDP_File_Info* f = File(aRow);
    if (!f || !f->HasPermitions()) {
        TOutcome o;
        // An unknown row ends with an empty message, a row without permission with DeniedText. In
        // both cases aDone runs before this method returns and no job is started.
        o.Message = f ? DeniedText : QString();
        if (aDone) aDone(o);
        return;
    }
    // The id is copied because a reload could free the entry while the job runs.
    const QString id = f->FileId();
    Start(
        QStringLiteral("dropbox"),
        [id](TDropboxAPI& aApi, TJob& aJob) {
            // An empty name means failure. On success the temporary file is the caller's to finish
            // with, through SaveDownloaded or Discard.
            aJob.Outcome.TempFile = aApi.DownloadFile(id, aJob.Outcome.Message, aJob.Outcome.NoConfig);
            aJob.Outcome.Ok = !aJob.Outcome.TempFile.isEmpty();
        },
        std::move(aDone));
}

void TViewModelDropbox::Delete(int aRow, TDone aDone) {
    const TDP_File_Info* f = File(aRow);
    // An entry without a path is refused as well, so that no delete request goes out with an empty
    // target.
    if (!f || !f->HasPermitions() || f->Path().isEmpty()) {
        TOutcome o;
        o.Message = f ? DeniedText : QString();
        if (aDone) aDone(o);
        return;
    }
    const QString path = f->Path();
    Start(
        QStringLiteral("dropbox"),
        [path](TDropboxAPI& aApi, TJob& aJob) {
            // The deleted row stays in the shown list until GetAllFiles is called again.
            aJob.Outcome.Ok = aApi.DeleteFile(path, aJob.Outcome.Message, aJob.Outcome.NoConfig);
        },
        std::move(aDone));
}
