/*
 * Loads the occupancy bands, lets their limits be edited in memory and writes them back row by
 * row. Level numbers run from the highest band down to the lowest, so level - 1 is the band above
 * and level + 1 the band below. A load must succeed before a save is accepted, because the loaded
 * rows supply the ids and record versions to write. The upper limits decide what is stored: a save
 * checks them and derives each row's start from the band below.
 */
#include "ViewModel.OccupatCRUD.h"

#include "DB.Client.Occupat.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

#include <algorithm>
#include <cmath>

TViewModelOccupatCRUD::TViewModelOccupatCRUD(QObject* aParent) : TViewModelBase(aParent) { FLevels[VeryHigh].Upper = 100; }

QString TViewModelOccupatCRUD::LevelText(int aLevel) {
    switch (aLevel) {
    case VeryHigh: return QStringLiteral("Ocupação muito alta");
    case High: return QStringLiteral("Ocupação alta");
    case Moderate: return QStringLiteral("Ocupação moderada");
    case Low: return QStringLiteral("Ocupação baixa");
    case VeryLow: return QStringLiteral("Ocupação muito baixa");
    default: return QString();
    }
}

// Two decimals; in the default rounding mode exact halves go to even, so 0.125 gives 0.12 and
// 0.375 gives 0.38.
double TViewModelOccupatCRUD::RoundPerc(double aValue) { return std::nearbyint(aValue * 100.0) / 100.0; }

void TViewModelOccupatCRUD::GetAllOccupat(std::function<void(const QString&)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("levels"),
        [] {
            TDBClientOccupat client;
            QList<TOccupatRow> rows;
            if (auto list = client.GetAll())
                for (TOccupat* o : *list) rows << TOccupatRow{o->Id(), o->OccupationId(), o->StartOccupationPerc(), o->EndOccupationPerc(), o->RecVersion()};
            // Id breaks ties, so when two rows carry the same level the one with the higher Id is
            // applied last and sets the displayed range.
            std::stable_sort(rows.begin(), rows.end(), [](const TOccupatRow& a, const TOccupatRow& b) {
                if (a.OccupationId != b.OccupationId) return a.OccupationId < b.OccupationId;
                return a.Id < b.Id;
            });
            return rows;
        },
        [this, done](QList<TOccupatRow>&& aRows) {
            FRows = std::move(aRows);
            FHasRows = true;
            for (const TOccupatRow& r : FRows)
                if (r.OccupationId >= VeryHigh && r.OccupationId <= VeryLow) SetRange(r.OccupationId, r.Start, r.End);
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            // Without rows a save is refused until a later load succeeds; the limits in FLevels
            // stay as they were.
            FRows.clear();
            FHasRows = false;
            if (*done) (*done)(aError);
        });
}

// Stores the limits without moving the neighbours, so loading one row can't disturb another.
void TViewModelOccupatCRUD::SetRange(int aLevel, double aLower, double aUpper) {
    if (aLevel < VeryHigh || aLevel > VeryLow) return;
    FLevels[aLevel].Lower = aLower;
    FLevels[aLevel].Upper = aLevel == VeryHigh ? 100 : aUpper;
}

void TViewModelOccupatCRUD::SetLower(int aLevel, double aValue) {
    FLevels[aLevel].Lower = aValue;
    // Low, moderate and high: an upper value under the new lower one follows it.
    if (aLevel >= High && aLevel <= Low && FLevels[aLevel].Upper < aValue) SetUpper(aLevel, aValue);
}

