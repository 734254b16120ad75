#include "Dashboard.PTSessions.h"

#include "Sys.Connection.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

namespace PTSessionsDash {

TTrainerChoice TrainerRule(bool aAnyTrainer, int aRecordId, const QString& aRecordName, bool aCallerIsTrainer, qint64 aCallerId,
                           const QString& aCallerName) {
    if (aAnyTrainer) return {aRecordId, aRecordName, true};
    if (aCallerIsTrainer) return {int(aCallerId), aCallerName, false};
    return {0, NoTrainerOwn, false};
}

TTrainerChoice TrainerRuleForCaller(int aRecordId, const QString& aRecordName) {
    const auto& session = TSysConnection::GetInstance();
    constexpr int kTrainerType = 5;
    return TrainerRule(TSysVarPermissions::HasRolesUIPermission(kAnyTrainerPermission), aRecordId, aRecordName,
                       session.EntityTypeId() == kTrainerType, session.EntityId(), session.Name());
}

TTileLook TileLook(TTile aTile) {
    auto argb = [](const char* aText) { return QColor(QString::fromLatin1(aText)); };
    switch (aTile) {
    case TTile::Predicted: return {QStringLiteral("Previstas"), argb("#E0F2F1"), argb("#00BAAD")};
    case TTile::Done: return {QStringLiteral("Confirmadas (Dadas)"), argb("#E0EBEB"), argb("#006C6F")};
    case TTile::NewAdhesions: return {QStringLiteral("Novas Adesões"), argb("#E4EAF0"), argb("#266BA6")};
    case TTile::Canceled: return {QStringLiteral("Canceladas"), argb("#E2E2E2"), argb("#3C3B3C")};
    case TTile::Dropouts: return {QStringLiteral("Desistências"), argb("#F3E0E6"), argb("#C70039")};
    case TTile::NotScheduled: return {QStringLiteral("Por Agendar"), argb("#F9E9E5"), argb("#FF5733")};
    case TTile::NotConfirmed: return {QStringLiteral("Por Confirmar"), argb("#F9F3E0"), argb("#FFC300")};
    }
    return {};
}

const QList<TTile>& TileOrder() {
    static const QList<TTile> order{TTile::Predicted, TTile::Done, TTile::Canceled, TTile::NotScheduled,
                                    TTile::NotConfirmed, TTile::NewAdhesions, TTile::Dropouts};
    return order;
}

int TTotals::Of(TTile aTile) const {
    switch (aTile) {
    case TTile::Predicted: return Predicted;
    case TTile::Done: return Done;
    case TTile::NewAdhesions: return NewAdhesions;
    case TTile::Canceled: return Canceled;
    case TTile::Dropouts: return Dropouts;
    case TTile::NotScheduled: return NotScheduled;
    case TTile::NotConfirmed: return NotConfirmed;
    }
    return 0;
}

TOpen TileOpen(TTile aTile, TFrameFilterParams p) {
    p.MemberId = kAll;
    p.SessioXStateFilter = kAll;
    p.SessioXAdhesionsFilter = kAll;
    TOpen o{p, 1};
    switch (aTile) {
    case TTile::Predicted: o.Record.SessioXStateFilter = 1; break;
    case TTile::Done: o.Record.SessioXStateFilter = 4; break;
    case TTile::Canceled: o.Record.SessioXStateFilter = 5; break;
    case TTile::NotScheduled: o.Record.SessioXStateFilter = 2; break;
    case TTile::NotConfirmed: o.Record.SessioXStateFilter = 3; break;
    case TTile::NewAdhesions: o.Record.SessioXAdhesionsFilter = 0, o.View = 0; break;
    case TTile::Dropouts: o.Record.SessioXAdhesionsFilter = 1, o.View = 0; break;
    }
    return o;
}

TOpen CellOpen(int aColumn, const TFrameFilterParams& aBase, int aTrainerId, const QString& aTrainerName) {
    TFrameFilterParams p;
    p.TrainerId = aTrainerId;
    p.TrainerName = aTrainerName;
    p.ClubId = aBase.ClubId;
    p.ClubName = aBase.ClubName;
    p.StartDate = aBase.StartDate;
    p.EndDate = aBase.EndDate;
    p.MemberId = kAll;
    p.SessioXStateFilter = kAll;
    p.SessioXAdhesionsFilter = kAll;
    p.SelectViewId = aBase.SelectViewId;
    p.SelectViewDesc = aBase.SelectViewDesc;
    p.GroupColumnsDashboardPTSessionDetailId = 2;
    TOpen o{p, 1};
    switch (aColumn) {
    case 1: o.Record.SessioXStateFilter = 1; break;
    case 2: o.Record.SessioXStateFilter = 4; break;
    case 3: o.Record.SessioXStateFilter = 5; break;
    case 4: o.Record.SessioXStateFilter = 2; break;
    case 5: o.Record.SessioXStateFilter = 3; break;
    case 6:
    case 7:
        o.Record.SessioXAdhesionsFilter = aColumn - 6;
        o.Record.GroupColumnsDashboardPTSessionDetailId = 1;
        o.View = 0;
        break;
    default: o.View = -1; break;
    }
    return o;
}

QString Initials(const QString& aName) { return TSysMisc::GetFirstLastNameInitials(aName); }

QString TrainerCaption(const QString& aName) {
    return QStringLiteral("(%1) %2").arg(Initials(aName), TSysMisc::GetFirstLastName(aName));
}

QString HoursText(double aHours) { return TFormatSettings::FormatFloat(QStringLiteral("#######0.00"), aHours) + QStringLiteral("h"); }

QString ValueText(double aValue) {
    return TFormatSettings::FormatFloat(QStringLiteral("#######0.00 "), aValue) + TSysVarSettingsVantor::GetInstance().CurrencyCode();
}

QString GlobalRateLine(qint64 aWithPT, qint64 aActive) {
    const QString rate = aActive > 0 ? TFormatSettings::FormatFloat(QStringLiteral("###0.##"), double(aWithPT * 100) / double(aActive))
                                     : QStringLiteral("...");
    return QStringLiteral("Taxa de Penetração Global: %1% (%2 de %3)").arg(rate).arg(aWithPT).arg(aActive);
}

QString RateText(double aRate) {
    QString text = QString::number(aRate, 'g', 15);
    text.replace(QLatin1Char('.'), TFormatSettings::Global().DecimalSeparator);
    return text + QStringLiteral(" %");
}

}  // namespace PTSessionsDash
