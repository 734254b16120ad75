/*
 * Shows the list of collection runs and guards its three actions, loading the list, creating a run
 * and opening one, behind the question whether the server is busy with a collection job. Each
 * action has a TServerPoll of its own, whose callbacks show the wait layer, start the same action
 * over, carry it out or report an error. The view model holds the rows and the account filter; the
 * dates and the cancelled switch live in the widgets. The constructor must make the view model and
 * polls before Build, and holds loading back with FCreating until the period is set.
 */
#include "Frame.Debit.Search.h"

#include "Frame.Debit.CRUD.Parts.h"

#include "DB.Schema.h"
#include "Frame.FilterParams.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.ServerPoll.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Debit.Search.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

namespace {

// "Mostrar cancelados": the state in the button's tag (0 hidden, 1 shown).
void DebitCanceledLook(TColorButton* aButton) {
    // The caption is derived from the tag, so whoever changes the tag must call this afterwards. A
    // button without the tag reads as 0 and shows the unticked box.
    const bool on = aButton->property("Tag").toInt() != 0;
    aButton->setText(on ? QStringLiteral("☑ Mostrar cancelados") : QStringLiteral("☐ Mostrar cancelados"));
}

}  // namespace

TFrameDebitSearch::TFrameDebitSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                     const TFrameFilterParams* aFilterParams)
    : TfrFrame(aOwner), FFrameShortcut(std::move(aFrameShortcut)) {
    // The tab closes through the main window's own close button.
    (void)aDestroyFrame;
    setObjectName(QStringLiteral("TFrameDebitSearch"));
    FVMDebitSearch = new TViewModelDebitSearch(this);
    WatchTasks(&FVMDebitSearch->Tasks());
    // The polls put the same question to the view model but on separate channels, so StopWaiting
    // can cancel each pending question by its name. The names here and the ones there have to stay
    // equal.
    const auto ask = [this](const QString& aChannel) {
        return [this, aChannel](TServerPoll::TAnswer aAnswer, TServerPoll::TFailed aFailed) {
            FVMDebitSearch->IsDirectDebitRunning(aChannel, std::move(aAnswer), std::move(aFailed));
        };
    };
    FPollLoad = new TServerPoll(this, QStringLiteral("tmrLoadData"), 10000, ask(QStringLiteral("running.load")));
    FPollNew = new TServerPoll(this, QStringLiteral("tmrNewDebit"), 10000, ask(QStringLiteral("running.new")));
    FPollSelect = new TServerPoll(this, QStringLiteral("tmrSelectDebit"), 10000, ask(QStringLiteral("running.select")));
    tmrLoadData = FPollLoad->Timer();
    tmrNewDebit = FPollNew->Timer();
    tmrSelectDebit = FPollSelect->Timer();
    // When a poll gives up, the layer comes down before the message is shown; otherwise the list
    // would stay covered with nothing left to ask again.
    for (TServerPoll* poll : {FPollLoad, FPollNew, FPollSelect})
        connect(poll, &TServerPoll::GaveUp, this, [this](const QString& aText) {
            StopWaiting();
            ShowBaseErrorMessage(aText);
        });
    // Build creates the date fields, so it has to run before the period is set below.
    Build();
    const QDate today = QDate::currentDate();
    // Without a filter date the period runs from the first day of this month a year back to the
    // same day next month. Opened on 31 January it starts on 1 January of the previous year and
    // ends on the last day of February, because addMonths falls back to a day that exists. Either
    // date of the filter can be missing on its own.
    deStartDate->setDate(aFilterParams && !aFilterParams->StartDate.IsZero() ? aFilterParams->StartDate.Date()
                                                                              : QDate(today.year(), today.month(), 1).addMonths(-12));
    deEndDate->setDate(aFilterParams && !aFilterParams->EndDate.IsZero() ? aFilterParams->EndDate.Date() : today.addMonths(1));
    // Starts out true, and while it is, Load and Sort return at once. Cleared after both dates are
    // in place, so the first load asks for the final period.
    FCreating = false;
    Load();
}

