#pragma once
// What the suites of a member's record editors (assessments, questionnaires,
// food diaries) share: a host that records the edit states an editor
// reports, as the member's page does, a member read from the stand-in and
// held as the page holds it, a view model of a member's records with its
// host and the member its new records are made for, and the checks every
// such view model passes (a save refused before the server, the cancel of a
// new record, a delete of a listed record, the history newest first, an id
// the server cannot be asked for), and the strip of an editor locked while
// a change is pending.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.HistoryStrip.h"
#include "framework/FrameworkTestUtil.h"
#include "iView.Refresh.h"

#include <QAbstractButton>
#include <QList>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace MemberRecordTest {

class TEditStateHost : public iObserver {
public:
    QList<TStateObj> States;
    void Update(TStateObj aStateObj) override { States << aStateObj; }
    TStateObj Last() const { return States.isEmpty() ? TStateObj::Unchanged : States.last(); }
};

// A member read from the stand-in, kept as long as the test runs.
struct THeldMember {
    std::unique_ptr<TDBClientMember> Client;
    TMember* Member = nullptr;
};

inline THeldMember HoldMember(qint64 aMemberId) {
    THeldMember h;
    h.Client = std::make_unique<TDBClientMember>();
    h.Member = h.Client->Get(qint32(aMemberId), true);
    EXPECT_TRUE(h.Member) << aMemberId;
    return h;
}

// A view model of a member's records, the host that hears its edit states,
// and a member of its own (never loaded) that new records are made for.
template <typename TViewModel>
struct TRecordsOf {
    TViewModel VM;
    TEditStateHost Host;
    TMember Member;
    explicit TRecordsOf(qint64 aMemberId = 3) {
        Member.SetId(aMemberId);
        VM.SetObserver(&Host);
    }
    // A new record, as the new button makes it: the current one.
    auto* New() {
        VM.New(&Member);
        return VM.Current();
    }
    // Reads aMember's records (the stand-in's): true when one Loaded(true)
    // came.
    bool Load(const TMember* aMember) {
        QSignalSpy loaded(&VM, &TViewModel::Loaded);
        VM.GetAllByMember(aMember);
        if (!FrameworkTest::WaitForTasks()) return false;
        EXPECT_EQ(loaded.count(), 1);
        return loaded.count() == 1 && loaded.at(0).at(0).toBool();
    }
};

// The outcome of aSave, a save that goes to the server: true when one
// Saved(true) came (else the failure, with the server's text).
template <typename TViewModel>
bool SavedOnce(TViewModel& aVM, const std::function<void()>& aSave) {
    QSignalSpy saved(&aVM, &TViewModel::Saved);
    aSave();
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(saved.count(), 1);
    if (saved.count() != 1) return false;
    EXPECT_TRUE(saved.at(0).at(0).toBool()) << saved.at(0).at(1).toString().toStdString();
    return saved.at(0).at(0).toBool();
}

// aMake makes a new record and fills it in (Modified), aSave saves it: it is
// stored and shown as the newest of one more, Unchanged. Its id (0: not
// stored).
template <typename TViewModel>
qint64 ExpectNewOneSaved(TRecordsOf<TViewModel>& t, const std::function<void()>& aMake, const std::function<void()>& aSave) {
    const int before = t.VM.Count();
    aMake();
    EXPECT_EQ(t.Host.Last(), TStateObj::Modified);
    if (!SavedOnce(t.VM, aSave)) return 0;
    EXPECT_EQ(t.VM.Count(), before + 1);
    EXPECT_EQ(t.Host.Last(), TStateObj::Unchanged);
    const qint64 id = t.VM.At(0) ? t.VM.At(0)->Id() : 0;
    EXPECT_GT(id, 0);
    return id;
}

// aRedate gives the current record aDay at some hour: the day is kept,
// Modified, and aSave stores it.
template <typename TViewModel>
void ExpectRedatedAndSaved(TRecordsOf<TViewModel>& t, const TDateTime& aDay, const std::function<void()>& aRedate,
                           const std::function<void()>& aSave) {
    aRedate();
    EXPECT_EQ(t.VM.CurrentDate(), aDay.DatePart());
    EXPECT_EQ(t.Host.Last(), TStateObj::Modified);
    EXPECT_TRUE(SavedOnce(t.VM, aSave));
}

// A save refused before the server: one Saved(false, aText, aFlag) at once
// and nothing sent.
template <typename TViewModel>
void ExpectSaveRefused(TViewModel& aVM, const std::function<void()>& aSave, const QString& aText, bool aFlag) {
    QSignalSpy saved(&aVM, &TViewModel::Saved);
    aSave();
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(0).toBool());
    EXPECT_EQ(saved.at(0).at(1).toString(), aText);
    EXPECT_EQ(saved.at(0).at(2).toBool(), aFlag);
}

