#pragma once
// A save the server refused, answered alike by every editor of a record
// that keeps a version. The user reads the server's words (a blank refusal
// reads "Ocorreu um erro na gravação!"). When another save changed the
// record since the editor read it (RecordVersion::StaleText, a 409), the
// edits held are of a copy that is no longer the record and can never be
// saved: the editor reads the stored record again. Any other refusal keeps
// the edits for another try. QtCore only, so view models ask it too.

#include <QString>
#include <QtGlobal>

#include <functional>

namespace RefusedSave {

inline const QString SaveError = QStringLiteral("Ocorreu um erro na gravação!");

enum class TAfter { KeepEdits, Reopen };

// The text shown for aRefusal.
QString TextOf(const QString& aRefusal);
// What follows the refusal of a save of the record aRecordId as read (0: a
// new record, which has nothing stored to read again).
TAfter AfterOf(qint64 aRecordId, const QString& aRefusal);

// The editor's answer: aShow with the text, then aReopen when the stored
// record is to be read again (aAfter). Returns aAfter.
TAfter Answer(TAfter aAfter, const QString& aText, const std::function<void(const QString&)>& aShow,
              const std::function<void()>& aReopen);
// The same, of the record aRecordId's refusal aRefusal.
TAfter Answer(qint64 aRecordId, const QString& aRefusal, const std::function<void(const QString&)>& aShow,
              const std::function<void()>& aReopen);
// An editor's reading again: the editor's save button aSave disabled until
// aRead(aRecordId) shows the record.
template <typename TButton>
std::function<void()> ReadAgain(qint64 aRecordId, TButton* aSave, std::function<void(qint64)> aRead) {
    return [aRecordId, aSave, aRead = std::move(aRead)] {
        if (aSave) aSave->setEnabled(false);
        if (aRead) aRead(aRecordId);
    };
}
// An editor's answer, with ReadAgain as the reading.
template <typename TButton>
TAfter AnswerAndRead(qint64 aRecordId, const QString& aRefusal, const std::function<void(const QString&)>& aShow, TButton* aSave,
                     const std::function<void(qint64)>& aRead) {
    return Answer(aRecordId, aRefusal, aShow, ReadAgain(aRecordId, aSave, aRead));
}

}  // namespace RefusedSave
