#pragma once
// The digital archive of the company's SAF-T periods: each record with the
// state of its archive, the request of an extraction and the ready
// archive's address. The rules the screen follows are functions here.

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QTimer;
class TSaft;

// The records as the grid shows them.
class TDigitalArchiveModel : public TGridModel {
    Q_OBJECT
public:
    explicit TDigitalArchiveModel(QObject* aParent = nullptr);
    void SetRows(std::vector<TSaft*> aRows);
    TSaft* Row(int aRow) const;
    void SetLinkColor(const QString& aColor) { FLinkColor = aColor; }
    int RowCount() const override { return int(FRows.size()); }
    QVariant Value(int aRow, int aField) const override;

private:
    std::vector<TSaft*> FRows;
    QString FLinkColor;
};

class TViewModelDigitalArchiveSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TFailed = std::function<void(const QString&)>;
    static inline const QString ActionField = QStringLiteral("ArchiveAction");
    static inline const QString QuestionTitle = QStringLiteral("Extrair arquivo");
    static inline const QString QuestionText = QStringLiteral(
        "Pretende extrair os documento para o seu arquivo digital?\r\nVamos preparar o seu arquivo digital e será notificado por email "
        "assim que estiver pronto.\r\nEste processo poderá demorar até 24 horas.");
    static inline const QString SaveErrorText = QStringLiteral("Ocorreu um erro na gravação!");

    explicit TViewModelDigitalArchiveSearch(QObject* aParent = nullptr);
    ~TViewModelDigitalArchiveSearch() override;

    TDigitalArchiveModel* Model() const { return FModel; }
    int RowCount() const { return FModel->RowCount(); }
    TSaft* Row(int aRow) const { return FModel->Row(aRow); }

    // The action cell of a state: the extraction link (0, 3, 4, 5), the
    // waiting text (1), the download link (2; a ready archive whose address
    // the server withholds says so, with no link), nothing from 6 on.
    static QString ArchiveAction(int aArchiveStateId, qint64 aId, const QString& aColor, const QString& aArchiveLink);
    static inline const QString NoAccessText = QStringLiteral("Pronto (sem permissão para descarregar)  ");
    // What a click on a record's action does: a ready archive is saved here
    // (Download) when its address is http or https, else its address is
    // shown for the user to copy (ShowLink); a blank address does nothing.
    enum class TClick { Nothing, Download, ShowLink, AskExtraction, CloseQuestion };
    static TClick ClickOf(int aArchiveStateId, const QString& aArchiveLink, bool aQuestionOpen);
    // The ready archive's address to fetch: http or https only, else none.
    static QUrl ArchiveUrl(const QString& aArchiveLink);

    // Where a ready archive is fetched from. One of the report server the
    // program uses (its "/arquivo/" addresses, on its port, named by its
    // host or by a loopback name when the server names itself so) is
    // fetched from that server as the program reaches it, with the
    // account's credentials and the session (the server serves it to a
    // login with the archive's permission only); any other address as it
    // is, with neither (they never go elsewhere). No address: an empty Url.
    struct TArchiveSource {
        QUrl Url;
        bool WithSession = false;
    };
    static TArchiveSource SourceOf(const QString& aArchiveLink, const QUrl& aReportServer);
    // The report server as the connection settings reach it now ("http://host:port", the cloud's path).
    static QUrl ReportServerUrl();

    // The saving of a ready archive: the name the save dialog proposes
    // ("Arquivo_Digital_01-12-2025_31-12-2025.zip"), the period the panel
    // names, and what it says while saving and after.
    static QString ArchiveFileName(const TSaft& aSaft);
    static QString PeriodText(const TSaft& aSaft);
    static QString ProgressText(qint64 aReceived, qint64 aTotal);
    static QString SavedText(const QString& aFileName);
    static QString StatusFailedText(long aStatus);
    static QString TransferFailedText(const QString& aReason);
    static inline const QString CancelledText = QStringLiteral("Transferência cancelada: o arquivo não foi guardado.");
    static inline const QString LinkOnlyText =
        QStringLiteral("Este endereço não pode ser descarregado aqui. Copie-o e abra-o no seu navegador.");
    // A percentage for the progress bar; -1 while the whole size is unknown.
    static int ProgressPercent(qint64 aReceived, qint64 aTotal);

    // Every record of the company, whatever its archive's state; a failed
    // load leaves an empty list.
    void GetAllArchivesByCompany(qint32 aCompanyId, std::function<void()> aDone, TFailed aFailed);
    // Asks for the record's archive; the server's answer (its success and message).
    void ExtratArchive(qint64 aSaftId, std::function<void(bool aSuccess, const QString& aMessage)> aDone, TFailed aFailed);

    // Saves the archive from aSource as aFileName on a worker, through the
    // program's HTTP layer (the file replaced only once it arrived whole);
    // with the session, the signed-in connection's credentials and session
    // go with it. aProgress, on the GUI thread, is told the bytes received
    // and the whole (-1 while unknown) while it runs; aDone says whether it
    // was saved and the panel's text.
    using TProgress = std::function<void(qint64 aReceived, qint64 aTotal)>;
    void DownloadArchive(const TArchiveSource& aSource, const QString& aFileName, TProgress aProgress,
                         std::function<void(bool aSaved, const QString& aText)> aDone);
    // Stops a running download (it ends as cancelled).
    void CancelDownload();
    bool IsDownloading() const;
    // How often the progress is read while a download runs (tests shorten it).
    void SetProgressInterval(int aMs);

private:
    struct TList;
    struct TTransfer;
    TDigitalArchiveModel* FModel;
    std::shared_ptr<TList> FList;
    std::shared_ptr<TTransfer> FTransfer;
    QTimer* FProgressTimer;
};
