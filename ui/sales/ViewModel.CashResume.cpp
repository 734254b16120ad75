/*
 * Reads a till's totals over a span of dates, turns them into list rows and prints them as a PDF.
 * LoadPeriod collects the ids and dates before it starts a worker job, and the job's finishing
 * callback stores the list that PrintCashMovementsA4A5 prints later, so a load has to succeed
 * before a print can. Both methods report to their host through aDone, where an empty text means
 * success.
 */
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

TViewModelCashResume::TViewModelCashResume(QObject* aParent) : TViewModelBase(aParent), FListModel(new TCashMovListModel(this)) {}

// Defined here because the header merely forward-declares QTemporaryDir, and destroying FPdfFolder
// needs the complete type.
TViewModelCashResume::~TViewModelCashResume() = default;

QString TViewModelCashResume::CheckPeriod(TDateTime aStart, TDateTime aEnd) {
    // The time of day is dropped first, so 1 March 23:00 to 1 April 01:00 counts as 31 days and
    // passes, while 2 April makes 32 and is refused.
    const qint64 days = qAbs(aEnd.DatePart().DayIndex() - aStart.DatePart().DayIndex());
    if (days <= MaxDays) return QString();
    return QStringLiteral("O período selecionado não pode exceder os %1 dias").arg(MaxDays);
}

QString TViewModelCashResume::PdfFolder() { return CashPanels::PrivateFolder(FPdfFolder); }

void TViewModelCashResume::LoadPeriod(TDateTime aStart, TDateTime aEnd, std::function<void(const QString&)> aDone) {
    const QString refused = CheckPeriod(aStart, aEnd);
    if (!refused.isEmpty()) {
        if (aDone) aDone(refused);
        return;
    }
    const auto& s = TSysVarSettingsVantor::GetInstance();
    const qint64 company = s.CompanyId();
    const qint64 club = s.ClubId();
    const qint64 user = TSysConnection::GetInstance().UserXId();
    const bool forAll = TSysVarPermissions::HasRolesUIPermission(501);
    // The till is looked up until one load has brought it; later loads pass its id instead.
    const bool needCash = !FAccCash;
    const qint64 knownAccount = FAccCash ? FAccCash->Id() : 0;
    const TDateTime start = aStart.DatePart();
    const TDateTime end = aEnd.DatePart();
    Tasks().Run(
        QStringLiteral("load"),
        [=] { return CashPanels::LoadSummary(needCash, knownAccount, company, club, user, forAll, start, end); },
        [this, aDone](CashPanels::TSummary&& aLoaded) {
            // Cash stays null when the till was already known, and the kept one then remains. It
            // is set before FillCashList runs, which is given its description.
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
    // The job holds its own share of the list, so a load that finishes meanwhile can replace
    // FAccMovViewList without freeing the rows being printed.
    const auto list = FAccMovViewList;
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QString folder = PdfFolder();
    Tasks().Run(
        QStringLiteral("print"),
        [list, currency, folder]() -> QString {
            // No period read yet: nothing to print.
            if (!list || !list->get()) throw ESysError(TViewModelCashMovements::NoMovements);
            const TDBList<TAccMovView>& rows = **list;
            // This check also guards At(0) below, whose row gives the file name its start and end
            // dates.
            if (rows.IsEmpty()) throw ESysError(TViewModelCashMovements::NoMovements);
            TDBClientReportAccMov reports;
            const TAccMovView* first = rows.At(0);
            // The period's summary is always A4.
            return CashPanels::ReportPdf(reports.GetAccMovMonthly(rows, int(TDocPrintModelType::dpmtA4), currency), folder,
                                         QStringLiteral("ResumoCaixa_%1_%2.pdf").arg(CashPanels::FileDay(first->StartDate()), CashPanels::FileDay(first->EndDate())));
        },
        [aPreview, aDone](QString&& aPath) {
            if (!aPath.isEmpty() && aPreview) aPreview(aPath);
            if (aDone) aDone(QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(aText);
        });
}
