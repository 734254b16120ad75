/*
 * Loads the document series of one club, shows them in a grid model under customer and supplier
 * headings, and starts or finishes supplier series. A load runs as a job that may first
 * synchronise certificate and portal login through the external program, then passes a login gate,
 * pushes the program's series file to the server, and reads and filters the list. The job hands
 * its results to a callback, which adds the heading rows and gives them to the model. The model
 * keeps plain pointers, so the records behind them are held together in FLists and replaced as
 * one. The portal login lives in the shared program settings, where the gate and later program
 * runs read it.
 */
#include "ViewModel.DocumentATSeriesSearch.h"

#include "AtSeries.Exchange.h"
#include "DB.Client.Document.ATSeries.h"
#include "DB.Client.Setting.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.Connection.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <utility>

namespace {

// These values are column positions: Value receives the index of a column, so the order here must
// match the order in ATSeriesFields. A column added to one needs its place in the other.
enum TATSeriesField {
    asfStatus, asfSector, asfClub, asfDocument, asfSerie, asfCode, asfStart, asfEnd, asfAction,
    asfId, asfClubId, asfStatusId, asfPlannedStart, asfStateDate,
};

QList<TGridField> ATSeriesFields() {
    const Qt::Alignment centre = Qt::AlignCenter;
    QList<TGridField> f;
    f << TGridField(QStringLiteral("SeriesStatusDesc"), QStringLiteral("Estado"), 219)
      << TGridField(QStringLiteral("DocSctName"), QStringLiteral("Setor"), 150)
      << TGridField(QStringLiteral("ClubName"), QStringLiteral("Clube"), 150)
      << TGridField(QStringLiteral("DocSettName"), QStringLiteral("Documento"), 190)
      << TGridField(QStringLiteral("Serie"), QStringLiteral("Série"), 110)
      << TGridField(QStringLiteral("CodValidacaoSerie"), QStringLiteral("Código Validação"), 140)
      << TGridField(QStringLiteral("DataInicioDesc"), QStringLiteral("Data de Início"), 110)
      << TGridField(QStringLiteral("DataEstadoDesc"), QStringLiteral("Data de Fim"), 110)
      << TGridField(QStringLiteral("Action"), QStringLiteral("Ação"), 100, centre, TGridFieldKind::Html, true, gftNone, false)
      << TGridField(QStringLiteral("Id"), QStringLiteral("Id"), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("ClubId"), QStringLiteral("ClubId"), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer,
                    false)
      << TGridField(QStringLiteral("SeriesStatusId"), QStringLiteral("SeriesStatusId"), 60, Qt::AlignLeft | Qt::AlignVCenter,
                    TGridFieldKind::Integer, false)
      << TGridField(QStringLiteral("DataInicioPrevUtiliz"), QStringLiteral("DataInicioPrevUtiliz"), 100,
                    Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Date, false)
      << TGridField(QStringLiteral("DataEstado"), QStringLiteral("DataEstado"), 100, Qt::AlignLeft | Qt::AlignVCenter,
                    TGridFieldKind::Date, false);
    return f;
}

// Heading rows are ordinary records with a negative status. The rules below recognise them by
// SeriesStatusId below 0, so real statuses must stay at 0 or above.
constexpr int kCustomerHeader = -1;
constexpr int kSupplierHeader = -2;

// A zero date becomes an invalid QVariant, which leaves the cell without a value instead of giving
// it a false date.
QVariant ATSeriesDateValue(const TDateTime& aDate) { return aDate.IsZero() ? QVariant() : QVariant(aDate.ToQDateTime()); }

// The portal login of the program settings, in memory only.
void ClearPortalLogin() {
    // After this PassesGate refuses everyone but the support login, until a synchronisation stores
    // a new login.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetATUser(QString());
    settings.SetATPass(QString());
}

void WipeATText(QString& aText) {
    aText.fill(QLatin1Char('\0'));
    aText.clear();
}

}  // namespace

// ---------------------------------------------------------------- the list model

TATSeriesListModel::TATSeriesListModel(QObject* aParent) : TGridModel(ATSeriesFields(), aParent) {}

void TATSeriesListModel::SetRows(std::vector<TDocATSeriesView*> aRows) {
    // The model does not own the records. Whoever calls this must keep them alive until other rows
    // are set.
    FRows = std::move(aRows);
    Reload();
}

TDocATSeriesView* TATSeriesListModel::Row(int aRow) const {
    // An index outside the rows gives null, which Value turns into an empty cell.
    return aRow >= 0 && aRow < int(FRows.size()) ? FRows[size_t(aRow)] : nullptr;
}

