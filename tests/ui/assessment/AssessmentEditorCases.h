#pragma once
// What the physical and the nutrition assessment suites check alike, each on
// its own view model: the check before a save (the staff member, then height
// and weight after rounding to two decimals, the last line without a line
// break), what a new blank assessment starts with, the refusal of a member
// without gender or birthday, and against the stand-in the goal and height a
// new one takes from the newest, the refusal said once per load, and the
// print to the preview and by e-mail.

#include "../MemberRecordTestSupport.h"
#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "Sys.PrintedFile.h"
#include "ViewModel.AsstEditor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <type_traits>

namespace AssessmentEditorCases {

using MemberRecordTest::TRecordsOf;

// aValidate(hasStaff, height, weight, error): the editor's check.
template <typename TValidate>
void ExpectRequiredCases(const QString& aStaffLine, TValidate aValidate) {
    const QString head = QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n");
    struct TCase {
        const char* Name;
        bool Staff;
        double Height, Weight;
        QString Expected;  // empty: passes
    };
    const TCase cases[] = {
        {"complete", true, 1.75, 70, {}},
        {"height 0.004 rounds to 0", true, 0.004, 70, head + QStringLiteral("- Altura\r\n")},
        {"height 0.006 passes", true, 0.006, 70, {}},
        {"weight 0.004 rounds to 0", true, 1.7, 0.004, head + QStringLiteral("- Peso")},
        {"no staff", false, 1.7, 70, head + aStaffLine},
        {"all three, the last without a line break", false, 0, 0, head + aStaffLine + QStringLiteral("- Altura\r\n- Peso")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QString error = QStringLiteral("before");
        const bool ok = aValidate(c.Staff, c.Height, c.Weight, error);
        EXPECT_EQ(ok, c.Expected.isEmpty());
        EXPECT_EQ(error, c.Expected.isEmpty() ? QStringLiteral("before") : c.Expected);
    }
}

// The cases on a record of the kind built for each: its measures, its staff
// member (id 3) when the case has one, and the kind's check aValidate.
template <typename TRecord, typename TMeasures, typename TStaff>
void ExpectRequiredCases(const QString& aStaffLine, void (TRecord::*aSetMeasures)(TMeasures*), void (TRecord::*aSetStaff)(TStaff*),
                         bool (*aValidate)(const TRecord*, QString&)) {
    ExpectRequiredCases(aStaffLine, [&](bool aStaff, double aHeight, double aWeight, QString& aError) {
        TMeasures m;
        m.SetHeight(aHeight);
        m.SetWeight(aWeight);
        TStaff s;
        s.SetId(3);
        TRecord a;
        (a.*aSetMeasures)(&m);
        if (aStaff) (a.*aSetStaff)(&s);
        return aValidate(&a, aError);
    });
}

// A measure of the view model's current assessment by field name.
struct TMeasure {
    const char* Field;
    double Value;
};
// The measures of aVM's current assessment, field by field (a field name the
// measures record does not have fails).
template <typename TViewModel>
void ExpectMeasures(const TViewModel& aVM, std::initializer_list<TMeasure> aMeasures) {
    using TMeasures = std::remove_pointer_t<decltype(aVM.CurrentMeasures())>;
    for (const TMeasure& c : aMeasures) {
        const QString field = QString::fromLatin1(c.Field);
        EXPECT_TRUE(TMeasures::StaticMeta.FindField(field)) << c.Field;
        EXPECT_DOUBLE_EQ(aVM.Measure(field), c.Value) << c.Field;
    }
}

// Sets the measures of a measures record of either kind, field by field.
template <typename TMeasures>
void FillMeasures(TMeasures& aMeasures, std::initializer_list<TMeasure> aValues) {
    for (const TMeasure& c : aValues)
        EXPECT_TRUE(AsstRecords::SetMeasure(&aMeasures, TMeasures::StaticMeta, QString::fromLatin1(c.Field), c.Value)) << c.Field;
}

// An object that is no assessment is not copied: the history stays as it was.
template <typename TViewModel>
void ExpectNoCopyOf(TViewModel& aVM, const TMember& aMember, const TDBObject& aOther) {
    const int count = aVM.Count();
    const auto* current = aVM.Current();
    aVM.NewFrom(&aMember, &aOther);
    EXPECT_EQ(aVM.Count(), count);
    EXPECT_EQ(aVM.Current(), current);
}

// aNew makes a new blank assessment for t's member on 31 December 2025 at
// 17:30: that day's, valid until 28 February, bioimpedance, an id of its own
// (braced, upper case), a copy of the member's id, gender and birthday, the
// only one of the history, reported as aState.
template <typename TViewModel>
void ExpectNewAssessmentDefaults(TRecordsOf<TViewModel>& t, const std::function<void()>& aNew, TStateObj aState) {
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2025, 12, 31, 17, 30); });
    aNew();
    TDateTime::SetClock({});
    const auto* a = t.VM.Current();
    ASSERT_TRUE(a);
    EXPECT_EQ(t.VM.Count(), 1);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(t.VM.CurrentDate(), TDateTime::FromDate(2025, 12, 31));
    EXPECT_EQ(t.VM.NextDate(), TDateTime::FromDate(2026, 2, 28));
    EXPECT_EQ(a->FBMMethId(), 1);
    ASSERT_TRUE(a->Guid().HasValue());
    EXPECT_EQ(a->Guid().Value().size(), 38);
    EXPECT_TRUE(a->Guid().Value().startsWith(QLatin1Char('{')));
    EXPECT_EQ(a->Guid().Value(), a->Guid().Value().toUpper());
    ASSERT_TRUE(a->MemberId());
    EXPECT_EQ(a->MemberId()->Id(), t.Member.Id());
    EXPECT_EQ(a->MemberId()->GenderId().ValueOr(-1), t.Member.GenderId().ValueOr(-2));
    EXPECT_EQ(a->MemberId()->Birthday().ValueOr(TDateTime()), t.Member.Birthday().ValueOr(TDateTime::FromDate(1, 1, 1)));
    EXPECT_EQ(t.Host.Last(), aState);
}

