#include "ViewModel.CashResume.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.AccMov.h"
#include "DB.Client.Report.AccMov.h"
#include "DB.Schema.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr qint64 kResumeAll = -9999999;

QString ResumeDay(TDateTime aDate) { return TFormatSettings::FormatDateTime(QStringLiteral("dd-mm-yyyy"), aDate); }

QString ResumeWritePdf(const QString& aFolder, const QByteArray& aPdf, const QString& aName) {
    if (aFolder.isEmpty()) throw ESysError(TViewModelCashMovements::PrintError);
    const QFileInfo info(aName);
    QString path = QDir(aFolder).filePath(aName);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(aFolder).filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(aPdf) != aPdf.size()) throw ESysError(TViewModelCashMovements::PrintError);
    return path;
}

}  // namespace

TViewModelCashResume::TViewModelCashResume(QObject* aParent) : TViewModelBase(aParent), FListModel(new TCashMovListModel(this)) {}

TViewModelCashResume::~TViewModelCashResume() = default;

QString TViewModelCashResume::CheckPeriod(TDateTime aStart, TDateTime aEnd) {
    const qint64 days = qAbs(aEnd.DatePart().DayIndex() - aStart.DatePart().DayIndex());
    if (days <= MaxDays) return QString();
    return QStringLiteral("O período selecionado não pode exceder os %1 dias").arg(MaxDays);
}

QString TViewModelCashResume::PdfFolder() {
    if (!FPdfFolder) FPdfFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantor-caixa-XXXXXX"));
    if (!FPdfFolder->isValid()) return QString();
    QFile::setPermissions(FPdfFolder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return FPdfFolder->path();
}

void TViewModelCashResume::LoadPeriod(TDateTime aStart, TDateTime aEnd, std::function<void(const QString&)> aDone) {
    const QString refused = CheckPeriod(aStart, aEnd);
    if (!refused.isEmpty()) {
        if (aDone) aDone(refused);
        return;
    }
    struct TLoaded {
        std::shared_ptr<TDBClientAccCash> CashClient;
        TAccCash* Cash = nullptr;
        std::shared_ptr<TDBOwnedList<TAccMovView>> List;
    };
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const qint64 company = s.CompanyId();
    const qint64 club = s.ClubId();
    const qint64 user = TSysConnection::GetInstance().UserXId();
    const bool forAll = TSysVarPermissions::HasRolesUIPermission(501);
    const bool needCash = !FAccCash;
    const qint64 knownAccount = FAccCash ? FAccCash->Id() : 0;
    const TDateTime start = aStart.DatePart();
    const TDateTime end = aEnd.DatePart();
    Tasks().Run(
        QStringLiteral("load"),
        [=] {
            TLoaded l;
            qint64 account = knownAccount;
            if (needCash) {
                l.CashClient = std::make_shared<TDBClientAccCash>();
                l.Cash = l.CashClient->GetAccCash(qint32(company), qint32(user), qint32(club));
                account = l.Cash ? l.Cash->Id() : 0;
            }
            TDBClientAccMov movements;
            l.List = std::make_shared<TDBOwnedList<TAccMovView>>(movements.GetAccMovViewSummary(
                start, end, qint32(account), qint32(kResumeAll), qint32(user), qint32(kResumeAll), forAll ? 1 : 0));
            return l;
        },
        [this, aDone](TLoaded&& aLoaded) {
            if (aLoaded.Cash) {
                FAccCashOwner = aLoaded.CashClient;
                FAccCash = aLoaded.Cash;
            }
            FAccMovViewList = aLoaded.List;
            FLastFill = FillCashList(AccMovViewList(), FAccCash ? FAccCash->Description() : QString(), QStringLiteral("Resumo - "),
                                     TSysVarSettingsVantor::GetInstance().CurrencyCode());
            FListModel->SetRows(FLastFill.Rows);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FListModel->SetRows({});
            if (aDone) aDone(aText);
        });
}

void TViewModelCashResume::PrintCashMovementsA4A5(std::function<void(const QString&)> aPreview,
                                                  std::function<void(const QString&)> aDone) {
    const auto list = FAccMovViewList;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QString folder = PdfFolder();
    Tasks().Run(
        QStringLiteral("print"),
        [list, currency, folder]() -> QString {
            if (!list || !list->get()) return QString();
            const TDBList<TAccMovView>& rows = **list;
            if (rows.IsEmpty()) throw ESysError(TViewModelCashMovements::NoMovements);
            TDBClientReportAccMov reports;
            // The period's summary is always A4.
            const TReportResponse* r = reports.GetAccMovMonthly(rows, int(TDocPrintModelType::dpmtA4), currency);
            if (!r || !r->Success())
                throw ESysError(r && !r->MessageX().trimmed().isEmpty() ? r->MessageX() : TViewModelCashMovements::PrintError);
            if (r->ReportFile().isEmpty()) return QString();
            const TAccMovView* first = rows.At(0);
            try {
                return ResumeWritePdf(folder, r->ReportFile(),
                                      QStringLiteral("ResumoCaixa_%1_%2.pdf").arg(ResumeDay(first->StartDate()), ResumeDay(first->EndDate())));
            } catch (const std::exception&) {
                throw ESysError(r->MessageX().trimmed().isEmpty() ? TViewModelCashMovements::PrintError : r->MessageX());
            }
        },
        [aPreview, aDone](QString&& aPath) {
            if (!aPath.isEmpty() && aPreview) aPreview(aPath);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}
