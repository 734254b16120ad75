#pragma once
// The view model of the data-protection screen: the person shown, what the
// server keeps about them (read with a stated purpose, which the server
// logs), the log of such actions, the anonymisation, and the printed report
// of the data found.

#include "ViewModel.Base.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class TDBObject;
class TEntity;
class TGDPRExport;
class TGDPRLog;
class TGridModel;

// The kinds of person the server serves.
enum class TRGPDKind { None, Member, Trainer, Nutrio, Manager };

class TViewModelRGPD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString NoPurpose = QStringLiteral("Preencha o motivo pelo qual está a realizar esta consulta");
    static inline const QString NoReason = QStringLiteral("Preencha o motivo pelo qual está a anonimizar estes dados");
    static inline const QString NoTick = QStringLiteral("Para continuar selecione a opção anterior");
    static inline const QString Anonymized = QStringLiteral("Processo de anonimização terminado");
    static inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");

    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;

    explicit TViewModelRGPD(QObject* aParent = nullptr);
    ~TViewModelRGPD() override;

    // The kind of a class name ("TMember"...) or of a record; None otherwise.
    static TRGPDKind KindOf(const QString& aClassName);
    static TRGPDKind KindOf(const TDBObject* aObject);

    TEntity* Entity() const { return FEntity; }
    // Not owned (the opener's, or a lookup's).
    void SetEntity(TEntity* aEntity);

    TGridModel* Data() const;
    TGridModel* Log() const;
    const QList<TGDPRExport*>& GDPRExportList() const { return FExport; }
    const QList<TGDPRLog*>& GDPRLogList() const { return FLog; }

    // Both lists emptied.
    void ClearData();
    // The data of the person (with the purpose, logged by the server) and
    // the log, in one job: a newer load replaces an older one.
    void LoadData(qint32 aEntityId, const QString& aConsultationPurpose, TRGPDKind aKind, TDone aDone);
    void CancelLoad();
    bool IsAnonymizing() const { return FAnonymizing; }
    // The server anonymises; on success the person is read again (owned by
    // this view model from then on) and the change is announced to every
    // open screen (Record.Changes.h).
    void AnonymizeData(qint32 aEntityId, const QString& aAnonymizeReason, TRGPDKind aKind, TDone aDone);

    // The report of the data found as HTML: the person's name, code and
    // photo (a placeholder picture, only on paper, when there is none).
    QString ReportHtml() const;
    // The report as a PDF, A4 or A5; false when it cannot be written.
    bool WriteReportPdf(QIODevice* aDevice, bool aA5) const;

private:
    class TDataRows;
    class TLogRows;
    struct TLoaded;
    TEntity* FEntity = nullptr;
    QList<TGDPRExport*> FExport;
    QList<TGDPRLog*> FLog;
    std::shared_ptr<void> FKeep;      // clients that own the lists' records
    std::shared_ptr<void> FOwnEntity; // the client of a re-read person
    TDataRows* FDataRows;
    TLogRows* FLogRows;
    bool FAnonymizing = false;
};
