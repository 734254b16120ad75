#pragma once
// An assessment editor (physical or nutrition) offscreen on a page of its
// own, hosted by a test host as the member's record hosts it: Open loads a
// member held by the stand-in fixture, Child finds a control by its object
// name, Pick chooses a row of a picker's list as the user would, Question
// finds the open question by its title. The Expect members are what both
// editors do alike, each with its own names: a blank new one on an empty
// history, the wheel over a box, the e-mail question, a save and a delete
// told to the open lists, and results that come after the editor closed.

#include "../MemberRecordTestSupport.h"
#include "../framework/FrameworkTestUtil.h"

#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Open.h"
#include "Ui.Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <functional>
#include <memory>

// An open list, as the program's lists hear saves and deletes.
class TAsstListSpy : public QWidget, public iRefreshGenericSearch {
public:
    QStringList Notices;
    void RefreshGenericSearch(TSearchType aType, int, const QString& aTable, TSearchUpdateType aUpdate) override {
        Notices << QStringLiteral("%1 %2 %3").arg(int(aType)).arg(aTable).arg(int(aUpdate));
    }
};

// The names an editor's checks look for.
struct TAsstEditorNames {
    const char* Strip;
    const char* Detail;
    const char* New;
    const char* NewItem;
    const char* Options;
    const char* Delete;
    // The assessments' table, and the lists told of a save or a delete.
    const char* Table;
    TSearchType List;
    const char* ListTable;
    TSearchType Wallet;
    const char* WalletTable;
};

template <typename TStandIn, typename TFrame, typename THost>
class TAssessmentEditorFixture : public TStandIn {
protected:
    void TearDown() override {
        FFrame.reset();
        FPage.reset();
        TStandIn::TearDown();
    }
    TFrame* Open(qint64 aMemberId) {
        FHeld = TStandIn::Hold(aMemberId);
        FPage = std::make_unique<QWidget>();
        FPage->resize(1366, 768);
        FFrame = std::make_unique<TFrame>(FPage.get(), nullptr, nullptr, FPage.get(), &FHost);
        FFrame->resize(1366, 768);
        FPage->show();
        FFrame->RefreshFrame(FHeld.Member);
        EXPECT_TRUE(FrameworkTest::WaitForTasks());
        return FFrame.get();
    }
    template <typename T>
    T* Child(const char* aName) {
        T* w = FPage->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_TRUE(w) << aName;
        return w;
    }
    void Pick(const char* aPicker, int aRow) {
        auto* picker = Child<TFrameSearchWithButtonAndPopup>(aPicker);
        ASSERT_TRUE(picker);
        picker->btnObjctId->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        auto* list = Child<TFrameSmallSearchForPopup>((QByteArray(aPicker) + "List").constData());
        ASSERT_TRUE(list);
        list->PickRow(aRow);
    }
    TFrameMyDialog* Question(const QString& aTitle) {
        if (!FFrame->IsQuestionOpen()) return nullptr;
        for (TFrameMyDialog* d : FFrame->template findChildren<TFrameMyDialog*>())
            if (d->Title() == aTitle) return d;
        return nullptr;
    }
    // "Nova avaliação" through the new button's popup.
    void NewBlank(const TAsstEditorNames& aNames) {
        Child<QAbstractButton>(aNames.New)->click();
        Child<QPushButton>(aNames.NewItem)->click();
    }