// Moves a boundary and pushes the bands it crosses. With uppers 20, 40, 60, 80 from the lowest
// band, setting the lowest to 50 raises the next band to 50-50 and starts the one above at 50.
// Setting High to 30 instead pulls Moderate down to 30-30 and Low to 20-30. The strict comparisons
// end the mutual recursion with SetLower once a neighbour already fits.
void TViewModelOccupatCRUD::SetUpper(int aLevel, double aValue) {
    if (aLevel < High || aLevel > VeryLow) return;  // very high always ends at 100
    FLevels[aLevel].Upper = aValue;
    SetLower(aLevel - 1, aValue);
    if (aLevel < VeryLow && aValue < FLevels[aLevel].Lower) {
        FLevels[aLevel].Lower = aValue;
        if (FLevels[aLevel + 1].Upper != aValue) SetUpper(aLevel + 1, aValue);
    }
}

double TViewModelOccupatCRUD::Width(int aLevel) const {
    return std::max(0.0, RoundPerc(FLevels.at(aLevel).Upper - FLevels.at(aLevel).Lower));
}

QString TViewModelOccupatCRUD::CheckLevels() const {
    double previous = 0;
    // Climbs from the lowest band; equal limits pass as an empty band, while 20, 40, 35 is refused
    // at 35. NaN would slip through both comparisons, hence the isfinite test.
    for (int level = VeryLow; level >= VeryHigh; --level) {
        const double upper = RoundPerc(FLevels[level].Upper);
        if (!std::isfinite(upper) || upper < previous || upper > 100)
            return QStringLiteral("Os níveis de ocupação têm de estar por ordem crescente, entre 0 e 100.");
        previous = upper;
    }
    return QString();
}

// Id and record version are kept, and a row of an unknown level goes back unchanged. With uppers
// 20 and 40 for the two lowest bands, the Low row becomes 20-40, so neighbouring rows share their
// boundary exactly.
TOccupatRow TViewModelOccupatCRUD::RowFor(const TOccupatRow& aRow) const {
    TOccupatRow r = aRow;
    auto upper = [this](int aLevel) { return RoundPerc(FLevels[aLevel].Upper); };
    switch (aRow.OccupationId) {
    case VeryHigh: r.Start = upper(High), r.End = 100; break;
    case High: r.Start = upper(Moderate), r.End = upper(High); break;
    case Moderate: r.Start = upper(Low), r.End = upper(Moderate); break;
    case Low: r.Start = upper(VeryLow), r.End = upper(Low); break;
    case VeryLow: r.Start = 0, r.End = upper(VeryLow); break;
    default: break;
    }
    return r;
}

void TViewModelOccupatCRUD::SaveOccupat(std::function<void(const QString&, bool)> aDone) {
    auto done = std::make_shared<std::function<void(const QString&, bool)>>(std::move(aDone));
    if (!FHasRows) {
        if (*done) (*done)(QStringLiteral("Ocorreu um erro na gravação!"), false);
        return;
    }
    if (const QString wrong = CheckLevels(); !wrong.isEmpty()) {
        if (*done) (*done)(wrong, false);
        return;
    }
    // Computed before the task starts, so edits made while it runs don't alter what is written.
    QList<TOccupatRow> rows;
    for (const TOccupatRow& r : FRows) rows << RowFor(r);
    Tasks().Run(
        QStringLiteral("save"),
        [rows] {
            TDBClientOccupat client;
            for (const TOccupatRow& r : rows) {
                TOccupat o;
                o.SetId(r.Id);
                o.SetOccupationId(r.OccupationId);
                o.SetStartOccupationPerc(r.Start);
                o.SetEndOccupationPerc(r.End);
                o.SetRecVersion(r.RecVersion);
                const auto answer = client.SaveUpdate(&o);
                const QString message = answer ? answer->MessageX() : QStringLiteral("Sem resposta do servidor.");
                // An empty message means the row was accepted. The first refusal stops the loop,
                // and the rows sent before it are not undone here.
                if (!message.isEmpty())
                    return message + QStringLiteral("\r\n") + QStringLiteral("Os níveis seguintes não foram gravados.");
            }
            return QString();
        },
        [done](QString&& aMessage) {
            if (*done) (*done)(aMessage, aMessage.isEmpty());
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError, false);
        });
}