TFrameDebitSearch::~TFrameDebitSearch() {
    // Stops the polls while the widgets and the view model their callbacks use still exist.
    for (TServerPoll* poll : {FPollLoad, FPollNew, FPollSelect}) poll->Stop();
}

void TFrameDebitSearch::Build() {
    using namespace SearchParts;
    TListLook look;
    look.Title = QStringLiteral("Lista de Processamentos DD");
    look.FilterName = QStringLiteral("btnFilter");
    look.Stretch = QStringLiteral("Description");
    look.Count = TViewModelDebitSearch::CountText(0);
    const TListRows rows = ListRows(
        this, look, FVMDebitSearch->DebitModel(), [this](const QString& aField) { Sort(aField); },
        [this](TDataGrid* aGrid) {
            // The states' pictures: a dot of the state's colour.
            const struct {
                const char* Name;
                QColor Color;
            } states[] = {{"dtsPrepare", QColor(0xD3, 0xD4, 0xD9)},      {"dtsWaitingReturn", QColor(0xFF, 0xC3, 0x00)},
                          {"dtsWaitingInvoice", QColor(0x1E, 0x88, 0xE5)}, {"dtsDone", QColor(0x00, 0xBA, 0xAD)},
                          {"dtsCanceled", QColor(0xC7, 0x00, 0x39)},       {"dtsDoneWithUnlocked", QColor(0x8E, 0x44, 0xAD)}};
            for (const auto& s : states) TDataGrid::SetPicture(QString::fromLatin1(s.Name), DebitWizardParts::WzDot(s.Color));
            aGrid->SetOpenLinkField(QStringLiteral("IdLink"));
            connect(aGrid, &TDataGrid::LinkClicked, this,
                    [this](int aRow, const QString&, const QString& aHref) { CellAnchorClick(aRow, aHref); });
        });
    lblTitle = rows.Title;
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    TAppStyle::SetTextColor(lblTitle, TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    btnFilter = rows.Filter;
    grdData = rows.Grid;
    btnAdd = rows.Add;
    lblCount = rows.Count;
    lblCount->setObjectName(QStringLiteral("lblCount"));
    connect(btnAdd, &QAbstractButton::clicked, this, [this] { AddClick(); });

    // The handlers for the account and the cancelled switch store a choice without calling Load.
    // The rows follow when the drawer runs this callback, so several filters can be changed for
    // one load.
    mtvFilter = ListDrawer(this, btnFilter, [this] { Load(); });
    auto* account = Label(mtvFilter, QStringLiteral("Conta"), true);
    TAppStyle::SetTextColor(account, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    mtvFilter->Filters()->addWidget(account);
    FAccBankList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, true, QStringLiteral("Todas"),
                                                 TViewModelDebitSearch::kAll, true);
    FAccBankList->setObjectName(QStringLiteral("frmAccBankList"));
    FAccBankList->SetClassName(QStringLiteral("TAccBank"));
    frmSmallSearchAccBank = new TFrameSearchWithButtonAndPopup(mtvFilter, QStringLiteral("MyLightGrayButton"), 100, false);
    frmSmallSearchAccBank->setObjectName(QStringLiteral("frmSmallSearchAccBank"));
    frmSmallSearchAccBank->ffrmObjectSearch = FAccBankList;
    frmSmallSearchAccBank->Init();
    frmSmallSearchAccBank->btnObjctId->setText(FVMDebitSearch->AccountFilter().Description());
    mtvFilter->Filters()->addWidget(frmSmallSearchAccBank);
    connect(frmSmallSearchAccBank->btnObjctId, &QAbstractButton::clicked, this, [this] {
        frmSmallSearchAccBank->StartSearch();
        FAccBankList->RefreshFrame(TSmallSearchType::ByMethod, true, FVMDebitSearch->GetAccBankId(), TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    mtvFilter->Filters()->addWidget(Label(mtvFilter, QStringLiteral("Data de cobrança"), true));
    deStartDate = DateEdit(mtvFilter, QStringLiteral("deStartDate"));
    deEndDate = DateEdit(mtvFilter, QStringLiteral("deEndDate"));
    mtvFilter->Filters()->addWidget(deStartDate);
    mtvFilter->Filters()->addWidget(deEndDate);
    btnFilterCanceled = ActionButton(mtvFilter, QStringLiteral("btnFilterCanceled"), QString(), 110);
    // The tag must exist before the caption is derived from it. LoadList reads the same tag to
    // decide whether cancelled runs are asked for.
    btnFilterCanceled->setProperty("Tag", 0);
    btnFilterCanceled->SetColors(Qt::transparent, Qt::transparent, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    DebitCanceledLook(btnFilterCanceled);
    mtvFilter->Filters()->addWidget(btnFilterCanceled);
    connect(btnFilterCanceled, &QAbstractButton::clicked, this, [this] {
        btnFilterCanceled->setProperty("Tag", btnFilterCanceled->property("Tag").toInt() == 0 ? 1 : 0);
        DebitCanceledLook(btnFilterCanceled);
    });

    // The wait layer.
    gplWait = DebitWizardParts::WzLayer(this, "gplWait");
    QFrame* panel = DebitWizardParts::WzLayerBox(gplWait, QSize(440, 170));
    auto* col = new QVBoxLayout(panel);
    aniWait = DebitWizardParts::WzBusy(panel, col, "aniWait");
    lblWait = Label(panel, TViewModelDebitSearch::WaitText(), true);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->setAlignment(Qt::AlignCenter);
    btnCancelWait = ActionButton(panel, QStringLiteral("btnCancelWait"), QStringLiteral("Cancelar"), 110);
    col->addWidget(lblWait);
    col->addWidget(btnCancelWait, 0, Qt::AlignHCenter);
    connect(btnCancelWait, &QAbstractButton::clicked, this, [this] { StopWaiting(); });
    gplWait->hide();
}

void TFrameDebitSearch::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // The layer lies over the frame outside any layout, so its size is followed by hand. A hidden
    // layer can be left alone because ShowWaiting sizes it again. isHidden, unlike a test for
    // visibility, also covers a layer that is up while the whole frame is out of sight.
    if (!gplWait->isHidden()) gplWait->setGeometry(rect());
}

void TFrameDebitSearch::RefreshFrame(const TFrameFilterParams& aFilterParams) {
    // A zero date means the filter says nothing about that end, and the field keeps its value.
    if (!aFilterParams.StartDate.IsZero()) deStartDate->setDate(aFilterParams.StartDate.Date());
    if (!aFilterParams.EndDate.IsZero()) deEndDate->setDate(aFilterParams.EndDate.Date());
    Load();
}

void TFrameDebitSearch::RefreshSearch() { Load(); }

// Takes the pick from the account popup. An object that is no TAccBank changes nothing and leaves
// the search open. The caption is read back from the view model after the account is stored, so
// button and filter agree.
void TFrameDebitSearch::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* bank = dynamic_cast<TAccBank*>(aObject.Object)) {
        FVMDebitSearch->SetAccBank(bank);
        frmSmallSearchAccBank->btnObjctId->setText(FVMDebitSearch->AccountFilter().Description());
        frmSmallSearchAccBank->EndSearch();
    }
}

void TFrameDebitSearch::CancelSearchObject() { frmSmallSearchAccBank->EndSearch(); }

void TFrameDebitSearch::UpdateCount() { lblCount->setText(TViewModelDebitSearch::CountText(int(FVMDebitSearch->DebitList().size()))); }

// ---------------------------------------------------------------- load

void TFrameDebitSearch::Load() {
    if (FCreating) return;
    lblCount->setText(TViewModelDebitSearch::CountText(0));
    // The callbacks are, in order: a job is running, it is time to ask again, the server is free,
    // the question failed. Asking again starts Load from the beginning, and the layer returns if
    // the job still runs. The list itself is fetched only from the third one.
    FPollLoad->Ask(
        [this] {
            // The count of the last load stays while waiting.
            UpdateCount();
            ShowWaiting();
        },
        [this] {
            HideWaiting();
            Load();
        },
        [this] {
            HideWaiting();
            LoadList();
        },
        [this](const QString& aText) {
            UpdateCount();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameDebitSearch::LoadList() {
    grdData->setEnabled(false);
    const QDateTime start(deStartDate->date(), QTime(0, 0));
    // The end is the last millisecond of the chosen day, so runs later on that day still fall
    // inside the period.
    const QDateTime end(deEndDate->date(), QTime(23, 59, 59, 999));
    FVMDebitSearch->GetDebitBetweenDates(
        TSysVarSettingsVantor::GetInstance().CompanyId(), FVMDebitSearch->GetAccBankId(), start, end,
        btnFilterCanceled->property("Tag").toInt() != 0, [this] { AfterLoad(); },
        [this](const QString& aText) {
            AfterLoad();
            ShowBaseErrorMessage(aText);
        });
}

// Reached after a failed load as well, since it gives back the grid that LoadList disabled. With
// no rows the grid stays disabled.
void TFrameDebitSearch::AfterLoad() {
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
    grdData->setEnabled(grdData->HasDataRows());
    UpdateCount();
}

void TFrameDebitSearch::Sort(const QString& aField) {
    // A column the view model has no order for returns false, and the grid keeps its present sort
    // mark.
    if (FCreating || !FVMDebitSearch->SortByColumn(aField, false)) return;
    SearchParts::ShowSorted(grdData, aField, FVMDebitSearch->CurrentSortAscending());
}

// ---------------------------------------------------------------- opening

void TFrameDebitSearch::AddClick() {
    // Asked in a job: the GUI never waits for the server.
    FPollNew->Ask(
        [this] { ShowWaiting(); },
        [this] {
            HideWaiting();
            AddClick();
        },
        [this] {
            // The layer needs no hiding here: after a wait, the callback above has already taken
            // it down before asking again.
            if (FFrameShortcut) FFrameShortcut(FVMDebitSearch->CreateNewDebit());
        },
        [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

// The link's target must be a number; other links are ignored. It serves for this check alone, as
// the run to open is found by its row.
void TFrameDebitSearch::CellAnchorClick(int aRow, const QString& aHref) {
    bool number = false;
    aHref.toLongLong(&number);
    if (!number) return;
    FPollSelect->Ask(
        [this] { ShowWaiting(); },
        [this, aRow, aHref] {
            HideWaiting();
            CellAnchorClick(aRow, aHref);
        },
        [this, aRow] { OpenRun(aRow); }, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

void TFrameDebitSearch::OpenRun(int aRow) {
    TDebit* run = FVMDebitSearch->DebitModel()->Row(aRow);
    if (run && FFrameShortcut) FFrameShortcut(run);
}

// ---------------------------------------------------------------- waiting

void TFrameDebitSearch::ShowWaiting() {
    grdData->setEnabled(false);
    gplWait->setGeometry(rect());
    gplWait->show();
    gplWait->raise();
    aniWait->Start();
}

void TFrameDebitSearch::HideWaiting() {
    aniWait->Stop();
    gplWait->hide();
}

void TFrameDebitSearch::StopWaiting() {
    // Stopping the timers is not enough: a question already on its way could still answer and
    // bring the layer back, so the three channels are cancelled too.
    for (TServerPoll* poll : {FPollLoad, FPollNew, FPollSelect}) poll->Stop();
    for (const char* channel : {"running.load", "running.new", "running.select"})
        FVMDebitSearch->Tasks().Cancel(QString::fromLatin1(channel));
    HideWaiting();
    grdData->setEnabled(grdData->HasDataRows());
}
