#pragma once
// The client of the cloud file-storage service: the account's connection
// (OAuth 2 authorisation code with PKCE, the code received through the
// maker's relay), the renewal of short-lived access tokens and the file
// operations of the club's cloud folder. Widget-free; every request is
// synchronous (callers run it in a job).
//
// Where: the deployment settings "DropboxAuthorizeUrl", "DropboxApiUrl",
// "DropboxContentUrl" (the provider's three hosts), "DropboxRelayUrl" (the
// relay service) and "DropboxAppKey" (the program's registration; a public
// client, so there is no secret). Each address is https, or http on a
// loopback host only. The refresh token is the club's: the caller reads it
// per job and this object wipes it (and the access token) when it goes.

#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

typedef void CURL;

// One entry of a listing (files; folders too where the caller asks for them).
class TDP_File_Info {
public:
    const QString& FileId() const { return FFileId; }
    void SetFileId(const QString& a) { FFileId = a; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& a) { FFileName = a; }
    qint64 FileSize() const { return FFileSize; }
    void SetFileSize(qint64 a) { FFileSize = a; }
    const QString& Path() const { return FPath; }
    void SetPath(const QString& a) { FPath = a; }
    const QString& PathDisplay() const { return FPathDisplay; }
    void SetPathDisplay(const QString& a) { FPathDisplay = a; }
    bool HasPermitions() const { return FHasPermitions; }
    void SetHasPermitions(bool a) { FHasPermitions = a; }
    bool IsFolder() const { return FIsFolder; }
    void SetIsFolder(bool a) { FIsFolder = a; }

private:
    QString FFileId;
    QString FFileName;
    qint64 FFileSize = 0;
    QString FPath;
    QString FPathDisplay;
    bool FHasPermitions = false;
    bool FIsFolder = false;
};

using TDP_File_InfoList = std::vector<std::unique_ptr<TDP_File_Info>>;

// The addresses and the application key, without a trailing "/".
struct TDropboxEndpoints {
    QString AuthorizeUrl;
    QString ApiUrl;
    QString ContentUrl;
    QString RelayUrl;
    QString AppKey;
    static TDropboxEndpoints FromDeployment();
    // Empty when all are set and safe; else the user's text.
    QString Problem() const;
};

class TDropboxAPI {
public:
    // The user's texts of the operations.
    struct Text {
        static inline const QString AuthError = QStringLiteral("Houve um erro na autenticação!");
        static inline const QString RenewError = QStringLiteral("Houve um erro ao renovar o token de acesso!");
        static inline const QString ListAuthError = QStringLiteral("Erro de autenticação ao listar ficheiros!");
        static inline const QString ListAfterCreate = QStringLiteral("Erro ao listar ficheiros após criar pasta!");
        static inline const QString CreateError = QStringLiteral("Erro ao criar pasta no Dropbox!");
        static inline const QString ListHttp = QStringLiteral("Erro ao listar ficheiros (HTTP %1)");
        static inline const QString ParseError = QStringLiteral("Erro ao interpretar a resposta do Dropbox!");
        static inline const QString DownloadOk = QStringLiteral("Download bem sucedido!");
        static inline const QString FolderGone = QStringLiteral("A pasta da Dropbox já não se encontra disponível.");
        static inline const QString Busy = QStringLiteral(
            "O serviço de armazenamento está temporariamente ocupado. Por favor, aguarde alguns segundos e tente novamente.");
        static inline const QString DownloadHttp = QStringLiteral("Erro no download (código %1)!");
        static inline const QString TransferError = QStringLiteral("Erro na transferência: ");
        static inline const QString NoLocalFile = QStringLiteral("O ficheiro não existe no disco.");
        static inline const QString UploadOk = QStringLiteral("Upload bem sucedido!");
        static inline const QString UploadError = QStringLiteral("Erro ao fazer upload do ficheiro.");
        static inline const QString TooLarge =
            QStringLiteral(" O upload do ficheiro falhou.\r\n O ficheiro é demasiado grande para fazer upload.");
        static inline const QString NoSpace =
            QStringLiteral(" O upload do ficheiro falhou.\r\n Confirme se tem espaço disponível e tente novamente.");
        static inline const QString DeleteRenewError = QStringLiteral("Erro de autenticação ao eliminar o ficheiro");
        static inline const QString DeleteAuthError = QStringLiteral("Erro de autenticação ao eliminar o ficheiro!");
        static inline const QString DeleteOk = QStringLiteral("Ficheiro eliminado com sucesso!");
        static inline const QString DeleteError = QStringLiteral("Erro ao eliminar o ficheiro!");
        static inline const QString Connected = QStringLiteral("Autenticação terminda. Pode salvar as alterações.");
        static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");
        static inline const QString NotCompleted = QStringLiteral("A autenticação não foi concluída. Tente novamente.");
    };
    static inline const QString Scope = QStringLiteral("files.metadata.read files.content.write files.content.read");
    static inline const QString VerifierAlphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~");
    static constexpr int VerifierLength = 43;
    static constexpr qsizetype kMaxDownload = 256 * 1024 * 1024;

