#pragma once
// What the view models of the CSV imports (members, physical assessments)
// share: the progress a job reports, the check of the chosen file, the
// choices of the mapping grid, the mapping of the chosen headers onto the
// file's columns, and letting go of a large set of rows off the GUI thread.
// QtCore only.

#include "Sys.TaskRunner.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TCSVData;

// How far a job got; shared between the job and the screen.
struct TImportProgress {
    std::atomic<int> Done{0};
    std::atomic<int> Total{0};
    // 0 idle, 1 reading or checking the rows, 2 preparing the import, 3 sending.
    std::atomic<int> Stage{0};
    std::atomic<bool> Cancel{false};
};

namespace ImportColumns {

// A field's column in a mapping: not imported, or its default value.
constexpr int Skip = -1;
constexpr int Default = -2;

// aSkip, aDefault and the file's headers, in file order.
QStringList Choices(const TCSVData* aData, const QString& aSkip, const QString& aDefault);
// The file's header -> its column.
QHash<QString, int> Headers(const TCSVData& aData);
// Each field (by its label) gets the column of the header chosen for it, or
// Skip / Default for the two options; an empty choice leaves it as it was.
void Apply(const QStringList& aLabels, const QStringList& aChoices, const QString& aSkip, const QString& aDefault,
           const QHash<QString, int>& aHeaders, QHash<QString, int>& aMapping);

// What keeps the chosen file from being read: none chosen, or no such
// file; empty when it may be read.
QString FileProblem(const QString& aFileName);

// The file column of each field (by its label): aSkip for a field not mapped.
template <typename TFields>
std::vector<int> MappedColumns(const TFields& aFields, const QHash<QString, int>& aMapping, int aSkip) {
    std::vector<int> columns(aFields.size(), aSkip);
    for (size_t i = 0; i < aFields.size(); ++i) columns[i] = aMapping.value(aFields[i].Label, aSkip);
    return columns;
}

// The lines of aData (its header the first); aProgress, when given, counts
// its rows from none done.
int StartRows(const TCSVData& aData, TImportProgress* aProgress);

// Whether aQualified rows may be imported at once (at most aMaxRows): empty,
// or the message.
QString CheckCount(int aQualified, int aMaxRows);

// Builds the rows of aData with aMapping on a worker (channel "rows"),
// reporting at stage 1; the stage is idle again before aDone gets the rows or
// aFailed the error text. aBuild(data, mapping, progress) is the wizard's
// own row building.
template <typename TRows, typename TBuild>
void BuildRowsJob(TTaskRunner& aTasks, std::shared_ptr<const TCSVData> aData, const QHash<QString, int>& aMapping,
                  std::shared_ptr<TImportProgress> aProgress, TBuild aBuild, std::function<void(std::shared_ptr<TRows>&&)> aDone,
                  std::function<void(const QString&)> aFailed) {
    aProgress->Cancel = false;
    aProgress->Stage = 1;
    aTasks.Run(
        QStringLiteral("rows"),
        [aData, aMapping, aProgress, aBuild] {
            std::shared_ptr<TRows> rows = aBuild(*aData, aMapping, aProgress.get());
            return rows;
        },
        [aProgress, aDone](std::shared_ptr<TRows>&& aRows) {
            aProgress->Stage = 0;
            if (aDone) aDone(std::move(aRows));
        },
        [aProgress, aFailed](const QString& aError) {
            aProgress->Stage = 0;
            if (aFailed) aFailed(aError);
        });
}

// Ten thousand rows take a while to free: the last holder of a large set lets
// it go on a worker.
template <typename T>
void Release(std::shared_ptr<T>&& aOld, size_t aRows) {
    if (aOld && aOld.use_count() == 1 && aRows > 1000)
        TTaskRunner::Pool().start([held = std::move(aOld)]() mutable { held.reset(); });
}

// aHeld takes aNew (an empty set for none); aShown runs with the new rows
// in place, then the old ones, counted by aCount, are let go (Release).
template <typename T, typename TCount>
void Replace(std::shared_ptr<T>& aHeld, std::shared_ptr<T> aNew, TCount aCount, const std::function<void()>& aShown) {
    std::shared_ptr<T> old = std::exchange(aHeld, aNew ? std::move(aNew) : std::make_shared<T>());
    aShown();
    const size_t count = old ? aCount(*old) : 0;
    Release(std::move(old), count);
}

}  // namespace ImportColumns