QVariant TATSeriesListModel::Value(int aRow, int aField) const {
    const TDocATSeriesView* s = Row(aRow);
    if (!s) return {};
    switch (aField) {
    case asfStatus: return TViewModelDocumentATSeriesSearch::StatusText(s->SeriesStatusId());
    case asfSector: return s->DocSctName();
    case asfClub: return s->ClubName();
    case asfDocument: return s->DocSettName();
    case asfSerie: return s->Serie();
    case asfCode: return TViewModelDocumentATSeriesSearch::CodeText(*s);
    // The status test keeps heading rows blank; DateText alone would show "-" for a zero date.
    case asfStart: return s->SeriesStatusId() < 0 ? QString() : TViewModelDocumentATSeriesSearch::DateText(s->DataInicio());
    case asfEnd: return s->SeriesStatusId() < 0 ? QString() : TViewModelDocumentATSeriesSearch::DateText(s->DataEstado());
    case asfAction: return TViewModelDocumentATSeriesSearch::ActionHtml(*s, FLinkColor);
    case asfId: return s->Id();
    case asfClubId: return s->ClubId();
    case asfStatusId: return s->SeriesStatusId();
    case asfPlannedStart: return ATSeriesDateValue(s->DataInicioPrevUtiliz());
    case asfStateDate: return ATSeriesDateValue(s->DataEstado());
    default: return {};
    }
}

// ---------------------------------------------------------------- the view model

struct TViewModelDocumentATSeriesSearch::TLists {
    // Members are destroyed in reverse order, so the client goes last, after the list that was
    // read through it.
    std::unique_ptr<TDBClientDocumentATSeries> Client;
    std::unique_ptr<TDBList<TDocATSeriesView>> List;
    TObjectArena Headers;
};

TViewModelDocumentATSeriesSearch::TViewModelDocumentATSeriesSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TATSeriesListModel(this)), FLists(std::make_unique<TLists>()),
      FCancel(std::make_shared<std::atomic_bool>(false)) {
    // The filter starts on the club of the program settings; SetClub can change it later. The
    // model is a Qt child of this object, which deletes it.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    FModel->SetLinkColor(settings.GridLinkColor());
    FClubId = settings.ClubId();
    FClubName = settings.ClubName();
}

TViewModelDocumentATSeriesSearch::~TViewModelDocumentATSeriesSearch() {
    FCancel->store(true);
    // The login is shared through the settings, so a series action started after this point reads
    // an empty one.
    ClearPortalLogin();
    TATSeriesExchange::RemoveCertificate(TATSeriesConfig::FromSettings());
}

void TViewModelDocumentATSeriesSearch::SetClub(qint64 aId, const QString& aName) {
    // Id and name change together or not at all. Nothing is reloaded here: the new club takes
    // effect with the next GetAllATSeries.
    if (aId == 0 || aName.isEmpty()) return;
    FClubId = aId;
    FClubName = aName;
}

void TViewModelDocumentATSeriesSearch::SetATSeriesStatus(int aId, const QString& aDescription) {
    // Only the description is tested, so a call with 3 and an empty text leaves the filter as it
    // was.
    if (aDescription.isEmpty()) return;
    FStatus.Id = aId;
    FStatus.Description = aDescription;
}

// ---------------------------------------------------------------- rules

std::vector<TDocATSeriesView*> TViewModelDocumentATSeriesSearch::FilterSeries(const std::vector<TDocATSeriesView*>& aList,
                                                                              int aStatusId, int aClubId, int aCompanyId) {
    std::vector<TDocATSeriesView*> kept;
    for (TDocATSeriesView* s : aList) {
        // The kept pointers still refer to the caller's records, so the result is valid only as
        // long as the list they came from.
        if (!s || s->ClubId() != aClubId || s->CompanyId() != aCompanyId) continue;
        const int state = s->SeriesStatusId();
        // Filter id 1 stands for two states at once, while any other id is compared directly with
        // the status of the series.
        const bool keep = aStatusId == 1 ? (state == int(TATSeriesStatus::atssPending) || state == int(TATSeriesStatus::atssActive))
                                         : state == aStatusId;
        if (keep) kept.push_back(s);
    }
    return kept;
}