// The cancel of the one new record: it goes without the server, nothing is
// current, Cancelled(true) and Unchanged.
template <typename TViewModel>
void ExpectCancelDropsTheNewOne(TViewModel& aVM, const TEditStateHost& aHost) {
    QSignalSpy cancelled(&aVM, &TViewModel::Cancelled);
    aVM.CancelChanges();
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(aVM.Count(), 0);
    EXPECT_FALSE(aVM.Current());
    EXPECT_EQ(aHost.Last(), TStateObj::Unchanged);
}

// The index of the record aId in aVM's history (-1: not listed).
template <typename TViewModel>
int IndexOf(const TViewModel& aVM, qint64 aId) {
    for (int i = 0; i < aVM.Count(); ++i)
        if (aVM.At(i)->Id() == aId) return i;
    return -1;
}

// Shows the record aId of the history and deletes it: the one Deleted
// signal's (ok, message), or an empty list when it is not listed or the
// signal did not come once.
template <typename TViewModel>
QList<QVariant> DeleteListed(TViewModel& aVM, qint64 aId) {
    const int at = IndexOf(aVM, aId);
    EXPECT_GE(at, 0) << aId;
    if (at < 0) return {};
    aVM.Select(at);
    QSignalSpy deleted(&aVM, &TViewModel::Deleted);
    aVM.Delete();
    EXPECT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(deleted.count(), 1);
    return deleted.count() == 1 ? deleted.at(0) : QList<QVariant>();
}

// The history newest first by aDateOf, the first one shown.
template <typename TViewModel, typename TDateOf>
void ExpectNewestFirst(const TViewModel& aVM, TDateOf aDateOf) {
    for (int i = 1; i < aVM.Count(); ++i) EXPECT_GE(aDateOf(aVM.At(i - 1)), aDateOf(aVM.At(i))) << i;
    EXPECT_EQ(aVM.CurrentIndex(), aVM.Count() > 0 ? 0 : -1);
}

// An editor's strip, its new button and its delete item, by name.
struct TStripNames {
    const char* Strip;
    const char* New;
    const char* Delete;
};

// aEdit changes the record aFrame shows: Modified, and the strip, the new
// button and the delete item locked until the cancel, which shows the same
// records again, Unchanged.
template <typename TFrame>
void ExpectEditLocksTheStrip(TFrame& aFrame, const TEditStateHost& aHost, const TStripNames& aNames, const std::function<void()>& aEdit) {
    // The popups live on the frame's window.
    const QWidget* window = aFrame.window();
    auto* strip = window->findChild<TFrameHistoryStrip*>(QLatin1String(aNames.Strip));
    auto* newButton = window->findChild<QAbstractButton*>(QLatin1String(aNames.New));
    auto* remove = window->findChild<QPushButton*>(QLatin1String(aNames.Delete));
    ASSERT_TRUE(strip && newButton && remove);
    const int before = strip->Count();
    EXPECT_FALSE(strip->IsLocked());
    aEdit();
    EXPECT_EQ(aHost.Last(), TStateObj::Modified);
    EXPECT_TRUE(strip->IsLocked());
    EXPECT_FALSE(newButton->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    aFrame.CancelChanges();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(aHost.Last(), TStateObj::Unchanged);
    EXPECT_FALSE(strip->IsLocked());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(strip->Count(), before);
}

// The text of a job refused because an id does not fit the server's 32-bit
// argument.
inline QString OutOfRangeText(qint64 aId) {
    return QStringLiteral("O identificador %1 não pode ser pedido ao servidor.").arg(aId);
}

// An editor's view model asked for a member whose id does not fit: the load
// fails with the text (nothing is thrown on the GUI thread, nothing is
// listed).
template <typename TViewModel>
void ExpectOutOfRangeMemberFailsTheLoad() {
    const qint64 id = qint64(1) << 32;
    TMember member;
    member.SetId(id);
    TViewModel vm;
    QSignalSpy loaded(&vm, &TViewModel::Loaded);
    EXPECT_NO_THROW(vm.GetAllByMember(&member));
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_FALSE(loaded.at(0).at(0).toBool());
    EXPECT_EQ(loaded.at(0).at(1).toString(), OutOfRangeText(id));
    EXPECT_EQ(vm.Count(), 0);
}

// An assessment whose id does not fit prints nothing: PrintFailed says why.
template <typename TViewModel>
void ExpectOutOfRangePrintFails() {
    const qint64 id = qint64(1) << 33;
    TViewModel vm;
    QSignalSpy printed(&vm, &TViewModel::Printed);
    QSignalSpy failed(&vm, &TViewModel::PrintFailed);
    EXPECT_NO_THROW(vm.Print(id, false, false));
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    EXPECT_EQ(printed.count(), 0);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), OutOfRangeText(id));
}

}  // namespace MemberRecordTest
