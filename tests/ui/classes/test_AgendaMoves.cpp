// Appointments moved and resized in the agenda's planners, end to end
// against the stand-in: a single appointment, an occurrence of a series with
// "Este evento" and with "Este evento e os seguintes", an overlap confirmed
// with permission 605 and refused without it, drops into another studio and
// into "Sem Espaço", and group classes that do not move.

#include "AgendaTestSupport.h"

#include "Frame.MyDialog.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace {

using namespace AgendaTest;

class AgendaMoves : public TAgendaStandIn {
protected:
    static void Mouse(QWidget* aWidget, QEvent::Type aType, QPointF aPos, Qt::MouseButton aButton, Qt::MouseButtons aButtons) {
        QMouseEvent event(aType, aPos, aWidget->mapToGlobal(aPos), aButton, aButtons, Qt::NoModifier);
        QApplication::sendEvent(aWidget, &event);
    }
    // A user's drag of the body of the item that shows aEventId at aFromStart
    // (20 minutes below its start, in its own lane) to a position and time.
    static void Drag(TFrameCalendarV2& aAgenda, TPlannerView& aView, qint64 aEventId, TDateTime aFromStart, int aToPosition,
                     TDateTime aToStart) {
        // Both places in sight: the earlier one near the top.
        const TDateTime first = qMin(aFromStart, aToStart);
        aView.ScrollToTime(TDateTime::FromTime(qMax(0, first.Hour() - 1), 0));
        const TPlannerModel* model = aView.Model();
        const qint64 key = ItemKeyOf(aAgenda, *model, aEventId, aFromStart);
        ASSERT_GE(key, 0);
        const QRectF rect = aView.ItemRect(key);
        QWidget* port = aView.viewport();
        const QPointF from(rect.center().x(), aView.PointOf(model->FindItem(key)->Position, aFromStart.AddMinutes(20)).y());
        const QPointF to(aView.PointOf(aToPosition, aToStart.AddMinutes(20)));
        Mouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i) Mouse(port, QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
        Mouse(port, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    static QVariant Column(const char* aColumn, qint64 aEventId) {
        return Scalar(QStringLiteral("SELECT \"%1\" FROM \"Event\" WHERE \"Id\" = ?").arg(QLatin1String(aColumn)), {aEventId});
    }
    static TDateTime At(int aDay, int aHour, int aMinute = 0) { return SeedMonday().AddDays(aDay).AddHours(aHour).AddMinutes(aMinute); }
    static TDateTime Stored(const char* aColumn, qint64 aEventId) { return TDateTime::FromMs(Column(aColumn, aEventId).toLongLong()); }
    static QWidget* RepeatPanel(TFrameCalendarV2& f) { return f.findChild<QWidget*>(QStringLiteral("gplUpdateEventFrequency")); }
};

TEST_F(AgendaMoves, ASingleAppointmentMovesWithItsLength) {
    auto f = OpenAgenda();
    const qint64 id = EventId(QStringLiteral("Avaliação física"), At(0, 10, 30));
    ASSERT_GT(id, 0);
    Drag(*f, *f->WeekView(), id, At(0, 10, 30), 1, At(1, 13));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Stored("StartEvent", id), At(1, 13));
    EXPECT_EQ(Stored("EndEvent", id), At(1, 14));
    EXPECT_EQ(Column("Duration", id).toInt(), 60);
    // The reload shows it there.
    EXPECT_GE(ItemKeyOf(*f, *f->WeekModel(), id, At(1, 13)), 0);
}

TEST_F(AgendaMoves, AnOccurrenceMovedAloneLeavesTheSeriesAsItWas) {
    auto f = OpenAgenda();
    const qint64 series = EventId(QStringLiteral("Treino funcional"), At(2, 18));
    const TDateTime lastDay = Stored("EndEvent", series);
    Drag(*f, *f->WeekView(), series, At(2, 18), 2, At(2, 20));
    ASSERT_TRUE(WaitForTasks(20000));
    // Nothing is sent before the choice.
    ASSERT_TRUE(RepeatPanel(*f)->isVisible());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Event\" WHERE \"EventIdOri\" = ?"), {series}).toInt(), 0);
    Child<QRadioButton>(*f, QStringLiteral("rdbChangeOnlyThisEvent"))->setChecked(true);
    Click(*f, QStringLiteral("btnConfirmUpdateEventFrequency"));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(RepeatPanel(*f)->isVisible());
    // The date leaves the series and a single appointment takes its place.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"EventEx\" WHERE \"EventId\" = ? AND \"ExceptionDate\" = ?"),
                     {series, At(2, 0).Ms()}).toInt(), 1);
    const qint64 single = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"EventIdOri\" = ?"), {series}).toLongLong();
    ASSERT_GT(single, 0);
    EXPECT_EQ(Stored("StartEvent", single), At(2, 20));
    EXPECT_EQ(Column("EventFrequencyId", single).toInt(), 0);
    EXPECT_EQ(Stored("StartEvent", series), At(2, 18));
    EXPECT_EQ(Stored("EndEvent", series), lastDay);
}