void TViewModelDocumentATSeriesSearch::InsertHeaders(std::vector<TDocATSeriesView*>& aRows, TDocATSeriesView* aCustomerHeader,
                                                     TDocATSeriesView* aSupplierHeader, int& aIndex1, int& aIndex2) {
    aIndex1 = aIndex2 = -1;
    // The search reads the rows as they are at the time of the call. The test for a status of 0 or
    // more makes the second search pass over the customer heading just inserted.
    auto first = [&aRows](bool aSupplier) {
        for (size_t i = 0; i < aRows.size(); ++i)
            if (aRows[i]->SeriesStatusId() >= 0 && aRows[i]->IsSupplierDoc() == aSupplier) return int(i);
        return -1;
    };
    // With two customer series followed by one supplier series, the customer heading goes in at 0,
    // which moves the supplier series to 3, and its heading then goes in at 3. The indexes are 0
    // and 3. A kind without series gets no heading and keeps -1.
    if (const int i = first(false); i >= 0 && aCustomerHeader) {
        aRows.insert(aRows.begin() + i, aCustomerHeader);
        aIndex1 = i;
    }
    if (const int i = first(true); i >= 0 && aSupplierHeader) {
        aRows.insert(aRows.begin() + i, aSupplierHeader);
        aIndex2 = i;
    }
}

QString TViewModelDocumentATSeriesSearch::TitleText(int aEntries, int aHeaderRows) {
    // Heading rows are not counted as series: 5 entries with 2 headings give "3
    // Documentos/Séries".
    return QStringLiteral("%1 Documentos/Séries").arg(aEntries - aHeaderRows);
}

QString TViewModelDocumentATSeriesSearch::StatusText(int aStatusId) {
    // The two heading ids are tested first, because the range check below would turn them into an
    // empty text.
    if (aStatusId == kCustomerHeader) return QStringLiteral("Documentos a Clientes");
    if (aStatusId == kSupplierHeader) return QStringLiteral("Documentos de Fornecedores");
    if (aStatusId < 0 || aStatusId >= EnumCount<TATSeriesStatus>()) return QString();
    return TEnumTranslator::Translate(static_cast<TATSeriesStatus>(aStatusId), true);
}

QString TViewModelDocumentATSeriesSearch::CodeText(const TDocATSeriesView& aRow) {
    if (aRow.SeriesStatusId() < 0) return QString();
    const QString code = aRow.CodValidacaoSerie().trimmed();
    // An empty code and "0" both mean that no code was given.
    return code.isEmpty() || code == QLatin1String("0") ? NotRegisteredText() : code;
}

