// The meal-type editor and the design the nutrition models' editors share,
// built as the program builds them: the time a new type proposes, save at
// once when new and only after a change when stored, a reopened type, only
// "Guardar" in the option bar, and a refusal without text.

#include "NutritionPlansTestSupport.h"

#include "DB.Client.NutMTyp.h"
#include "Frame.MenuOptions.h"
#include "Frame.NutMTyp.CRUD.h"
#include "Screen.Factory.h"
#include "ViewModel.NutMTyp.CRUD.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace NutritionPlansTest;
using FrameworkTest::PopupText;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// Minutes decide the hour: 10:29 goes back to 10:00 and 10:31 on to 11:00. 23:40 rounds up past
// the end of the day and must come out as 0:00. Exactly half past is not covered.
TEST(MealTypeEditorRules, ANewTypeProposesTheNearestWholeHour) {
    const struct {
        int Hour, Minute, ExpectedHour;
    } cases[] = {{10, 29, 10}, {10, 31, 11}, {23, 40, 0}, {0, 10, 0}};
    for (const auto& c : cases) {
        const TDateTime now = TDateTime::EncodeDateTime(2026, 1, 5, c.Hour, c.Minute);
        const TDateTime proposed = TViewModelNutMTypCRUD::ProposedMealTime(now);
        EXPECT_EQ(proposed, TDateTime::FromTime(c.ExpectedHour, 0)) << c.Hour << ":" << c.Minute;
        // Matters most for 23:40, where rounding up reaches the next day: the date part must still
        // be 0.
        EXPECT_EQ(proposed.DayIndex(), 0) << "only the time of day is kept";
    }
}

// Builds the editor through the screen factory, by name. The result is null when the name is
// unknown or the frame is of another type, so callers assert it first. They also declare the
// record before the frame, so that it outlives the frame.
template <typename TFrame>
std::unique_ptr<TFrame> OpenScreen(const QString& aScreen, TDBObject* aRecord) {
    const TScreenEntry* entry = TScreenFactory::Find(aScreen);
    EXPECT_NE(entry, nullptr) << aScreen.toStdString();
    if (!entry) return nullptr;
    TScreenHost host;
    TScreenArgs args;
    args.SetRecord(aRecord);
    std::unique_ptr<TFrame> f(dynamic_cast<TFrame*>(entry->Make(host, args)));
    if (f) {
        f->resize(1000, 700);
        f->show();
    }
    return f;
}

class MealTypeEditor : public TStandIn {};

TEST_F(MealTypeEditor, NewTypeSavedThenUpdatedOnTheSameRecord) {
    // No Id is set, which is what makes the editor treat it as a new type.
    TNutMTyp fresh;
    auto f = OpenScreen<TFrameNutMTypCRUD>(QStringLiteral("TFrameNutMTypCRUD"), &fresh);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled()) << "a new type can be saved at once";
    EXPECT_FALSE(f->frmMenuOptions->btnNew->isVisible());
    EXPECT_FALSE(f->frmMenuOptions->btnDelete->isVisible());
    ASSERT_EQ(f->tcTabs->count(), 1);
    EXPECT_EQ(f->tcTabs->tabText(0), QStringLiteral("Detalhe"));
    EXPECT_EQ(f->edDescription->maxLength(), 20);

    f->edDescription->setText(QStringLiteral("Merenda"));
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // sent by hand to let the editor see the change.
    emit f->edDescription->textEdited(QStringLiteral("Merenda"));
    f->tmeMealTime->setTime(QTime(17, 15));
    emit f->tmeMealTime->editingFinished();
    // Attached before the click so that no save goes uncounted.
    QSignalSpy saved(f.get(), &TFrameRecordEditor::RecordSaved);
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 1; }));
    // The signal carries the record's Id first, then whether the save created it: true here, false
    // for the second save.
    const qint64 id = saved.at(0).at(0).toLongLong();
    EXPECT_TRUE(saved.at(0).at(1).toBool());
    EXPECT_GT(id, 0);
    EXPECT_EQ(f->RecordId(), id) << "the editor shows the stored type";
    EXPECT_FALSE(f->frmMenuOptions->btnSave->isEnabled()) << "nothing changed since";

    f->edDescription->setText(QStringLiteral("Merenda 2"));
    emit f->edDescription->textEdited(QStringLiteral("Merenda 2"));
    EXPECT_TRUE(f->frmMenuOptions->btnSave->isEnabled());
    f->frmMenuOptions->btnSave->click();
    ASSERT_TRUE(WaitUntil([&] { return saved.count() == 2; }));
    EXPECT_FALSE(saved.at(1).at(1).toBool()) << "the second save updates";
    EXPECT_EQ(saved.at(1).at(0).toLongLong(), id);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Description\" FROM \"NutMTyp\" WHERE \"Id\" = ?"), {id}).toString(), QStringLiteral("Merenda 2"));
    // One match for both names shows that the second save changed the row and did not add another.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutMTyp\" WHERE \"Description\" LIKE 'Merenda%'")).toInt(), 1);

    // Reopened: the stored values, Save only after a change.
    TNutMTyp stored;
    // Only the Id is given; description and time must come from the server.
    stored.SetId(id);
    auto again = OpenScreen<TFrameNutMTypCRUD>(QStringLiteral("TFrameNutMTypCRUD"), &stored);
    ASSERT_TRUE(again);
    // Attached after the editor is opened, which works because the load ends later, while
    // WaitUntil is running. A load that finished inside OpenScreen would be missed.
    QSignalSpy loaded(again.get(), &TFrameRecordEditor::RecordLoaded);
    ASSERT_TRUE(WaitUntil([&] { return loaded.count() == 1; }));
    EXPECT_EQ(again->edDescription->text(), QStringLiteral("Merenda 2"));
    EXPECT_EQ(again->tmeMealTime->time().toString(QStringLiteral("HH:mm")), QStringLiteral("17:15"));
    EXPECT_FALSE(again->frmMenuOptions->btnSave->isEnabled());
    again->tmeMealTime->setTime(QTime(17, 45));
    emit again->tmeMealTime->editingFinished();
    emit again->tmeMealTime->dateTimeChanged(again->tmeMealTime->dateTime());
    EXPECT_TRUE(again->frmMenuOptions->btnSave->isEnabled());
}