TEST_F(AgendaMoves, ThisAndTheFollowingSplitTheSeriesKeepingItsLastDay) {
    auto f = OpenAgenda();
    const qint64 series = EventId(QStringLiteral("Consulta semanal"), At(3, 15));
    const TDateTime lastDay = Stored("EndEvent", series);  // Thursday 15 January, 16:00
    Click(*f, QStringLiteral("btnForward"));
    ASSERT_TRUE(WaitForTasks(20000));
    Drag(*f, *f->WeekView(), series, At(10, 15), 3, At(10, 17));
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_TRUE(RepeatPanel(*f)->isVisible());
    Child<QRadioButton>(*f, QStringLiteral("rdbChangeThisAndNext"))->setChecked(true);
    Click(*f, QStringLiteral("btnConfirmUpdateEventFrequency"));
    ASSERT_TRUE(WaitForTasks(20000));
    // The old series ends the day before; the new one runs from here to the old last day.
    EXPECT_EQ(Stored("EndEvent", series).Date(), At(9, 0).Date());
    EXPECT_EQ(Stored("StartEvent", series), At(3, 15));
    const qint64 next = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Event\" WHERE \"EventIdOri\" = ?"), {series}).toLongLong();
    ASSERT_GT(next, 0);
    EXPECT_EQ(Stored("StartEvent", next), At(10, 17));
    EXPECT_EQ(Stored("EndEvent", next).Date(), lastDay.Date());
    EXPECT_EQ(Column("EventFrequencyId", next).toInt(), 2);
}

TEST_F(AgendaMoves, ARepeatedAppointmentAsksFirstAndCancelOrClosePutsItBack) {
    auto f = OpenAgenda();
    const qint64 series = EventId(QStringLiteral("Consulta semanal"), At(3, 15));
    for (const char* button : {"btnCancelUpdateEventFrequency", "btnCloseUpdateEventFrequency"}) {
        SCOPED_TRACE(button);
        Drag(*f, *f->WeekView(), series, At(3, 15), 3, At(3, 17));
        ASSERT_TRUE(RepeatPanel(*f)->isVisible());
        Click(*f, QString::fromLatin1(button));
        ASSERT_TRUE(WaitForTasks(20000));
        EXPECT_FALSE(RepeatPanel(*f)->isVisible());
        EXPECT_GE(ItemKeyOf(*f, *f->WeekModel(), series, At(3, 15)), 0);
        EXPECT_EQ(Stored("StartEvent", series), At(3, 15));
    }
}

// The store refuses every write of an appointment: the save ends in an
// exception, which is shown, and the view reloads what the server has.
TEST_F(AgendaMoves, AnExceptionWhileSavingAMoveIsShownAndTheViewReloads) {
    auto f = OpenAgenda();
    // A single appointment of the week (not a group class), dragged to the
    // same hour of Sunday, where nobody has appointments.
    const qint64 id = Scalar(QStringLiteral("SELECT min(e.\"Id\") FROM \"Event\" e JOIN \"EventTp\" t ON t.\"Id\" = e.\"EventTpId\" "
                                            "WHERE e.\"EventFrequencyId\" = 0 AND COALESCE(t.\"EventCategoryId\", 0) NOT IN (15, 16, 17) "
                                            "AND e.\"StartEvent\" >= ? AND e.\"StartEvent\" < ?"),
                             {At(0, 0).Ms(), At(5, 0).Ms()})
                          .toLongLong();
    ASSERT_GT(id, 0);
    const TDateTime from = Stored("StartEvent", id);
    const TDateTime to = At(6, from.Hour(), from.Minute());
    const quint64 before = f->ViewModel()->Generation();
    Exec(QStringLiteral("CREATE TRIGGER main.agenda_move_fails BEFORE UPDATE ON \"Event\" BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    Drag(*f, *f->WeekView(), id, from, 6, to);
    const bool done = WaitForTasks(20000);
    Exec(QStringLiteral("DROP TRIGGER agenda_move_fails"));
    ASSERT_TRUE(done);
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Error).isEmpty());
    EXPECT_EQ(Stored("StartEvent", id), from);
    // Reloaded: the item is back where the server has it, and drags again.
    EXPECT_GT(f->ViewModel()->Generation(), before);
    EXPECT_GE(ItemKeyOf(*f, *f->WeekModel(), id, from), 0);
    EXPECT_LT(ItemKeyOf(*f, *f->WeekModel(), id, to), 0);
    EXPECT_TRUE(f->WeekView()->IsInteractive());
}

