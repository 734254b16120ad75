#pragma once
// The rules of the cloud folder of one member and one section ("Comercial",
// "Professor", "Nutricionista"): where the files live in the club's storage
// account, which of a listing belong to the list, who may open them, and the
// jobs that list, upload, download and delete. The club's refresh token is
// read by each job from the club's settings and wiped when the job ends;
// only the short-lived access token stays with the view model.
//
// Layout: "/QENDropbox/Club<club id>/<member id>-<custom code>/<section>/<file>".
// A listing lists only what can match (the root's club folders, in each the
// member's folders "<id>-…", in those the section folder, none recursively);
// the pattern is the final test.

#include "Grid.Model.h"
#include "Sys.Dropbox.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDropboxFilesModel;

class TViewModelDropbox : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString RootFolder = QStringLiteral("/QENDropBox");
    static inline const QString UploadRoot = QStringLiteral("/QENDropbox");
    static inline const QString HelpText = QStringLiteral(
        "Para ativar esta funcionalidade, aceda a Configurações > Outras Tabelas > Clubes > (escolher clube) > Integrações > "
        "Anexos (Dropbox)");
    static inline const QString DeniedText = QStringLiteral("Utilizador sem permissões para aceder a ficheiros do clube.");
    static inline const QString SaveFailedText = QStringLiteral("Erro ao guardar ficheiro!");

    // What a job ended with.
    struct TOutcome {
        bool Ok = false;
        QString Message;     // the client's text (success or failure)
        bool NoConfig = false;
        bool MissingToken = false;
        QString Failure;     // the mapped text of an exception
        QString TempFile;    // a download's temporary file
    };
    using TDone = std::function<void(const TOutcome&)>;

    // What a link of the list asks.
    enum class TLinkAction { None, Denied, Download, Delete };
    struct TLink {
        TLinkAction Action = TLinkAction::None;
        int Row = -1;
    };

    // Who may open files of a club (the strict club check by default).
    using TClubPermission = std::function<bool(qint64 aClubId)>;

    explicit TViewModelDropbox(QString aDropBoxFolder, QObject* aParent = nullptr);
    ~TViewModelDropbox() override;

    const QString& DropBoxFolder() const { return FDropBoxFolder; }
    TGridModel* Rows() const;
    int FileCount() const { return int(FFileNames.size()); }
    const TDP_File_Info* File(int aRow) const;

    // Tests and the gallery: other endpoints, another club check.
    void SetEndpoints(TDropboxEndpoints aEndpoints) { FEndpoints = std::move(aEndpoints); }
    void SetClubPermission(TClubPermission aPermission) { FClubPermission = std::move(aPermission); }

    // The pure rules.
    static QString Pattern(const QString& aClientId, const QString& aFolder);
    // The club of a file's path: the fourth part from the end, digits only;
    // false when the path is too short or the part holds no digit.
    static bool ClubOfPath(const QString& aPath, qint64& aClubId);
    // The entries of aListing that belong to the list, from the last to the
    // first, with their permission; files under a club folder without digits
    // are left out.
    static TDP_File_InfoList Select(TDP_File_InfoList& aListing, const QString& aClientId, const QString& aFolder,
                                    const TClubPermission& aPermission);
    static QString UploadPath(qint64 aClubId, const QString& aClientId, const QString& aCustomCod, const QString& aFolder,
                              const QString& aFileName);
    static QString DownloadLink(int aRow, bool aPermitted);
    static QString DeleteLink(int aRow, bool aPermitted);
    static TLink ParseLink(const QString& aHref);
    // The name the save dialog proposes: the part after the last "/".
    static QString ProposedName(const QString& aFileName);
    // Copies the download over aTarget through a save file (a failed write
    // keeps the old file) and removes the temporary file either way.
    static bool SaveDownloaded(const QString& aTempFile, const QString& aTarget);
    static void Discard(const QString& aTempFile);

    // The walk of a listing on a client (public for the bench and tests).
    static std::unique_ptr<TDP_File_InfoList> ListCandidates(TDropboxAPI& aApi, const QString& aClientId, const QString& aFolder,
                                                             QString& aErrorMsg, bool& aMissingToken, bool& aNoConfig);

    // The jobs (the frame disables its panel meanwhile).
    void GetAllFiles(const QString& aClientId, TDone aDone);
    void Upload(const QString& aFilePath, const QString& aClientId, const QString& aCustomCod, TDone aDone);
    void Download(int aRow, TDone aDone);
    void Delete(int aRow, TDone aDone);

private:
    struct TJob;
    template <typename TWork>
    void Start(const QString& aChannel, TWork aWork, TDone aDone);

    QString FDropBoxFolder;
    TDropboxEndpoints FEndpoints;
    TClubPermission FClubPermission;
    QString FAccessToken;
    TDP_File_InfoList FFileNames;
    std::unique_ptr<TDropboxFilesModel> FRows;
};