TEST_F(MealTypeEditor, AServerErrorShowsTheMappedText) {
    TNutMTyp missing;
    // An Id the store is expected not to have, so the load has to fail.
    missing.SetId(987654);
    auto f = OpenScreen<TFrameNutMTypCRUD>(QStringLiteral("TFrameNutMTypCRUD"), &missing);
    ASSERT_TRUE(f);
    QSignalSpy loaded(f.get(), &TFrameRecordEditor::RecordLoaded);
    ASSERT_TRUE(WaitUntil([&] { return loaded.count() == 1; }));
    // RecordLoaded is emitted after a failed load too, with false as its first value, so waiting
    // for the signal alone does not prove success.
    EXPECT_FALSE(loaded.at(0).at(0).toBool());
    EXPECT_TRUE(f->IsPopupOpen(TPopup::Error));
    // With nothing loaded, the form is disabled so that no one can edit it.
    EXPECT_FALSE(f->rcBackground->isEnabled());
}

// The shared design with a save the server refuses without a text.
class TRefusingEditor final : public TFrameNutModelEditor {
public:
    // The task runner is handed over before Start, so it is in place for whatever Start runs. Both
    // members used here are already built when the constructor's body begins.
    explicit TRefusingEditor(const QString& aMessage)
        : TFrameNutModelEditor(nullptr, QStringLiteral("TNutMTyp"), QStringLiteral("tcNutMTyp"), QStringLiteral("Nova refeição"), nullptr),
          FMessage(aMessage) {
        SetEditorTasks(FTasks);
        Start(&FRecord);
    }
    // The base class wants a pointer it can change from a const method, hence the cast; the record
    // is a member, so the result is never null.
    TDBObject* Record() const override { return const_cast<TNutMTyp*>(&FRecord); }

protected:
    void NewRecord() override {}
    void LoadRecord(qint64) override {}
    // Answers at once with a refusal and the given text, with no server or waiting involved.
    void SaveRecord() override { SaveFinished(false, FMessage); }

private:
    TNutMTyp FRecord;
    QString FMessage;
    TTaskRunner FTasks;
};

// Empty and blank texts both give way to the general save error, while "Já existe" is shown as it
// is. Three blanks must therefore count as no text.
TEST(MealTypeEditorRules, ARefusalWithoutTextShowsTheSaveError) {
    const struct {
        const char* Message;
        const char* Shown;
    } cases[] = {{"", "Ocorreu um erro na gravação!"}, {"   ", "Ocorreu um erro na gravação!"}, {"Já existe", "Já existe"}};
    for (const auto& c : cases) {
        TRefusingEditor editor(QString::fromUtf8(c.Message));
        editor.show();
        ASSERT_TRUE(editor.frmMenuOptions->btnSave->isEnabled());
        editor.frmMenuOptions->btnSave->click();
        EXPECT_EQ(PopupText(editor, TPopup::Error), QString::fromUtf8(c.Shown)) << c.Message;
        EXPECT_TRUE(editor.frmMenuOptions->btnSave->isEnabled()) << "the edits stay to be saved";
    }
}

}  // namespace
