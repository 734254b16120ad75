/*
 * Reads the clubs and the occupation levels in tasks, and saves new percentage bounds for one
 * level. Levels are addressed by their index in the sorted list, which a successful load or save
 * replaces, so indexes taken before that must be fetched again. Bounds are rounded first, then
 * checked, then sent on a copy; the list itself changes only through a fresh read from the server.
 */
#include "ViewModel.SettingR7XOffice.h"
#include "Sys.FormatSettings.h"

#include "DB.Client.Club.h"
#include "DB.Client.Occupat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QList<TOccupatLevel> readLevels() {
    TDBClientOccupat client;
    const std::unique_ptr<TDBList<TOccupat>> list = client.GetAll();
    QList<TOccupatLevel> levels;
    if (list)
        for (TOccupat* o : *list) {
            if (!o) continue;
            levels << TOccupatLevel{o->Id(), o->OccupationId(), o->StartOccupationPerc(), o->EndOccupationPerc(), o->RecVersion()};
        }
    // Highest OccupationId first, so the low level (3) comes before moderate (2) and high (1). The
    // id breaks ties, which keeps the order the same from one read to the next.
    std::sort(levels.begin(), levels.end(), [](const TOccupatLevel& a, const TOccupatLevel& b) {
        if (a.OccupationId != b.OccupationId) return a.OccupationId > b.OccupationId;
        return a.Id < b.Id;
    });
    return levels;
}

}  // namespace

TViewModelSettingR7XOffice::TViewModelSettingR7XOffice(QObject* aParent) : TViewModelBase(aParent) {}

void TViewModelSettingR7XOffice::GetAllClub(std::function<void(const QString&)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("clubs"),
        [] {
            TDBClientClub client;
            const std::unique_ptr<TDBList<TClub>> list = client.GetAll(true);
            QList<TClubChoice> clubs;
            if (list)
                for (TClub* c : *list)
                    if (c) clubs << TClubChoice{c->Id(), c->Name()};
            return clubs;
        },
        [this, done](QList<TClubChoice>&& aClubs) {
            // Reached only on success; a failed read leaves the clubs of the previous one in
            // place.
            FClubs = std::move(aClubs);
            if (*done) (*done)(QString());
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError);
        });
}

void TViewModelSettingR7XOffice::GetAllOccupat(std::function<void(const QString&)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("levels"), [] { return readLevels(); },
        [this, done](QList<TOccupatLevel>&& aLevels) {
            FLevels = std::move(aLevels);
            if (*done) (*done)(QString());
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError);
        });
}

QString TViewModelSettingR7XOffice::OccupationText(int aOccupationId) {
    switch (aOccupationId) {
    case 1: return QStringLiteral("Ocupação alta");
    case 2: return QStringLiteral("Ocupação moderada");
    case 3: return QStringLiteral("Ocupação baixa");
    default: return QString();
    }
}

QList<int> TViewModelSettingR7XOffice::ShownLevels() const {
    QList<int> shown;
    // Collects positions in FLevels, not positions among the shown rows, so a result can go
    // straight to SaveOccupat. With OccupationIds 4, 3, 1 it returns 1 and 2, as 4 has no text.
    for (int i = 0; i < FLevels.size(); ++i)
        if (!OccupationText(FLevels.at(i).OccupationId).isEmpty()) shown << i;
    return shown;
}

QString TViewModelSettingR7XOffice::RangeText(double aStart, double aEnd) {
    // Only the markers with a digit are replaced; the percent sign after each one stays as text.
    return QStringLiteral("entre %1% e %2%").arg(TFormatSettings::FixedText(aStart), TFormatSettings::FixedText(aEnd));
}

// Rounds to two decimals. In the default rounding mode an exact half goes to the even neighbour:
// 0.125 becomes 0.12 and 0.375 becomes 0.38.
double TViewModelSettingR7XOffice::RoundPerc(double aValue) { return std::nearbyint(aValue * 100.0) / 100.0; }

QString TViewModelSettingR7XOffice::CheckBounds(double aStart, double aEnd) {
    // The finite test is needed because every comparison with NaN is false and would let it
    // through. The limits 0 and 100 are themselves allowed, but equal bounds are not.
    if (!std::isfinite(aStart) || !std::isfinite(aEnd) || aStart < 0 || aEnd > 100 || aStart >= aEnd)
        return QStringLiteral("Os limites têm de estar entre 0 e 100, e o primeiro tem de ser menor do que o segundo.");
    return QString();
}

void TViewModelSettingR7XOffice::SaveOccupat(int aIndex, double aStart, double aEnd, std::function<void(const QString&, bool)> aDone) {
    if (aIndex < 0 || aIndex >= FLevels.size()) return;
    // Rounding comes before the check so that the values tested are the ones sent: 49.996 and
    // 50.001 both become 50 and are refused as equal.
    const double start = RoundPerc(aStart), end = RoundPerc(aEnd);
    if (const QString wrong = CheckBounds(start, end); !wrong.isEmpty()) {
        if (aDone) aDone(wrong, false);
        return;
    }
    // The copy keeps the id, kind and RecVersion as last read and takes only the new bounds.
    // FLevels stays untouched while the task runs, so a failure has nothing to undo.
    TOccupatLevel copy = FLevels.at(aIndex);
    copy.Start = start;
    copy.End = end;
    struct TResult {
        QString Message;
        bool Success = false;
        QList<TOccupatLevel> Levels;
    };
    auto done = std::make_shared<std::function<void(const QString&, bool)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("save"),
        [copy] {
            TOccupat o;
            o.SetId(copy.Id);
            o.SetOccupationId(copy.OccupationId);
            o.SetStartOccupationPerc(copy.Start);
            o.SetEndOccupationPerc(copy.End);
            o.SetRecVersion(copy.RecVersion);
            TDBClientOccupat client;
            const std::unique_ptr<TSysResponseTest> response = client.SaveUpdate(&o);
            TResult r;
            r.Success = response && response->Success();
            r.Message = response ? response->MessageX() : QString();
            // The fresh read also brings the current RecVersion of each level, which the next save
            // sends back.
            if (r.Success) r.Levels = readLevels();
            return r;
        },
        [this, done](TResult&& r) {
            if (r.Success) FLevels = std::move(r.Levels);
            // Success is reported with an empty message, so callers must go by the flag. On
            // failure the server's own text is preferred, unless it is blank.
            const QString message = r.Success ? QString() : (r.Message.trimmed().isEmpty() ? SaveFailedText : r.Message);
            if (*done) (*done)(message, r.Success);
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError, false);
        });
}
