// The record-editor cycle, with an editor whose jobs answer what the test
// scripts (no server): new and existing loads, the edit state behind
// "Guardar", first and later saves and their broadcasts, the refusals, and
// a close while a job still runs (its result must not reach the editor).

#include "FrameworkTestUtil.h"
#include "../ScreenSpies.h"

#include "DB.Schema.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.Photo.h"
#include "Frame.RecordEditor.h"
#include "Screen.Open.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"
#include "Ui.GlyphButton.h"

#include <QLineEdit>
#include <QSemaphore>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;

// What the scripted server does; shared with the jobs, so it outlives a
// closed editor.
struct TEditorScript {
    // The gate starts with no permits, so a held job blocks until the test releases one, and each
    // permit lets a single job through.
    QSemaphore Gate{0};
    std::atomic<bool> Hold{false};  // jobs wait at the gate
    std::atomic<int> Started{0};    // jobs that began on a worker
    std::atomic<int> Sent{0};       // saves that reached the "server"
    std::atomic<int> Applied{0};    // results applied to an editor
    // The plain fields below are set only while no job runs, which is why they need no atomics.
    // The counters and Hold change while a worker may be reading them.
    bool LoadFails = false;
    bool Refuse = false;
    QString RefusalText;
    bool Throw = false;
    // Given to a save whose record still has id 0. Any other record keeps its own id.
    qint64 NextId = 41;
    bool AllowSave = true;
    QString Invalid;  // a check that fails with this text
    // Started is raised before the gate, so a test can wait for Started == 1 and know that the job
    // is already on a worker.
    void Wait() {
        ++Started;
        if (Hold) Gate.acquire();
    }
};

// What a job hands back to the editor. A refusal is an answer with Success false, while a lost
// connection is an exception and takes the runner's other callback.
struct TScriptAnswer {
    bool Success = true;
    QString Message;
    qint64 Id = 0;
    QString Description;
};

