#pragma once
// Waiting in the framework's tests: the event loop runs until a condition
// holds (or a generous limit passes, which fails the caller's check);
// the demo's company, club and counter series in the settings; and the
// text of a frame's popup.

#include "Frame.h"
#include "Frame.MyDialog.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Engine.h"
#include "DB.Schema.Company.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& aText, std::ostream* aOut) { *aOut << '"' << aText.toStdString() << '"'; }

namespace FrameworkTest {

// The default limits only bound a wait that is already failing: a loaded
// machine (the suites run at twice the cores) may take many seconds.
inline constexpr int kWaitLimitMs = 60000;

inline bool WaitUntil(const std::function<bool()>& aDone, int aLimitMs = kWaitLimitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!aDone()) {
        if (timer.elapsed() > aLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Every job of every runner has come back to the GUI thread (applied or dropped).
inline bool WaitForTasks(int aLimitMs = kWaitLimitMs) {
    return WaitUntil([] { return TTaskRunner::Outstanding() == 0; }, aLimitMs);
}

// The settings' company and club become the demo company's and its first
// club, as the sign-in of the program leaves them (signed in already).
inline void UseDemoCompanyAndClub() {
    const TDBClientClass* clubs = TDBClientRegistry::Find(QStringLiteral("TDBClientClub"));
    std::unique_ptr<TDBClient> client = clubs->Create();
    TDBClientResult all = TDBClientRegistry::Invoke(*client, *clubs, QStringLiteral("GetAll"), {true});
    if (!all.List || all.List->IsEmpty()) return;
    TDBObject* first = all.List->RawItems().front();
    TDBObject* company = static_cast<TClub*>(first)->CompanyId();
    TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetClubId(int(DBObjectId(first)));
    if (company) settings.SetCompanyId(int(DBObjectId(company)));
}

// The settings' club's enabled counter series ("C1", registered with the tax
// authority), the one the till sells through; 0 when it has none.
inline qint32 ClubCounterSeries() {
    const qint32 club = TSysVarSettingsVantor::GetInstance().ClubId();
    TDBClientDocSct series;
    const auto all = series.GetAll(-1);
    qint32 counter = 0;
    for (TDocSct* s : *all)
        if (s->ClubId() && s->ClubId()->Id() == club && s->Enabled() == 1 && s->SectionCode() == QStringLiteral("C1")) counter = qint32(s->Id());
    return counter;
}

// The text of a frame's popup, empty when none is open.
// Text typed into aWidget a key at a time, accented letters too (QTest's
// key clicks take ASCII only): each key pressed and released, through the
// application's filters as a person's keys go.
inline void TypeText(QObject* aWidget, const QString& aText) {
    for (const QChar c : aText) {
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(aWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(aWidget, &release);
    }
}

// Types a text as one typed run, then ends the run, whatever the machine's
// load: a run goes on while each key comes within the keyboard interval, so
// the first key comes past a tiny interval (a new run) and the rest within
// a long one; the interval as it was afterwards.
inline void TypeRun(QObject* aWidget, const QString& aText) {
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(1);
    QThread::msleep(20);
    QCoreApplication::processEvents();
    TypeText(aWidget, aText.left(1));
    QApplication::setKeyboardInputInterval(600000);
    TypeText(aWidget, aText.mid(1));
    QApplication::setKeyboardInputInterval(interval);
}

inline QString PopupText(const TfrFrame& aFrame, TfrFrame::TBasePopup aPopup) {
    return aFrame.IsPopupOpen(aPopup) && aFrame.Dialog(aPopup) ? aFrame.Dialog(aPopup)->MessageInfo() : QString();
}

}  // namespace FrameworkTest