// Reavaliação (Isabel, Monday 14:00) onto Wednesday 16:00, where Isabel has an assessment.
TEST_F(AgendaMoves, AnOverlapIsAddedOnlyWithPermission605) {
    const qint64 id = EventId(QStringLiteral("Reavaliação"), At(0, 14));
    {
        auto f = OpenAgenda();
        TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#605;"));
        Drag(*f, *f->WeekView(), id, At(0, 14), 2, At(2, 16));
        ASSERT_TRUE(WaitForTasks(20000));
        EXPECT_EQ(f->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmEventOnCalendarMyDialog")), nullptr);
        EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
        EXPECT_EQ(Stored("StartEvent", id), At(0, 14));
        EXPECT_GE(ItemKeyOf(*f, *f->WeekModel(), id, At(0, 14)), 0);  // reloaded where the server has it
    }
    TSysConnection::GetInstance().SetDeniedRolesUI(QString());
    auto f = OpenAgenda();
    Drag(*f, *f->WeekView(), id, At(0, 14), 2, At(2, 16));
    ASSERT_TRUE(WaitForTasks(20000));
    auto* question = f->findChild<TFrameMyDialog*>(QStringLiteral("ffrmConfirmEventOnCalendarMyDialog"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(Stored("StartEvent", id), At(0, 14));
    auto* yes = question->findChild<QAbstractButton*>(QStringLiteral("btn1"));
    ASSERT_NE(yes, nullptr);
    yes->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Stored("StartEvent", id), At(2, 16));
}

TEST_F(AgendaMoves, DropsIntoAnotherStudioAndIntoSemEspaco) {
    auto f = OpenAgenda(3);
    const TPlannerModel& studios = *f->StudioModel();
    const int studio1 = studios.FindPosition(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Sala Polivalente'")).toString());
    const int cycling = studios.FindPosition(Scalar(QStringLiteral("SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = 'Sala de Cycling'")).toString());
    ASSERT_GE(studio1, 0);
    ASSERT_GE(cycling, 0);
    const qint64 id = EventId(QStringLiteral("Consulta de nutrição"), At(0, 11));
    // Same time, another studio: saved (the studio view does not compare times).
    Drag(*f, *f->StudioView(), id, At(0, 11), cycling, At(0, 11));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Column("StudioId", id).toString(), studios.Position(cycling).Name);
    EXPECT_EQ(Stored("StartEvent", id), At(0, 11));
    Drag(*f, *f->StudioView(), id, At(0, 11), 0, At(0, 12));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(Column("StudioId", id).isNull());
    EXPECT_EQ(Stored("StartEvent", id), At(0, 12));
}

TEST_F(AgendaMoves, GroupClassesNeitherMoveNorResize) {
    const qint64 id = EventId(QStringLiteral("Avaliação sem responsável"), At(1, 12, 30));
    Exec(QStringLiteral("UPDATE main.\"Event\" SET \"EventTpId\" = (SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = 17) WHERE \"Id\" = ?"), {id});
    auto f = OpenAgenda();
    const qint64 key = ItemKeyOf(*f, *f->WeekModel(), id, At(1, 12, 30));
    ASSERT_GE(key, 0);
    Drag(*f, *f->WeekView(), id, At(1, 12, 30), 1, At(1, 15));
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(f->WeekModel()->FindItem(key)->Start, At(1, 12, 30));
    // The end grip: the same refusal.
    f->AutoHideDialog();
    const QRectF rect = f->WeekView()->ItemRect(key);
    QWidget* port = f->WeekView()->viewport();
    const QPointF grip(rect.center().x(), rect.bottom() - 2);
    Mouse(port, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    Mouse(port, QEvent::MouseMove, grip + QPointF(0, 60), Qt::NoButton, Qt::LeftButton);
    Mouse(port, QEvent::MouseButtonRelease, grip + QPointF(0, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Info));
    EXPECT_EQ(f->WeekModel()->FindItem(key)->End, At(1, 13, 30));
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(Stored("StartEvent", id), At(1, 12, 30));
    EXPECT_EQ(Column("Duration", id).toInt(), 60);
}

}  // namespace