// A member without gender or birthday: aCalc(hasGender, hasBirthday, error)
// calculates a record of the kind for such a member; the error names the
// missing field (the gender first) and the results stay empty.
template <typename TCalc>
void ExpectRefusedWithoutGenderOrBirthday(const std::function<TCalc(bool aGender, bool aBirthday, QString& aError)>& aCalc) {
    struct TCase {
        const char* Name;
        bool Gender, Birthday;
        const char* Field;
    };
    for (const TCase& c : {TCase{"no gender", false, true, "Sexo"}, TCase{"no birthday", true, false, "Data de nascimento"},
                           TCase{"neither", false, false, "Sexo"}}) {
        SCOPED_TRACE(c.Name);
        QString error;
        const TCalc calc = aCalc(c.Gender, c.Birthday, error);
        EXPECT_EQ(error, QStringLiteral("Não é possível continuar. Campo \"%1\" de preenchimento obrigatório.")
                             .arg(QString::fromUtf8(c.Field)));
        EXPECT_TRUE(calc.BMIDesc.isEmpty());
        EXPECT_TRUE(calc.BMIColor.isEmpty());
    }
}

// A new blank assessment of a loaded member with assessments takes the
// newest's weight goal and height; the weight starts at 0. A second new one
// replaces the first (one unsaved at a time).
template <typename TViewModel>
void ExpectNewTakesGoalAndHeightFromTheNewest(TViewModel& aVM, const TMember* aMember) {
    ASSERT_GT(aVM.Count(), 0);
    const auto* newest = aVM.At(0);
    const double goal = aVM.Measure(QStringLiteral("FWeightGoal"));
    const double height = aVM.Measure(QStringLiteral("FHeight"));
    ASSERT_GT(height, 0);
    aVM.New(aMember);
    ASSERT_EQ(aVM.CurrentIndex(), 0);
    EXPECT_NE(aVM.Current(), newest);
    EXPECT_EQ(aVM.Measure(QStringLiteral("FWeightGoal")), goal);
    EXPECT_EQ(aVM.Measure(QStringLiteral("FHeight")), height);
    EXPECT_EQ(aVM.Measure(QStringLiteral("FWeight")), 0);
    const int count = aVM.Count();
    aVM.New(aMember);
    EXPECT_EQ(aVM.Count(), count);
    EXPECT_EQ(aVM.Measure(QStringLiteral("FHeight")), height);
}

// aMember lacks a field the calculation needs: the load says aText once, the
// results stay empty, a choice and edits say nothing more, a new load says it
// again.
template <typename TViewModel>
void ExpectRefusedOncePerLoad(TViewModel& aVM, const TMember* aMember, const QString& aText) {
    QSignalSpy refused(&aVM, &TViewModel::CalcRefused);
    aVM.GetAllByMember(aMember);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    ASSERT_GT(aVM.Count(), 1);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), aText);
    EXPECT_TRUE(aVM.Results().BMIDesc.isEmpty());
    aVM.Select(1);
    aVM.SetMeasure(QStringLiteral("FWeight"), 71);
    aVM.SetMeasure(QStringLiteral("FWeight"), 72);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(aVM.Results().BMIDesc.isEmpty());
    aVM.GetAllByMember(aMember);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(refused.count(), 2);
}

// The e-mails in the stand-in's outbox.
inline QStringList OutboxMails(const QString& aOutbox) {
    QStringList files;
    QDirIterator it(aOutbox, {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

// The saved assessment aId printed to the preview (a PDF in a private file,
// the last printed), an id the server does not know (nothing printed,
// nothing said), then aId e-mailed: one mail more in aOutbox, its
// attachment "<CustomCod>_<aDocument><n>.pdf".
template <typename TViewModel>
void ExpectPrintedAndEmailed(TViewModel& aVM, qint64 aId, const TMember& aMember, const QString& aOutbox, const QString& aDocument) {
    QSignalSpy printed(&aVM, &TViewModel::Printed);
    QSignalSpy failed(&aVM, &TViewModel::PrintFailed);
    aVM.Print(aId, true, false);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(printed.count(), 1);
    const QString path = printed.at(0).at(0).toString();
    EXPECT_TRUE(QFile::exists(path));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    ASSERT_TRUE(aVM.LastPrinted());
    EXPECT_EQ(aVM.LastPrinted()->Path(), path);

    aVM.Print(987654, false, false);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    EXPECT_EQ(printed.count(), 1);
    EXPECT_EQ(failed.count(), 0);

    const QStringList mailsBefore = OutboxMails(aOutbox);
    QSignalSpy emailed(&aVM, &TViewModel::Emailed);
    aVM.Print(aId, false, true);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
    ASSERT_EQ(failed.count(), 0) << failed.at(0).at(0).toString().toStdString();
    ASSERT_EQ(emailed.count(), 1);
    EXPECT_TRUE(emailed.at(0).at(0).toBool());
    QStringList added = OutboxMails(aOutbox);
    for (const QString& f : mailsBefore) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    QFile mail(added.first());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QRegularExpression name(QStringLiteral("%1_%2\\d{1,6}\\.pdf").arg(aMember.CustomCod(), aDocument));
    EXPECT_TRUE(name.match(QString::fromUtf8(mail.readAll())).hasMatch());
}

}  // namespace AssessmentEditorCases