QString TViewModelDocumentATSeriesSearch::DateText(const TDateTime& aDate) {
    return aDate.IsZero() ? QStringLiteral("-") : aDate.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString TViewModelDocumentATSeriesSearch::ActionText(const TDocATSeriesView& aRow) {
    if (aRow.SeriesStatusId() < 0) return QString();
    if (!aRow.IsSupplierDoc()) return QStringLiteral("Editar");
    // Any state other than active offers a start, a finished series included.
    return aRow.SeriesStatusId() == int(TATSeriesStatus::atssActive) ? QStringLiteral("Finalizar") : QStringLiteral("Iniciar");
}

QString TViewModelDocumentATSeriesSearch::ActionHtml(const TDocATSeriesView& aRow, const QString& aColor) {
    const QString text = ActionText(aRow);
    if (text.isEmpty()) return QString();
    // The link target is the record's Id, so a row with Id 42 links to "42". The colour is escaped
    // because it comes from the settings; the text is one of the fixed words of ActionText.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aRow.Id()).arg(aColor.toHtmlEscaped(), text);
}

TViewModelDocumentATSeriesSearch::TRowAction TViewModelDocumentATSeriesSearch::RowAction(const TDocATSeriesView& aRow) {
    if (aRow.SeriesStatusId() < 0) return TRowAction::None;
    return aRow.IsSupplierDoc() ? TRowAction::SupplierQuestion : TRowAction::OpenEditor;
}

TViewModelDocumentATSeriesSearch::TQuestionTexts TViewModelDocumentATSeriesSearch::SupplierQuestion(const QString& aActionText) {
    // "Finalizar" gives "Finalizar série?", "Quer mesmo finalizar a série?" and "Sim, finalizar
    // série".
    const QString lower = aActionText.toLower();
    return {aActionText + QStringLiteral(" série?"), QStringLiteral("Quer mesmo %1 a série?").arg(lower),
            QStringLiteral("Sim, %1 série").arg(lower)};
}

QString TViewModelDocumentATSeriesSearch::SupplierDoneText(int aStatusId) {
    // The status expected is the one before the action: a series that was active has now been
    // finished.
    return aStatusId == int(TATSeriesStatus::atssActive) ? QStringLiteral("Série finalizada com sucesso")
                                                         : QStringLiteral("Série iniciada com sucesso");
}

QString TViewModelDocumentATSeriesSearch::SyncFailedText() {
    return QStringLiteral("Não foi possível obter as credenciais da AT. A lista de séries não foi atualizada.");
}

QString TViewModelDocumentATSeriesSearch::SaveFailedText(const QString& aMessage) {
    return aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage;
}

bool TViewModelDocumentATSeriesSearch::PassesGate(const QString& aUser, const QString& aPass, bool aSupportLogin) {
    // User and password must both be present; one alone does not pass.
    return aSupportLogin || (!aUser.isEmpty() && !aPass.isEmpty());
}

// ---------------------------------------------------------------- jobs

namespace {

// The certificate and the portal login: true when the program answered a login.
bool SynchroniseATSeries(const TATSeriesExchange& aExchange, TDBClientDocumentATSeries& aClient) {
    TATCertificate* cert = aClient.GetATCertificate();
    if (!cert || cert->CertificateFile().isEmpty()) return false;
    // The certificate has to be on disk before the run, since the program is given only its path.
    if (!aExchange.WriteCertificate(cert->CertificateFile()) || !aExchange.CertificateExists()) return false;
    TDBClientSetting settingClient;
    const TSetting* secret = settingClient.Get(QStringLiteral("Company"), QStringLiteral("ATCertificatePassword"));
    QString password = secret ? secret->KeyValue() : QString();
    auto& settings = TSysVarSettingsVantor::GetInstance();
    QString user = settings.ATUser(), pass = settings.ATPass();
    const TATRunResult ran = aExchange.Run(TATSeriesExchange::SyncCall(aExchange.CertificatePath(), password,
                                                                        aExchange.Config().ServiceURL, user, pass));
    WipeATText(password);
    WipeATText(user);
    WipeATText(pass);
    // Only a finished run goes on to the answer, so an interrupted run cannot supply a login.
    if (ran != TATRunResult::Finished) return false;
    std::optional<QStringList> lines = aExchange.TakeAnswer(QStringLiteral("atcred"));
    if (!lines) return false;
    QString newUser, newPass;
    const bool ok = TATAnswerFile::ReadCredentials(*lines, newUser, newPass);
    // The answer lines contain the new login, so they are wiped before the result is tested and on
    // both outcomes.
    for (QString& l : *lines) WipeATText(l);
    if (!ok) return false;
    // The settings change only after a complete answer. On every earlier return they are left
    // alone, and GetAllATSeries clears them.
    settings.SetATUser(newUser);
    settings.SetATPass(newPass);
    WipeATText(newPass);
    return true;
}

// Carries a load from the job to its callback. Rows points into List, and moving the unique_ptr
// leaves the records where they are, so the pointers stay valid. ListRead false means the gate
// stopped the load.
struct TATSeriesLoadJob {
    std::unique_ptr<TDBClientDocumentATSeries> Client;
    std::unique_ptr<TDBList<TDocATSeriesView>> List;
    std::vector<TDocATSeriesView*> Rows;
    TATSeriesLoadResult Result;
    bool ListRead = false;
    QString ReadError;  // the list could not be read: an empty list and this text
};

}  // namespace

void TViewModelDocumentATSeriesSearch::GetAllATSeries(bool aAskATAccess, std::function<void(const TATSeriesLoadResult&)> aDone,
                                                      TFailed aFailed) {
    // The filter is read when the load is requested, so a change made while the job runs does not
    // affect it.
    const int statusId = FStatus.Id;
    const int clubId = int(FClubId);
    const TATSeriesConfig config = TATSeriesConfig::FromSettings();
    const bool support = TSysConnection::GetInstance().IsSupportLogin();
    auto cancel = FCancel;
    Tasks().Run(
        QStringLiteral("load"),
        [aAskATAccess, statusId, clubId, config, support, cancel]() {
            TATSeriesLoadJob job;
            job.Client = std::make_unique<TDBClientDocumentATSeries>();
            const TATSeriesExchange exchange(config, cancel);
            auto& settings = TSysVarSettingsVantor::GetInstance();
            bool notConfigured = false;
            // Without this step the load relies on the login left in the settings by an earlier
            // synchronisation.
            if (aAskATAccess) {
                bool synchronised = false;
                notConfigured = config.Program.isEmpty();
                // An exception counts as a failed synchronisation and leads to the gate, not to
                // aFailed.
                try {
                    if (!notConfigured) synchronised = SynchroniseATSeries(exchange, *job.Client);
                } catch (const std::exception&) {
                    synchronised = false;
                }
                // The old login is dropped on failure, otherwise the gate below would pass with
                // it.
                if (!synchronised) ClearPortalLogin();
            }
            // The support login passes even after a failed synchronisation, and then no failure is
            // reported. A load that did not ask for access and has no login ends here without any
            // message.
            if (!PassesGate(settings.ATUser(), settings.ATPass(), support)) {
                if (aAskATAccess) {
                    job.Result.Message = notConfigured ? TATSeriesExchange::NotConfiguredText() : SyncFailedText();
                    job.Result.SyncFailed = true;
                }
                return job;
            }
            if (!support) {
                // A bad series file stops here, before the list is touched.
                const auto file = exchange.ReadSeriesFile();
                const auto answer = job.Client->UpdateATSeries(config.CompanyId, file->List);
                // A refused push only leaves a message for the caller; the list is still read.
                if (answer && !answer->Success()) job.Result.Message = SaveFailedText(answer->MessageX());
            }
            // Set before the read is tried, so that a read error also replaces the shown list,
            // with an empty one.
            job.ListRead = true;
            try {
                job.List = job.Client->GetAllATSeries(config.CompanyId);
                std::vector<TDocATSeriesView*> all;
                if (job.List)
                    for (TDocATSeriesView* s : *job.List) all.push_back(s);
                job.Rows = FilterSeries(all, statusId, clubId, config.CompanyId);
            } catch (const std::exception& e) {
                job.List.reset();
                // The rows pointed into the list just released, so they must go with it.
                job.Rows.clear();
                job.ReadError = TTaskRunner::ErrorText(e);
            }
            return job;
        },
        [this, aDone, aFailed](TATSeriesLoadJob&& aJob) {
            TATSeriesLoadResult result = aJob.Result;
            // When the gate stopped the load, the rows shown before stay in place.
            if (aJob.ListRead) {
                auto lists = std::make_unique<TLists>();
                lists->Client = std::move(aJob.Client);
                lists->List = std::move(aJob.List);
                // Both headings are created in the new holder even if InsertHeaders uses neither,
                // and live as long as the rows beside them.
                auto* customer = lists->Headers.Make<TDocATSeriesView>();
                customer->SetSeriesStatusId(kCustomerHeader);
                auto* supplier = lists->Headers.Make<TDocATSeriesView>();
                supplier->SetSeriesStatusId(kSupplierHeader);
                std::vector<TDocATSeriesView*> rows = std::move(aJob.Rows);
                InsertHeaders(rows, customer, supplier, result.HeaderIndex1, result.HeaderIndex2);
                // The model gets the new rows before the old holder is released by the next line.
                // In the other order it would briefly hold pointers to destroyed records.
                FModel->SetRows(std::move(rows));
                FLists = std::move(lists);
                FHasList = true;
                // Loaded is false after a read error as well, although HasList is then true and
                // the list is empty.
                result.Loaded = aJob.ReadError.isEmpty();
            }
            // After a read error both callbacks run, aDone first and then aFailed with the error
            // text.
            if (aDone) aDone(result);
            if (!aJob.ReadError.isEmpty() && aFailed) aFailed(aJob.ReadError);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelDocumentATSeriesSearch::RegisterSupplierSerie(const TDocATSeriesView* aRow, TAnswer aDone, TFailed aFailed) {
    if (!aRow) {
        // Without a row the caller is answered at once with a failure and an empty message, before
        // this function returns.
        if (aDone) aDone(false, QString());
        return;
    }
    // The job sends a copy of its own: the row belongs to the list.
    auto record = std::make_shared<TDocATSeriesView>();
    CopyATSeriesRecord(*aRow, *record);
    Tasks().Run(
        QStringLiteral("supplier"),
        [record]() {
            // The closure shares ownership of the copy, so the plain pointer stays valid during
            // the call. If no answer comes back, the result is a failure with an empty message.
            const auto answer = TDBClientDocumentATSeries().RegisterSupplierSerie(record.get());
            return std::make_pair(answer && answer->Success(), answer ? answer->MessageX() : QString());
        },
        [aDone](std::pair<bool, QString>&& aAnswer) {
            // The list is not reloaded here, so the row keeps its old state until the caller loads
            // again.
            if (aDone) aDone(aAnswer.first, aAnswer.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
