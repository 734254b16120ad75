/*
 * Holds an editable copy of one series and derives from its status which single action may be run
 * on it. Save takes that copy as its input, hands a second copy to a background job and lets
 * RunATSeriesAction call the external program, read its answer file and push the resulting series
 * file to the server. The result comes back to the callback in Save, which updates the held record
 * before telling the caller. The portal login comes from the shared program settings, so a login
 * must already be there when an action starts. The remaining functions are static and turn
 * statuses, codes and outcomes into Portuguese texts.
 */
#include "ViewModel.DocumentATSeriesCRUD.h"

#include "AtSeries.Exchange.h"
#include "DB.Client.Document.ATSeries.h"
#include "DB.Client.Setting.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"

TViewModelDocumentATSeriesCRUD::TViewModelDocumentATSeriesCRUD(QObject* aParent)
    : TViewModelBase(aParent), FCancel(std::make_shared<std::atomic_bool>(false)) {}

// The job holds its own reference to this flag, so it can still read it after the view model is
// gone.
TViewModelDocumentATSeriesCRUD::~TViewModelDocumentATSeriesCRUD() { FCancel->store(true); }

void TViewModelDocumentATSeriesCRUD::SetDocATSeriesView(const TDocATSeriesView* aRecord) {
    if (!aRecord) return;
    // The copy is finished before the old record is released, so passing the pointer from Record()
    // back in also works.
    auto copy = std::make_unique<TDocATSeriesView>();
    CopyATSeriesRecord(*aRecord, *copy);
    FRecord = std::move(copy);
}

TATSeriesEditorState TViewModelDocumentATSeriesCRUD::StateOf(const TDocATSeriesView* aRecord) {
    TATSeriesEditorState s;
    if (!aRecord) return s;
    switch (aRecord->SeriesStatusId()) {
    case int(TATSeriesStatus::atssPending):
        s.ActionTag = int(TATSeriesActionType::atsatRegister);
        s.ActionEnabled = true;
        break;
    case int(TATSeriesStatus::atssActive):
        s.LinkVisible = s.LinkEnabled = true;
        // The last number used decides the action: with NumFinalSeq 12 the series can only be
        // finished, with 0 it can only be cancelled.
        if (aRecord->NumFinalSeq() != 0) {
            s.ActionTag = int(TATSeriesActionType::atsatFinish);
            s.LinkText = QStringLiteral("Finalizar Série");
        } else {
            s.ActionTag = int(TATSeriesActionType::atsatCancel);
            s.LinkText = QStringLiteral("Anular Série");
        }
        break;
    // A closed series keeps the link visible but disabled, and ActionTag stays -1, so no action is
    // offered.
    case int(TATSeriesStatus::atssCanceled):
    case int(TATSeriesStatus::atssFinished):
        s.LinkVisible = true;
        s.LinkText = QStringLiteral("Anular/Finalizar Série");
        break;
    default: break;
    }
    return s;
}

QString TViewModelDocumentATSeriesCRUD::StatusText(int aStatusId) {
    // The range is tested before the cast, so an id outside the enumeration gives an empty text
    // and never reaches the translator.
    if (aStatusId < 0 || aStatusId >= EnumCount<TATSeriesStatus>()) return QString();
    return TEnumTranslator::Translate(static_cast<TATSeriesStatus>(aStatusId), true);
}

QString TViewModelDocumentATSeriesCRUD::DateText(const TDateTime& aDate) {
    return aDate.IsZero() ? QStringLiteral("-") : aDate.Date().toString(QStringLiteral("dd-MM-yyyy"));
}

QString TViewModelDocumentATSeriesCRUD::SubTitle(const QString& aCode) {
    // Blanks are cut before the test, so " 0 " counts as no code just like "0" and gives an empty
    // subtitle.
    const QString code = aCode.trimmed();
    return code.isEmpty() || code == QLatin1String("0") ? QString() : QStringLiteral("Código de Validação: ") + code;
}

TViewModelDocumentATSeriesCRUD::TQuestionTexts TViewModelDocumentATSeriesCRUD::CancelQuestion(const QString& aLinkText) {
    // The link text from StateOf drives all three texts: "Anular Série" gives the title "Anular
    // Série?" and a button reading "Sim, anular série ".
    const QString lower = aLinkText.toLower();
    return {aLinkText + QStringLiteral("?"), QStringLiteral("Quer mesmo %1?\r\nAtenção: esta operação é irreversível.").arg(lower),
            QStringLiteral("Sim, %1 ").arg(lower)};
}

QString TViewModelDocumentATSeriesCRUD::JustificationError(const QString& aText) {
    return aText.trimmed().isEmpty() ? QStringLiteral("Insira um motivo pelo qual realiza esta operação.") : QString();
}

QString TViewModelDocumentATSeriesCRUD::DoneText(TATSeriesActionType aAction) {
    switch (aAction) {
    case TATSeriesActionType::atsatRegister: return QStringLiteral("Série registada com sucesso");
    case TATSeriesActionType::atsatFinish: return QStringLiteral("Série finalizada com sucesso");
    case TATSeriesActionType::atsatCancel: return QStringLiteral("Série anulada com sucesso");
    }
    return QString();
}