// Each job is split in two: the worker half captures only the script and plain values, and the
// half that applies the result captures the editor. That split lets the editor be destroyed while
// a worker is still busy.
class TScriptedEditor final : public TFrameRecordEditor {
public:
    TScriptedEditor(const TDBObject* aGiven, iDestroyFrame* aDestroy, std::shared_ptr<TEditorScript> aScript)
        : TFrameRecordEditor(nullptr, Setup(), aDestroy, TPhotoKind::Generic, TPhotoShape::Rectangle),
          FScript(std::move(aScript)) {
        // The runner is a member of this class and so does not exist yet while the base
        // constructor runs. It is handed over here, before Start can ask for a load.
        SetEditorTasks(FTasks);
        QWidget* page = AddTab(QStringLiteral("tiRecord"), QStringLiteral("Detalhe"));
        edDescription = new QLineEdit(page);
        edDescription->setObjectName(QStringLiteral("edDescription"));
        page->layout()->addWidget(edDescription);
        // Only textEdited marks the record as modified. The null check covers typing while no
        // record is there, as after a failed load.
        connect(edDescription, &QLineEdit::textEdited, this, [this](const QString& aText) {
            if (FRecord) FRecord->SetDescription(aText);
            Update(TStateObj::Modified);
        });
        // Start comes last, in this constructor's body: virtual calls made from the base
        // constructor would not reach NewRecord and LoadRecord below, and the load callback needs
        // edDescription.
        Start(aGiven);
    }
    // Null until NewRecord has run or a load was applied. The editor keeps ownership.
    TDBObject* Record() const override { return FRecord.get(); }
    QLineEdit* edDescription = nullptr;
    int EditStateCalls = 0;

protected:
    // Static because it supplies an argument of the base constructor, when no member of this class
    // has been built.
    static TRecordEditorSetup Setup() {
        TRecordEditorSetup s;
        s.ClassName = QStringLiteral("TClassTp");
        s.SearchType = TSearchType::ClassTp;
        s.TabsName = QStringLiteral("tcRecord");
        s.NewTitle = QStringLiteral("Novo registo");
        return s;
    }
    // Made on the spot without a job, so opening a new record leaves Started and Applied at 0.
    void NewRecord() override {
        FRecord = std::make_unique<TClassTp>();
        FRecord->SetEnable(1);
    }
    void LoadRecord(qint64 aId) override {
        // A local copy of the pointer lets the worker half capture the script without capturing
        // the editor.
        auto script = FScript;
        FTasks.Run(
            LoadChannel,
            [script, aId] {
                script->Wait();
                // The id is checked on the worker, so one that does not fit throws there and ends
                // in LoadFinished(false, ...) just like a scripted LoadFails.
                const qint32 arg = IdArgument(aId);
                if (script->LoadFails) throw ESysError(QStringLiteral("O registo não existe."));
                return TScriptAnswer{true, QString(), arg, QStringLiteral("Regular")};
            },
            [this, script](TScriptAnswer&& a) {
                // Counted only in the callbacks that touch the editor, so a count of 0 shows that
                // no result reached it.
                ++script->Applied;
                FRecord = std::make_unique<TClassTp>();
                FRecord->SetId(a.Id);
                FRecord->SetDescription(a.Description);
                // setText does not emit textEdited, so filling the field from the server does not
                // mark the record as modified.
                edDescription->setText(a.Description);
                LoadFinished(true, QString());
            },
            [this](const QString& aText) { LoadFinished(false, aText); });
    }
    void SaveRecord() override {
        auto script = FScript;
        // The id is read before the job starts, so the worker never touches FRecord.
        const qint64 id = RecordId();
        FTasks.Run(
            SaveChannel,
            [script, id] {
                script->Wait();
                // Counted after the gate but before the scripted failures, so a refused or failing
                // save counts as sent too.
                ++script->Sent;
                if (script->Throw) throw ESysError(QStringLiteral("Sem ligação ao servidor."));
                if (script->Refuse) return TScriptAnswer{false, script->RefusalText, id, QString()};
                // A record with id 0 comes back as 41, and one with id 7 comes back as 7.
                return TScriptAnswer{true, QString(), id != 0 ? id : script->NextId, QString()};
            },
            [this, script](TScriptAnswer&& a) {
                ++script->Applied;
                // The new id goes in before SaveFinished, because the RecordSaved signal and the
                // list notices must already carry it. A refused save leaves the id alone.
                if (a.Success) FRecord->SetId(a.Id);
                SaveFinished(a.Success, a.Message);
            },
            [this](const QString& aText) { SaveFailed(aText); });
    }
    // The text is filled in even when saving is allowed. It matters only when the result is false.
    bool CanSave(QString& aRefusal) override {
        aRefusal = NoPermission;
        return FScript->AllowSave;
    }
    // An empty Invalid means that the check passes.
    bool ValidateFrame(QString& aErrorInfo) override {
        aErrorInfo = FScript->Invalid;
        return FScript->Invalid.isEmpty();
    }
    void EditStateChanged() override { ++EditStateCalls; }
    QWidget* FirstEdit() const override { return edDescription; }

private:
    std::shared_ptr<TEditorScript> FScript;
    TTaskRunner FTasks;
    std::unique_ptr<TClassTp> FRecord;
};

using TListSpy = ScreenTest::TListSpy;

using TDestroySpy = ScreenTest::TCloser;

