/*
 * Wraps a video record: setters write through to it and then mark the wrapper as Modified, while a
 * missing record gives defaults on reading and is ignored on writing. The category is a nested
 * record that may be absent, so both category setters create it on demand before writing into it.
 */
#include "ArchiveDecor.h"

#include "DB.Schema.h"

#include <memory>

TArchiveDecor::TArchiveDecor(TArchive* aArchive, iObserver* aiObserver) : FiObserver(aiObserver), FArchive(aArchive) {
    RegisterObserver(aiObserver);
}

TArchiveDecor::~TArchiveDecor() { RemoveObserver(FiObserver); }

int TArchiveDecor::Id() const { return FArchive ? int(FArchive->Id()) : 0; }

QString TArchiveDecor::Title() const { return FArchive ? FArchive->Title() : QString(); }
void TArchiveDecor::SetTitle(const QString& aValue) {
    if (!FArchive) return;
    FArchive->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TArchiveDecor::Title2() const { return FArchive ? FArchive->Title2() : QString(); }
void TArchiveDecor::SetTitle2(const QString& aValue) {
    if (!FArchive) return;
    FArchive->SetTitle2(aValue);
    SetStateObj(TStateObj::Modified);
}

QDateTime TArchiveDecor::Pubdate() const {
    // Today is only a substitute for display: reading does not write it to the record, so an
    // undated video shows a new date each day until SetPubdate runs.
    const TDateTime d = FArchive && !FArchive->PubDate().IsZero() ? FArchive->PubDate() : TDateTime::Today();
    return d.DatePart().ToQDateTime();
}
void TArchiveDecor::SetPubdate(const QDateTime& aValue) {
    if (!FArchive) return;
    // An invalid QDateTime is first mapped to the zero date, so that invalid and zero input share
    // the replacement by today below.
    const TDateTime v = aValue.isValid() ? TDateTime::FromQDateTime(aValue) : TDateTime();
    FArchive->SetPubDate(v.IsZero() ? TDateTime::Today() : v);
    SetStateObj(TStateObj::Modified);
}

QString TArchiveDecor::Link() const { return FArchive ? FArchive->Link() : QString(); }
void TArchiveDecor::SetLink(const QString& aValue) {
    if (!FArchive) return;
    FArchive->SetLink(aValue);
    SetStateObj(TStateObj::Modified);
}

// Callers must have checked FArchive, as it is dereferenced here directly. GarbageCollector()
// takes ownership of the new category and the video gets the plain pointer, so it must not be
// deleted by hand. An existing category is kept.
void TArchiveDecor::EnsureArchGrp() {
    if (!FArchive->ArchGrpId()) FArchive->SetArchGrpId(GarbageCollector().Add(std::make_unique<TArchGrp>()));
}

qint64 TArchiveDecor::ArchGrpId() const { return FArchive && FArchive->ArchGrpId() ? FArchive->ArchGrpId()->Id() : 0; }
// Writes the id into the attached category object rather than swapping the object; its title stays
// as it was until SetArchGrpDesc is called.
void TArchiveDecor::SetArchGrpId(qint64 aValue) {
    if (!FArchive) return;
    EnsureArchGrp();
    FArchive->ArchGrpId()->SetId(aValue);
    SetStateObj(TStateObj::Modified);
}

QString TArchiveDecor::ArchGrpDesc() const { return FArchive && FArchive->ArchGrpId() ? FArchive->ArchGrpId()->Title() : QString(); }
void TArchiveDecor::SetArchGrpDesc(const QString& aValue) {
    if (!FArchive) return;
    EnsureArchGrp();
    FArchive->ArchGrpId()->SetTitle(aValue);
    SetStateObj(TStateObj::Modified);
}