    explicit TDropboxAPI(const QString& aRefreshToken = QString(),
                         TDropboxEndpoints aEndpoints = TDropboxEndpoints::FromDeployment());
    ~TDropboxAPI();
    TDropboxAPI(const TDropboxAPI&) = delete;
    TDropboxAPI& operator=(const TDropboxAPI&) = delete;

    const QString& RefreshToken() const { return FRefreshToken; }
    // A client of the club's account: its refresh token read from the club's
    // settings (TDBClientClub.Get, detailed) and cleared there, so that only
    // this client holds it; no token when the club has none.
    static std::unique_ptr<TDropboxAPI> ForClub(qint32 aClubId, TDropboxEndpoints aEndpoints = TDropboxEndpoints::FromDeployment());
    const TDropboxEndpoints& Endpoints() const { return FEndpoints; }

    // Starts an authorisation: a new verifier, challenge and state; the
    // address to open in the browser.
    QString GetAuthUrl();
    // Whether the relay holds the code of the current authorisation (then kept).
    bool CheckServer();
    // The code for the tokens; the refresh token, empty with aErrorMsg.
    QString GetTokens(QString& aErrorMsg);

    // The files directly in aDropboxPath and, aRecursive, in every folder below.
    std::unique_ptr<TDP_File_InfoList> ListFiles(const QString& aDropboxPath, QString& aErrorMsg, bool& aMissingToken,
                                                 bool& aNoConfig, bool aRecursive = true);
    // The same with the folders as entries too (IsFolder).
    std::unique_ptr<TDP_File_InfoList> ListFolder(const QString& aDropboxPath, QString& aErrorMsg, bool& aMissingToken,
                                                  bool& aNoConfig, bool aRecursive, bool aCreateMissing);
    // The path of a new temporary file holding the content; empty on failure
    // (and no file left behind).
    QString DownloadFile(const QString& aDropboxPath, QString& aErrorMsg, bool& aNoConfig);
    bool UploadFile(const QString& aFilePath, const QString& aDropboxPath, const QString& aDropBoxFileName, QString& aErrorMsg,
                    bool& aNoConfig);
    bool DeleteFile(const QString& aDropboxPath, QString& aErrorMsg, bool& aNoConfig);
    bool CreateFolder(const QString& aDropBoxFolder);

    static QString FormatContentLength(qint64 aContentLength);

    // The pieces, for tests and the fuzz target.
    const QString& CodeVerifier() const { return FCodeVerifier; }
    const QString& CodeChallenge() const { return FCodeChallenge; }
    const QString& SessionId() const { return FSessionId; }
    const QString& Code() const { return FCode; }
    const QString& AccessToken() const { return FAccessToken; }
    // An access token a caller kept from an earlier client of the same account.
    void SetAccessToken(const QString& aToken) { FAccessToken = aToken; }
    static QString NewCodeVerifier();
    static QString CodeChallengeOf(const QString& aVerifier);
    QString CallbackUrl() const;
    static QByteArray FormValue(const QString& aText);
    QByteArray TokenBody() const;
    QByteArray RenewBody() const;
    static QByteArray PathBody(const QString& aPath);
    static QByteArray ListBody(const QString& aPath, bool aRecursive);
    static QByteArray ContinueBody(const QString& aCursor);
    static QByteArray UploadArg(const QString& aPath);
    static QByteArray CreateFolderBody(const QString& aPath);
    // The relay's answer: the code when one arrived, else empty.
    static QString RelayCode(long aStatus, const QByteArray& aBody);
    // The text member aMember of a JSON object answer; empty otherwise.
    static QString TokenMember(const QByteArray& aBody, const char* aMember);
    // One page of a listing into aOut; false when the answer is not an
    // object or lacks a member an entry needs (nothing added then).
    static bool ParseListPage(const QByteArray& aBody, TDP_File_InfoList& aOut, bool aFolders, QString& aCursor,
                              bool& aHasMore);
    // The "error_summary" of an error answer; empty when there is none.
    static QString ErrorSummary(const QByteArray& aBody);

private:
    struct THttp;
    bool RenewAccessToken();
    bool HasToken() const { return !FRefreshToken.isEmpty(); }
    QByteArray Url(const QString& aBase, const char* aPath) const;

    TDropboxEndpoints FEndpoints;
    QString FAccessToken;
    QString FRefreshToken;
    QString FCode;
    QString FCodeVerifier;
    QString FCodeChallenge;
    QString FSessionId;
    std::unique_ptr<THttp> FHttp;
};