// An empty result can mean a closed popup or one without text, so the tests compare with the exact
// message they expect.
QString PopupOf(const TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

// Each test gets its own script, closer and editor, so counters start at 0 and no setting carries
// over.
class RecordEditor : public ::testing::Test {
protected:
    void TearDown() override {
        // A test stopped by a failed assertion may leave jobs at the gate, and WaitForTasks would
        // then wait on them. Hold is cleared first so later jobs pass, and ten permits are more
        // than any test here has jobs waiting.
        if (FScript->Hold) {
            FScript->Hold = false;
            FScript->Gate.release(10);
        }
        FEditor.reset();
        EXPECT_TRUE(WaitForTasks());
    }
    // Id 0 opens a new record, and another id starts a load. The given object dies when this
    // method returns, so the editor may use it only during construction. Pass aWait as false when
    // the gate is held, or the wait would be for a job that cannot finish.
    TScriptedEditor* Open(qint64 aId, bool aWait = true) {
        TClassTp given;
        given.SetId(aId);
        FEditor = std::make_unique<TScriptedEditor>(&given, &FDestroy, FScript);
        FEditor->resize(900, 600);
        FEditor->show();
        if (aWait) {
            EXPECT_TRUE(WaitForTasks());
        }
        return FEditor.get();
    }
    // click() does nothing on a disabled button, so this also depends on the edit state having
    // enabled it.
    void Save() {
        FEditor->frmMenuOptions->btnSave->click();
        EXPECT_TRUE(WaitForTasks());
    }
    // setText alone does not emit textEdited, so the signal is sent by hand to stand for a user
    // typing.
    void Type(const QString& aText) {
        FEditor->edDescription->setText(aText);
        emit FEditor->edDescription->textEdited(aText);
    }
    std::shared_ptr<TEditorScript> FScript = std::make_shared<TEditorScript>();
    TDestroySpy FDestroy;
    std::unique_ptr<TScriptedEditor> FEditor;
};

TEST_F(RecordEditor, NewRecordOpensReadyToSave) {
    TScriptedEditor* e = Open(0);
    ASSERT_TRUE(e->Record());
    EXPECT_EQ(e->RecordId(), 0);
    EXPECT_EQ(e->StateObj(), TStateObj::New);
    // A new record counts as changed before anything is typed, which is why it can be saved at
    // once.
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    // The header stays disabled until the record has an id. The first-save test sees it enabled
    // afterwards.
    EXPECT_FALSE(e->frmHeader->isEnabled());
    EXPECT_TRUE(e->tcTabs->isEnabled());
    EXPECT_TRUE(e->rcBackground->isEnabled());
    EXPECT_EQ(e->tcTabs->objectName(), QStringLiteral("tcRecord"));
    EXPECT_EQ(e->frmMenuOptions->State(), TMenuState::New);
    EXPECT_EQ(FScript->Applied, 0);  // nothing read for a new record
}

TEST_F(RecordEditor, ExistingRecordIsReadAndStartsUnchanged) {
    TScriptedEditor* e = Open(7);
    ASSERT_TRUE(e->Record());
    EXPECT_EQ(e->RecordId(), 7);
    EXPECT_EQ(e->edDescription->text(), QStringLiteral("Regular"));
    EXPECT_FALSE(e->HasUserChanges());
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    EXPECT_TRUE(e->frmHeader->isEnabled());
    EXPECT_TRUE(e->tcTabs->isEnabled());
    EXPECT_EQ(e->frmMenuOptions->State(), TMenuState::Unchanged);
}

TEST_F(RecordEditor, EditStateDrivesSaveButtonAndChangesFlag) {
    TScriptedEditor* e = Open(7);
    struct TCase {
        TStateObj State;
        bool Changed;
    };
    // The expected flag flips at every step, starting from the unchanged loaded record, so an
    // Update that did nothing would fail at that step.
    for (const TCase& c : {TCase{TStateObj::Modified, true}, TCase{TStateObj::Unchanged, false}, TCase{TStateObj::New, true},
                           TCase{TStateObj::Unchanged, false}, TCase{TStateObj::Deleted, true}}) {
        // Each Update must call EditStateChanged exactly once, so the count is taken afresh for
        // every state.
        const int calls = e->EditStateCalls;
        e->Update(c.State);
        EXPECT_EQ(e->HasUserChanges(), c.Changed) << int(c.State);
        EXPECT_EQ(e->frmMenuOptions->btnSave->isEnabled(), c.Changed) << int(c.State);
        EXPECT_EQ(e->EditStateCalls, calls + 1);
    }
    // The loop ends on Deleted with the button enabled. Going back to Unchanged makes sure that it
    // is the typing that enables it.
    e->Update(TStateObj::Unchanged);
    Type(QStringLiteral("Especial"));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
}

TEST_F(RecordEditor, OtherObjectsLoadNothing) {
    TDestroySpy destroy;
    TClassDt other;  // a record of another class
    other.SetId(3);
    // Built directly, because Open always passes a TClassTp. Its class differs from the one named
    // in Setup, so id 3 must not be read as a TClassTp.
    TScriptedEditor e(&other, &destroy, FScript);
    EXPECT_TRUE(WaitForTasks());
    EXPECT_FALSE(e.Record());
    EXPECT_FALSE(e.tcTabs->isEnabled());
    EXPECT_FALSE(e.frmMenuOptions->btnSave->isEnabled());
    TScriptedEditor none(nullptr, &destroy, FScript);
    EXPECT_FALSE(none.Record());
    EXPECT_EQ(FScript->Applied, 0);
}

TEST_F(RecordEditor, FailedLoadShowsErrorAndLeavesNothingToSave) {
    FScript->LoadFails = true;
    TScriptedEditor* e = Open(7);
    EXPECT_EQ(PopupOf(*e, TfrFrame::TBasePopup::Error), QStringLiteral("O registo não existe."));
    EXPECT_FALSE(e->Record());
    EXPECT_FALSE(e->tcTabs->isEnabled());
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    // Called directly because the disabled button would swallow a click. The save itself must also
    // stop when there is no record.
    e->SaveOption();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(FScript->Sent, 0);
}

// An id past 32 bits is refused, never read as its low bits.
TEST_F(RecordEditor, IdsBeyond32BitsAreRefusedNotCut) {
    // 2147483647 is the largest 32-bit value and still passes, while 2147483648 is the first one
    // refused.
    EXPECT_EQ(TFrameRecordEditor::IdArgument(2147483647), 2147483647);
    EXPECT_EQ(TFrameRecordEditor::IdArgument(-5), -5);
    EXPECT_THROW(TFrameRecordEditor::IdArgument(qint64(1) << 32 | 7), ESysError);
    EXPECT_THROW(TFrameRecordEditor::IdArgument(2147483648LL), ESysError);
    // This id is 4294967303. Its low 32 bits are 7, so a plain cast would quietly open record 7.
    TScriptedEditor* e = Open((qint64(1) << 32) | 7);
    EXPECT_FALSE(e->Record());
    EXPECT_TRUE(PopupOf(*e, TfrFrame::TBasePopup::Error).contains(QStringLiteral("4294967303"))) << PopupOf(*e, TfrFrame::TBasePopup::Error).toStdString();
}

TEST_F(RecordEditor, FirstSaveAddsThenLaterSavesUpdate) {
    TListSpy list;
    list.show();
    TScriptedEditor* e = Open(0);
    QList<std::pair<qint64, bool>> saved;
    // The second value tells an added record from an updated one.
    QObject::connect(e, &TFrameRecordEditor::RecordSaved, e, [&](qint64 aId, bool aNew) { saved << std::make_pair(aId, aNew); });
    Type(QStringLiteral("Piscina"));
    Save();
    // The id changes from 0 to the script's 41, so the next save takes the update path.
    EXPECT_EQ(e->RecordId(), 41);
    EXPECT_FALSE(e->HasUserChanges());
    EXPECT_FALSE(e->frmMenuOptions->btnSave->isEnabled());
    EXPECT_TRUE(e->frmHeader->isEnabled());
    EXPECT_EQ(e->frmMenuOptions->State(), TMenuState::Unchanged);
    Type(QStringLiteral("Piscina livre"));
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
    Save();
    ASSERT_EQ(list.Notices.size(), 2);
    EXPECT_EQ(list.Notices[0].Update, TSearchUpdateType::Add);
    EXPECT_EQ(list.Notices[1].Update, TSearchUpdateType::Update);
    for (const TListSpy::TNotice& n : list.Notices) {
        EXPECT_EQ(n.Id, 41);
        EXPECT_EQ(n.Table, QStringLiteral("TClassTp"));
        EXPECT_EQ(n.Type, TSearchType::ClassTp);
    }
    // Both saves report id 41, and only the first is marked as new.
    EXPECT_EQ(saved, (QList<std::pair<qint64, bool>>{{41, true}, {41, false}}));
    EXPECT_EQ(FScript->Sent, 2);
}

TEST_F(RecordEditor, RefusalsSendNothingOrKeepTheEdits) {
    TListSpy list;
    list.show();
    TScriptedEditor* e = Open(7);
    Type(QStringLiteral("Outro"));

    FScript->AllowSave = false;
    // Refused before any job starts, so Sent stays at 0.
    Save();
    EXPECT_EQ(PopupOf(*e, TfrFrame::TBasePopup::Info), TFrameRecordEditor::NoPermission);
    EXPECT_EQ(FScript->Sent, 0);
    // Each popup is hidden before the next attempt, so a later check cannot pass on an older
    // message.
    e->AutoHideDialog();

    FScript->AllowSave = true;
    FScript->Invalid = QStringLiteral("Campos de preenchimento obrigatório: ");
    Save();
    EXPECT_EQ(PopupOf(*e, TfrFrame::TBasePopup::Info), FScript->Invalid);
    EXPECT_EQ(FScript->Sent, 0);
    e->AutoHideDialog();

    FScript->Invalid.clear();
    FScript->Refuse = true;
    // A refusal with a text shows that text. One with only blanks or nothing, such as two spaces,
    // shows the general SaveError instead.
    for (const QString& text : {QStringLiteral("Já existe."), QStringLiteral("  "), QString()}) {
        FScript->RefusalText = text;
        Save();
        EXPECT_EQ(PopupOf(*e, TfrFrame::TBasePopup::Info), text.trimmed().isEmpty() ? TFrameRecordEditor::SaveError : text);
        // The edits survive a refusal: the record stays changed and the page usable, so the user
        // can correct it and save again.
        EXPECT_TRUE(e->HasUserChanges());
        EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
        EXPECT_TRUE(e->rcBackground->isEnabled());
        e->AutoHideDialog();
    }

    FScript->Refuse = false;
    // An exception is shown in the Error popup, whereas the refusals above use Info.
    FScript->Throw = true;
    Save();
    EXPECT_EQ(PopupOf(*e, TfrFrame::TBasePopup::Error), QStringLiteral("Sem ligação ao servidor."));
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_TRUE(e->rcBackground->isEnabled());
    // None of the six attempts was stored, so the lists must not hear of any.
    EXPECT_TRUE(list.Notices.isEmpty());
}

// Closing cancels the jobs before the opener destroys the editor: a result
// that arrives later is dropped (the sanitizers see any touch of the
// destroyed editor).
TEST_F(RecordEditor, CloseWithLoadRunningDropsItsResult) {
    // Held before the editor is made, so the load is sure to stop at the gate.
    FScript->Hold = true;
    TScriptedEditor* e = Open(7, false);
    // Closing earlier could cancel a job that had not begun, and the case of a running job would
    // go untested.
    ASSERT_TRUE(WaitUntil([this] { return FScript->Started == 1; }));
    e->CancelEditOption();
    EXPECT_EQ(FDestroy.Count, 1);
    EXPECT_TRUE(e->IsClosing());
    // The editor is destroyed while the worker still waits. The job goes on with its own share of
    // the script.
    FEditor.reset();
    FScript->Hold = false;
    FScript->Gate.release();
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(FScript->Applied, 0);
}

TEST_F(RecordEditor, CloseWithSaveRunningDropsItsResult) {
    TListSpy list;
    list.show();
    TScriptedEditor* e = Open(0);
    // A new record opens without a job, so the first one counted in Started is the save.
    FScript->Hold = true;
    e->frmMenuOptions->btnSave->click();
    // The page is locked while the save runs.
    EXPECT_FALSE(e->rcBackground->isEnabled());
    ASSERT_TRUE(WaitUntil([this] { return FScript->Started == 1; }));
    e->DestroyFrame(nullptr);
    EXPECT_EQ(FDestroy.Count, 1);
    FEditor.reset();
    FScript->Hold = false;
    FScript->Gate.release();
    // Closing does not take back a save that has begun: it still reaches the server, and only its
    // answer is dropped.
    EXPECT_TRUE(WaitUntil([this] { return FScript->Sent == 1; }));
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(FScript->Applied, 0);
    EXPECT_TRUE(list.Notices.isEmpty());
}

// A second click while a save runs sends nothing more.
TEST_F(RecordEditor, OneSaveAtATime) {
    TScriptedEditor* e = Open(0);
    FScript->Hold = true;
    e->SaveOption();
    e->SaveOption();
    FScript->Hold = false;
    // Two permits are given, so a wrongly started second save would run to its end and show up in
    // Sent instead of hanging the test.
    FScript->Gate.release(2);
    EXPECT_TRUE(WaitForTasks());
    EXPECT_EQ(FScript->Sent, 1);
    EXPECT_EQ(e->RecordId(), 41);
}

}  // namespace
