/*
 * Turns a refused save into the text to show and the step that follows; the overload taking the
 * raw refusal works out both and hands them to the other, which runs the callbacks.
 */
#include "Record.RefusedSave.h"

#include "Sys.RecordVersion.h"

namespace RefusedSave {

QString TextOf(const QString& aRefusal) { return aRefusal.trimmed().isEmpty() ? SaveError : aRefusal; }

TAfter AfterOf(qint64 aRecordId, const QString& aRefusal) {
    return aRecordId != 0 && RecordVersion::IsStale(aRefusal) ? TAfter::Reopen : TAfter::KeepEdits;
}

TAfter Answer(TAfter aAfter, const QString& aText, const std::function<void(const QString&)>& aShow,
              const std::function<void()>& aReopen) {
    if (aShow) aShow(aText);
    // Without aReopen the result is still Reopen, so it tells what was decided, not that a reading
    // took place.
    if (aAfter == TAfter::Reopen && aReopen) aReopen();
    return aAfter;
}

TAfter Answer(qint64 aRecordId, const QString& aRefusal, const std::function<void(const QString&)>& aShow,
              const std::function<void()>& aReopen) {
    return Answer(AfterOf(aRecordId, aRefusal), TextOf(aRefusal), aShow, aReopen);
}

}  // namespace RefusedSave