    // The member shown has no assessments: an empty strip, the form and the
    // options off. A blank new one (reported as aState) turns the form on,
    // locks the strip and the new button and keeps print and e-mail off; the
    // save is refused with aRefusal in the information popup, and the cancel
    // takes the new one away.
    void ExpectNewOnAnEmptyHistory(const TAsstEditorNames& aNames, TStateObj aState, const std::function<void()>& aSave,
                                   const QString& aRefusal) {
        auto* strip = Child<TFrameHistoryStrip>(aNames.Strip);
        auto* detail = Child<QWidget>(aNames.Detail);
        ASSERT_TRUE(strip && detail);
        EXPECT_EQ(strip->Count(), 0);
        EXPECT_FALSE(detail->isEnabled());
        EXPECT_FALSE(Child<QAbstractButton>(aNames.Options)->isEnabled());
        EXPECT_TRUE(Child<QAbstractButton>(aNames.New)->isEnabled());
        EXPECT_TRUE(FFrame->HasMemberSet());

        NewBlank(aNames);
        EXPECT_EQ(strip->Count(), 1);
        EXPECT_TRUE(detail->isEnabled());
        EXPECT_EQ(FHost.Last(), aState);
        EXPECT_TRUE(strip->IsLocked());
        EXPECT_FALSE(Child<QAbstractButton>(aNames.New)->isEnabled());
        EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>("btnOptEmail")->isEnabled());
        aSave();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(FrameworkTest::PopupText(*FFrame, TfrFrame::TBasePopup::Info), aRefusal);
        FFrame->CancelChanges();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(strip->Count(), 0);
        EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
        EXPECT_FALSE(strip->IsLocked());
        EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
    }

    // The wheel over a value box of aForm scrolls the form; the value stays.
    void ExpectWheelScrollsTheForm(const char* aForm) {
        auto* calf = Child<QDoubleSpinBox>("nmbPerimLeftCalf");
        auto* scroll = Child<QScrollArea>(aForm);
        ASSERT_TRUE(calf && scroll);
        const double before = calf->value();
        const int at = scroll->verticalScrollBar()->value();
        const TStateObj state = FHost.Last();
        QWheelEvent wheel(QPointF(5, 5), calf->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(calf, &wheel);
        EXPECT_EQ(calf->value(), before);
        EXPECT_GT(scroll->verticalScrollBar()->value(), at);
        EXPECT_EQ(FHost.Last(), state);
    }

    // "eMail" asks before sending to the member's address ("Não" keeps the
    // form); without an address it says there is none.
    void ExpectEmailAsksOrSaysThereIsNone() {
        FHeld.Member->SetEmail(QStringLiteral("socio@exemplo.pt"));
        Child<QPushButton>("btnOptEmail")->click();
        TFrameMyDialog* question = Question(QStringLiteral("Enviar eMail?"));
        ASSERT_TRUE(question);
        EXPECT_EQ(question->MessageInfo(), QStringLiteral("Será enviado um eMail para: socio@exemplo.pt\r\nPretende continuar?"));
        question->btn2->click();
        EXPECT_TRUE(FrameworkTest::WaitUntil([&] { return !FFrame->IsQuestionOpen(); }));

        FHeld.Member->SetEmail({});
        Child<QPushButton>("btnOptEmail")->click();
        EXPECT_FALSE(Question(QStringLiteral("Enviar eMail?")));
        EXPECT_EQ(FrameworkTest::PopupText(*FFrame, TfrFrame::TBasePopup::Info), QStringLiteral("O cliente não tem eMail associado."));
    }

    // aNew makes a new assessment that may be saved, aSave saves it with a
    // notice: one more, Unchanged, print on, and the open lists told of the
    // assessment and of the staff member's wallet. Then the delete through
    // the options and its question takes it away and tells the lists.
    void ExpectSaveAndDeleteTellTheOpenLists(const TAsstEditorNames& aNames, const std::function<void()>& aNew,
                                             const std::function<void()>& aSave, const std::function<void()>& aSaved = {}) {
        TAsstListSpy spy;
        spy.show();
        const int before = FFrame->ViewModel()->Count();
        aNew();
        aSave();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        ASSERT_EQ(FFrame->ViewModel()->Count(), before + 1)
            << FrameworkTest::PopupText(*FFrame, TfrFrame::TBasePopup::Info).toStdString();
        EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
        EXPECT_TRUE(Child<QPushButton>("btnOptPrint")->isEnabled());
        const QString list = QString::number(int(aNames.List)) + QLatin1Char(' ') + QLatin1String(aNames.ListTable);
        const QString wallet = QString::number(int(aNames.Wallet)) + QLatin1Char(' ') + QLatin1String(aNames.WalletTable);
        EXPECT_TRUE(spy.Notices.contains(list + QStringLiteral(" 0")));
        EXPECT_TRUE(spy.Notices.contains(wallet + QStringLiteral(" 0")));
        const qint64 newId = FFrame->ViewModel()->CurrentId();
        ASSERT_GT(newId, 0);
        if (aSaved) aSaved();

        spy.Notices.clear();
        Child<QAbstractButton>(aNames.Options)->click();
        Child<QPushButton>(aNames.Delete)->click();
        TFrameMyDialog* question = Question(QStringLiteral("Remover a avaliação?"));
        ASSERT_TRUE(question);
        EXPECT_EQ(question->MessageInfo(), QStringLiteral("Quer mesmo remover a avaliação?\r\nAtenção: esta operação é irreversível."));
        EXPECT_EQ(question->btn1->text(), QStringLiteral("Sim, remover avaliação"));
        EXPECT_EQ(question->btn2->text(), QStringLiteral("Não, manter avaliação"));
        question->btn1->click();
        ASSERT_TRUE(FrameworkTest::WaitForTasks());
        EXPECT_EQ(FFrame->ViewModel()->Count(), before);
        EXPECT_EQ(TStandIn::Key(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"Id\" = ?").arg(QLatin1String(aNames.Table)), {newId}), 0);
        EXPECT_TRUE(spy.Notices.contains(list + QStringLiteral(" 2")));
        EXPECT_TRUE(spy.Notices.contains(wallet + QStringLiteral(" 2")));
    }

    // A load, a print and a cancel still running when the editor closes:
    // nothing they bring reaches the host.
    void ExpectResultsAfterCloseDropped() {
        const qint64 id = FFrame->ViewModel()->CurrentId();
        ASSERT_GT(id, 0);
        const qsizetype states = FHost.States.size();
        FFrame->RefreshFrame(FHeld.Member);
        FFrame->ViewModel()->Print(id, false, false);
        FFrame->CancelChanges();
        FFrame.reset();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(20000));
        EXPECT_EQ(FHost.States.size(), states);
    }

    THost FHost;
    decltype(TStandIn::Hold(0)) FHeld;
    std::unique_ptr<QWidget> FPage;
    std::unique_ptr<TFrame> FFrame;
};
