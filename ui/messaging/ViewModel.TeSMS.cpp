/*
 * Plugs the SMS templates into the shared template list in two versions, and asks the gateway for
 * message costs and credit balances. One flag picks the list call, the columns and the defaults of
 * a new template. Gateway calls run in jobs that capture their input by value and answer through
 * signals, so a view shows the pending labels first and the real ones when CostReady arrives.
 */
#include "ViewModel.TeSMS.h"

#include "DB.Client.TeSms.h"
#include "ViewModel.Templat.Calls.h"
#include "ViewModel.SendMailingV2.h"
#include "DB.Schema.h"
#include "SMS.Client.System.h"
#include "SysMisc.h"

namespace {

TTemplatCalls TeSmsCalls(bool aSecondVersion) {
    // The versions differ in the list call as well as in the row. The row values must keep the
    // number and order of the columns in TeSmsFields.
    return TemplatCallsOf<TTeSms, TDBClientTeSms>(
        [aSecondVersion](TDBClientTeSms& c) { return aSecondVersion ? c.GetAllUI(false) : c.GetAll(true); },
        [](TDBClientTeSms& c, qint32 aId) { return c.Get(aId); },
        [aSecondVersion](const TTeSms& t) { return aSecondVersion ? QVariantList{t.Title()} : QVariantList{t.Title(), t.SmsMessage()}; });
}

QList<TGridField> TeSmsFields(bool aSecondVersion) {
    QList<TGridField> f{TGridField(QStringLiteral("Title"), QStringLiteral("Título"), 200)};
    if (!aSecondVersion) f << TGridField(QStringLiteral("SMSMessage"), QStringLiteral("Mensagem"), 260);
    return f;
}

}  // namespace

TViewModelTeSMS::TViewModelTeSMS(QObject* aParent) : TViewModelTeSMS(false, aParent) {}

TViewModelTeSMS::TViewModelTeSMS(bool aSecondVersion, QObject* aParent)
    : TViewModelTemplat(QStringLiteral("SMS"), TeSmsFields(aSecondVersion), TeSmsCalls(aSecondVersion), aParent),
      FSecondVersion(aSecondVersion) {}

TTeSms* TViewModelTeSMS::TeSms() const { return static_cast<TTeSms*>(Current()); }

void TViewModelTeSMS::SetTitle(const QString& aValue) {
    if (TeSms()) TeSms()->SetTitle(aValue);
}

void TViewModelTeSMS::SetSmsMessage(const QString& aValue) {
    if (TeSms()) TeSms()->SetSmsMessage(aValue);
}

TDBObject* TViewModelTeSMS::MakeNew() {
    auto* t = NewTemplatWithDefaults<TTeSms>(GarbageCollector());
    t->SetSendIn(TemplatToday(9, 0, 0, 0));
    t->SetSendUntil(TemplatToday(22, 59, 59, 999));
    if (FSecondVersion) {
        t->SetUsedByTrigger(0);
        t->SetEditableByUser(1);
    }
    return t;
}

// Only a truly empty box falls back to the stored message; a box holding just spaces is counted as
// it is.
QString TViewModelTeSMS::CostText(const QString& aBox, const QString& aStored) { return aBox.isEmpty() ? aStored : aBox; }

// A failed count leaves the three figures empty rather than showing zeros. With 200 characters of
// 306 in 2 segments the labels are "200 de 306", "2", "2" and the credits text for 2: the total
// equals the segments because one message is counted, without recipients.
TSmsCostLabels TViewModelTeSMS::CostLabels(const TSmsCostInfo& aInfo) {
    if (!aInfo.Ok) return TSmsCostLabels{Unavailable, QString(), QString(), QString()};
    const QString segments = QString::number(aInfo.Segments);
    return TSmsCostLabels{QStringLiteral("%1 de %2").arg(aInfo.Characters).arg(aInfo.CharactersTotal), segments, segments,
                          TViewModelSendMailingV2::CreditsCount(double(aInfo.Segments))};
}

TSmsCostLabels TViewModelTeSMS::PendingCostLabels() {
    return TSmsCostLabels{QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("... créditos")};
}

void TViewModelTeSMS::CheckCost(const QString& aText) {
    Tasks().Run(
        QStringLiteral("cost"),
        [aText] {
            TSmsCostInfo info;
            qint32 chars = 0, total = 0, segments = 0;
            TSMSClientSystem().SmsCharCounter(aText, chars, total, segments);
            // Reached only when the counter returns normally. If the job fails, the error callback
            // sends a default TSmsCostInfo whose Ok is false, so CostReady reports failures too.
            info.Ok = true;
            info.Characters = chars;
            info.CharactersTotal = total;
            info.Segments = segments;
            return info;
        },
        [this](TSmsCostInfo&& aInfo) { emit CostReady(aInfo); }, [this](const QString&) { emit CostReady(TSmsCostInfo{}); });
}

// ---------------------------------------------------------------- second version

TViewModelTeSMSV2::TViewModelTeSMSV2(QObject* aParent) : TViewModelTeSMS(true, aParent) {}

// SetSmsMessage stores its text unfiltered, so the caller has to pass the message through here
// first.
QString TViewModelTeSMSV2::FilterMessage(const QString& aText) { return TSysMisc::SMSValidCharacter(aText); }

void TViewModelTeSMSV2::FillCredits(qint32 aClubId) {
    emit CreditsStarted();
    // The error callback is empty: a failed read emits no CreditsReady, so a view should end its
    // waiting state on CreditsFinished. CreditsStarted goes out before the job is queued and so
    // comes first.
    Tasks().Run(
        QStringLiteral("credits"), [aClubId] { return CreditsPrefix + TSMSClientSystem().GetCredits(aClubId); },
        [this](QString&& aText) { emit CreditsReady(aText); }, [](const QString&) {}, [this] { emit CreditsFinished(); });
}
