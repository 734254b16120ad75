#pragma once
// What the reference-table and company suites share: the stand-in with the
// demo company and club, editors opened through the program's factory, a
// keyboard that types into an edit as a user does, and the popups' texts.

#include "../ScreenStandIn.h"
#include "../framework/FrameworkTestUtil.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordEditor.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.GlyphButton.h"
#include "Sys.VarSettingsVantor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace TablesTest {

using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// Types into an edit as a user does (its old text selected and replaced).
inline void TypeText(QLineEdit* aEdit, const QString& aText) {
    aEdit->setFocus();
    aEdit->selectAll();
    QTest::keyClick(aEdit, Qt::Key_Delete);
    // Key by key, any character (the test library's keys are ASCII only).
    for (const QChar ch : aText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(aEdit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(aEdit, &release);
    }
}

class TTablesStandIn : public ScreenTest::TScreenStandIn {
protected:
    void SetUp() override {
        TScreenStandIn::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
    }
    template <typename TFrame>
    TFrame* Open(const char* aScreen, const TDBObject* aRecord) {
        TScreenArgs args;
        args.SetRecord(const_cast<TDBObject*>(aRecord));
        return OpenScreen<TFrame>(aScreen, TScreenHost{}, args, QSize(1100, 700));
    }
    // Clicks "Guardar" and waits for the save to come back.
    static bool Save(TFrameRecordEditor* aFrame) {
        if (!aFrame->frmMenuOptions->btnSave->isEnabled()) return false;
        aFrame->frmMenuOptions->btnSave->click();
        return WaitForTasks();
    }
    static QString PopupText(const TfrFrame* aFrame, TPopup aPopup) {
        return aFrame->IsPopupOpen(aPopup) ? aFrame->Dialog(aPopup)->MessageInfo() : QString();
    }
    static qint64 Key(const QString& aSql, const QVariantList& aValues = {}) { return Scalar(aSql, aValues).toLongLong(); }
};

}  // namespace TablesTest
