#pragma once
// An assessment editor (physical or nutrition) offscreen on a page of its
// own, hosted by a test host as the member's record hosts it: Open loads a
// member held by the stand-in fixture, Child finds a control by its object
// name, Pick chooses a row of a picker's list as the user would, Question
// finds the open question by its title.

#include "../framework/FrameworkTestUtil.h"

#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QString>
#include <QWidget>

#include <memory>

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

    THost FHost;
    decltype(TStandIn::Hold(0)) FHeld;
    std::unique_ptr<QWidget> FPage;
    std::unique_ptr<TFrame> FFrame;
};