QString TViewModelDocumentATSeriesCRUD::DoneSubTitle(const QString& aCode) { return QStringLiteral("Código Validação: ") + aCode; }

QString TViewModelDocumentATSeriesCRUD::SaveFailedText(const QString& aMessage) {
    return aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage;
}

QString TViewModelDocumentATSeriesCRUD::CertificateMissingText() {
    return QStringLiteral("Ocorreu um erro no carregamento do certificado.");
}

QString TViewModelDocumentATSeriesCRUD::NotStartedText() { return QStringLiteral("Ocorreu um erro ao iniciar autenticação AT"); }

QString TViewModelDocumentATSeriesCRUD::NoAnswerText() { return QStringLiteral("Ocorreu um erro na leitura do retorno da AT."); }

namespace {

void WipeATCrudText(QString& aText) {
    // The characters are overwritten first, because clear alone would give up the buffer with the
    // text still in it.
    aText.fill(QLatin1Char('\0'));
    aText.clear();
}

// The series operation on a copy of the record (Part of the exchange's rules).
TATSeriesSaveResult RunATSeriesAction(TATSeriesActionType aAction, const TDocATSeriesView& aRecord, const TATSeriesConfig& aConfig,
                                      const TATSeriesExchange::TCancel& aCancel) {
    using VM = TViewModelDocumentATSeriesCRUD;
    // The result starts as a failure, so an early return only has to supply the message.
    TATSeriesSaveResult r;
    const TATSeriesExchange exchange(aConfig, aCancel);
    if (aConfig.Program.isEmpty()) {
        r.Message = TATSeriesExchange::NotConfiguredText();
        return r;
    }
    // The certificate is only looked for here; SynchroniseATSeries is the function that writes it.
    if (!exchange.CertificateExists()) {
        r.Message = VM::CertificateMissingText();
        return r;
    }
    TDBClientSetting settingClient;
    const TSetting* secret = settingClient.Get(QStringLiteral("Company"), QStringLiteral("ATCertificatePassword"));
    // A setting that is not found gives an empty password, and the program is still run with it.
    QString password = secret ? secret->KeyValue() : QString();
    auto& settings = TSysVarSettingsVantor::GetInstance();
    QString user = settings.ATUser(), pass = settings.ATPass();
    const TATRunResult ran = exchange.Run(TATSeriesExchange::SeriesCall(aAction, aRecord, exchange.CertificatePath(), password,
                                                                         aConfig.ServiceURL, user, pass));
    // The secrets are wiped before the run's outcome is examined, so none of the returns below can
    // skip it.
    WipeATCrudText(password);
    WipeATCrudText(user);
    WipeATCrudText(pass);
    if (ran == TATRunResult::NotConfigured) {
        r.Message = TATSeriesExchange::NotConfiguredText();
        return r;
    }
    if (ran == TATRunResult::NotStarted) {
        r.Message = VM::NotStartedText();
        return r;
    }
    const std::optional<QStringList> lines = exchange.TakeAnswer(QStringLiteral("atreturn"));
    if (!lines) {
        r.Message = VM::NoAnswerText();
        return r;
    }
    // The answer must have exactly two lines: a result code, then the validation code on success
    // or the error text otherwise. Any other count fails with an empty message, for which
    // SaveFailedText has a general text.
    if (lines->size() != 2) return r;
    if (lines->at(0).trimmed() != TATSeriesExchange::SuccessCode(aAction)) {
        r.Message = lines->at(1);
        return r;
    }
    // A bad series file is an error of the action.
    const auto file = exchange.ReadSeriesFile();
    const auto answer = TDBClientDocumentATSeries().UpdateATSeries(aConfig.CompanyId, file->List);
    // Success needs the server's acceptance too, not only the program's success code.
    r.Success = answer && answer->Success();
    r.Message = answer ? answer->MessageX() : QString();
    if (r.Success) r.Code = lines->at(1).trimmed();
    return r;
}

}  // namespace

void TViewModelDocumentATSeriesCRUD::Save(TATSeriesActionType aAction, const QString& aJustification,
                                          std::function<void(const TATSeriesSaveResult&)> aDone, TFailed aFailed) {
    // Without a record neither callback is called, so a caller must not wait for one.
    if (!FRecord) return;
    // The reason is set before the copy below is made, so the job's record carries it. It stays in
    // FRecord even when the action fails.
    if (aAction == TATSeriesActionType::atsatFinish) FRecord->SetJustificacao(aJustification.trimmed());
    auto record = std::make_shared<TDocATSeriesView>();
    CopyATSeriesRecord(*FRecord, *record);
    const TATSeriesConfig config = TATSeriesConfig::FromSettings();
    auto cancel = FCancel;
    Tasks().Run(
        QStringLiteral("save"), [aAction, record, config, cancel]() { return RunATSeriesAction(aAction, *record, config, cancel); },
        [this, aAction, aDone](TATSeriesSaveResult&& aResult) {
            // The record is updated before aDone runs, so the caller already sees the new code
            // there. Finishing and cancelling both close the series; registering leaves it open.
            if (aResult.Success && FRecord) {
                FRecord->SetCodValidacaoSerie(aResult.Code);
                if (aAction != TATSeriesActionType::atsatRegister) FRecord->SetSerieClosed(1);
            }
            if (aDone) aDone(aResult);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
