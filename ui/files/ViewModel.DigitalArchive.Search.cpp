#include "ViewModel.DigitalArchive.Search.h"

#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"

namespace {

enum TDigitalArchiveField { dafId, dafStartDate, dafEndDate, dafArchiveAction };

QList<TGridField> DigitalArchiveFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    TGridField start(QStringLiteral("StartDate"), QStringLiteral("Início"), 100, left, TGridFieldKind::Date);
    TGridField end(QStringLiteral("EndDate"), QStringLiteral("Fim"), 107, left, TGridFieldKind::Date);
    start.Format = end.Format = QStringLiteral("dd-MM-yyyy");
    return {TGridField(QStringLiteral("Id"), QStringLiteral("ID"), 40, left, TGridFieldKind::Integer), start, end,
            TGridField(TViewModelDigitalArchiveSearch::ActionField, QStringLiteral(" "), 180, left, TGridFieldKind::Html, true, gftNone, false)};
}

}  // namespace

TDigitalArchiveModel::TDigitalArchiveModel(QObject* aParent) : TGridModel(DigitalArchiveFields(), aParent) {}

void TDigitalArchiveModel::SetRows(std::vector<TSaft*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

TSaft* TDigitalArchiveModel::Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr; }

QVariant TDigitalArchiveModel::Value(int aRow, int aField) const {
    const TSaft* s = Row(aRow);
    if (!s) return {};
    switch (aField) {
    case dafId: return s->Id();
    case dafStartDate: return s->StartDate().IsZero() ? QVariant() : QVariant(s->StartDate().ToQDateTime());
    case dafEndDate: return s->EndDate().IsZero() ? QVariant() : QVariant(s->EndDate().ToQDateTime());
    case dafArchiveAction: return TViewModelDigitalArchiveSearch::ArchiveAction(s->ArchiveStateId(), s->Id(), FLinkColor);
    default: return {};
    }
}

struct TViewModelDigitalArchiveSearch::TList {
    std::unique_ptr<TDBClientSaft> Client;
    std::unique_ptr<TDBList<TSaft>> List;
};

TViewModelDigitalArchiveSearch::TViewModelDigitalArchiveSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TDigitalArchiveModel(this)) {
    FModel->SetLinkColor(TSysVarSettingsVantor::GetInstance().GridLinkColor());
}

TViewModelDigitalArchiveSearch::~TViewModelDigitalArchiveSearch() { FModel->SetRows({}); }

QString TViewModelDigitalArchiveSearch::ArchiveAction(int aArchiveStateId, qint64 aId, const QString& aColor) {
    switch (aArchiveStateId) {
    case 0:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>Extrair arquivo  </b></font></a>").arg(aId).arg(aColor);
    case 1: return QStringLiteral("Aguarda extração  ");
    case 2: return QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>Descarregar  </b></font></a>").arg(aId).arg(aColor);
    default: return QString();
    }
}

TViewModelDigitalArchiveSearch::TClick TViewModelDigitalArchiveSearch::ClickOf(int aArchiveStateId, const QString& aArchiveLink,
                                                                             bool aQuestionOpen) {
    if (aArchiveStateId == 2) return ArchiveUrl(aArchiveLink).isEmpty() ? TClick::Nothing : TClick::OpenLink;
    if (!ArchiveAction(aArchiveStateId, 0, QString()).contains(QLatin1String("<a "))) return TClick::Nothing;
    return aQuestionOpen ? TClick::CloseQuestion : TClick::AskExtraction;
}

QUrl TViewModelDigitalArchiveSearch::ArchiveUrl(const QString& aArchiveLink) {
    const QUrl url(aArchiveLink.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    return url;
}

void TViewModelDigitalArchiveSearch::GetAllArchivesByCompany(qint32 aCompanyId, std::function<void()> aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("load"),
        [aCompanyId] {
            auto list = std::make_shared<TList>();
            list->Client = std::make_unique<TDBClientSaft>();
            list->List = list->Client->GetAllArchivesByState(aCompanyId, -9999999, false);
            return list;
        },
        [this, aDone](std::shared_ptr<TList>&& aList) {
            FModel->SetRows({});
            FList = std::move(aList);
            std::vector<TSaft*> rows;
            if (FList->List)
                for (TSaft* s : *FList->List) rows.push_back(s);
            FModel->SetRows(std::move(rows));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FModel->SetRows({});
            FList.reset();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelDigitalArchiveSearch::ExtratArchive(qint64 aSaftId, std::function<void(bool, const QString&)> aDone, TFailed aFailed) {
    struct TAnswer {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("extract"),
        [aSaftId] {
            TAnswer a;
            const auto response = TDBClientSaft().ExtratArchive(qint32(aSaftId));
            if (response) {
                a.Success = response->Success();
                a.Message = response->MessageX();
            }
            return a;
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        aFailed);
}
