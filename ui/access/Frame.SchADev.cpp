/*
 * Shows a device's weekly windows as list rows and changes them through a popup and a delete
 * question. List row i stands for the view model's item i, so each add or removal is followed by
 * FillList, which rebuilds the rows from the view model. A weekday pick arrives in SearchObject,
 * which stores it in the view model, and btnConfirmClick reads it from there together with the two
 * time fields.
 */
#include "Frame.SchADev.h"

#include "Frame.DateBox.h"

#include "Frame.MyDialog.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SchADevDecor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.SchADev.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// QColor::name() gives "#rrggbb", which fits straight into a style sheet: the fallback
// QColor(0x26, 0x32, 0x38) becomes "#263238".
QString SchADevColor(const char* aKey, const QColor& aFallback) { return TAppStyle::SettingColor(aKey, aFallback).name(); }

}  // namespace

// Without a host the panel hosts itself, so FHost is usable from here on without a null check.
TFrameSchADev::TFrameSchADev(QWidget* aOwner, iObserver* aObserver, TfrFrame* aHost)
    : TfrFrame(aOwner), FVMSchADev(new TViewModelSchADev(this)), FHost(aHost ? aHost : this) {
    setObjectName(QStringLiteral("frmSchADev"));
    FVMSchADev->SetObserver(aObserver);
    const QString menu = SchADevColor("MenuSideColor", QColor(0x26, 0x32, 0x38));
    const QString icon = SchADevColor("MenuIconColor", Qt::white);
    const QString buttonStyle = QStringLiteral("QPushButton { background: %1; border: 1px solid %1; color: %2; padding: 6px 14px; }").arg(menu, icon);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    top->addWidget(RecordPicker::Caption(QStringLiteral("Horários permitidos"), this));
    top->addStretch(1);
    btnAdd = new QPushButton(QStringLiteral("Adicionar horário(s)"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setStyleSheet(buttonStyle);
    top->addWidget(btnAdd);
    rows->addLayout(top);
    lstSchADev = new QListWidget(this);
    lstSchADev->setObjectName(QStringLiteral("lstSchADev"));
    lstSchADev->setStyleSheet(QStringLiteral("#lstSchADev { border: 1px solid %1; }").arg(SchADevColor("FormBackground2Color", Qt::lightGray)));
    rows->addWidget(lstSchADev, 1);

    // The popup is built once and reused. It belongs to FHost, while the widgets inside it are
    // parented to its body.
    pppAdd = new TOverlayPopup(FHost, QSize(360, 250), true);
    pppAdd->setObjectName(QStringLiteral("pppAdd"));
    auto* body = pppAdd->Body();
    body->setStyleSheet(QStringLiteral("background: %1;").arg(SchADevColor("FormBackgroundColor", Qt::white)));
    auto* pl = new QVBoxLayout(body);
    pl->setContentsMargins(0, 0, 0, 12);
    auto* header = new QWidget(body);
    header->setStyleSheet(QStringLiteral("background: %1; color: %2;").arg(menu, SchADevColor("MenuFontColor", Qt::white)));
    auto* hl = new QHBoxLayout(header);
    hl->addWidget(new QLabel(QStringLiteral("Adicionar Horário"), header), 1);
    auto* cancel = new QToolButton(header);
    cancel->setObjectName(QStringLiteral("btnCancelAdd"));
    cancel->setText(QStringLiteral("✕"));
    cancel->setAutoRaise(true);
    cancel->setStyleSheet(QStringLiteral("color: %1;").arg(icon));
    hl->addWidget(cancel);
    pl->addWidget(header);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(16, 8, 16, 8);
    // The picker comes as a pair, the button and its list. "TDayOfWeekX" is the same enum name
    // that SearchObject checks before it accepts a pick.
    const auto day = RecordPicker::MakePicker(body, this, QStringLiteral("btnDayOfWeek"), QStringLiteral("TDayOfWeekX"),
                                              QStringLiteral("Description"), 100, false);
    btnDayOfWeek = day.Button;
    lstDayOfWeek = day.List;
    auto timeEdit = [body](const char* aName) {
        auto* t = new TTimeEdit(body);
        t->setObjectName(QLatin1String(aName));
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        t->setMinimumHeight(32);
        return t;
    };
    tmStart = timeEdit("tmStart");
    tmEnd = timeEdit("tmEnd");
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Dia da semana"), body), 0, 0, 1, 2);
    grid->addWidget(btnDayOfWeek, 1, 0, 1, 2);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Das (hh:mm:ss)"), body), 2, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Às (hh:mm:ss)"), body), 2, 1);
    grid->addWidget(tmStart, 3, 0);
    grid->addWidget(tmEnd, 3, 1);
    pl->addLayout(grid);
    btnConfirm = new QPushButton(QStringLiteral("Confirmar"), body);
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnConfirm->setStyleSheet(buttonStyle);
    auto* cl = new QHBoxLayout();
    cl->setContentsMargins(16, 0, 16, 0);
    cl->addStretch(1);
    cl->addWidget(btnConfirm);
    pl->addLayout(cl);
    pppAdd->Close();

    connect(btnAdd, &QPushButton::clicked, this, &TFrameSchADev::btnAddClick);
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameSchADev::btnConfirmClick);
    connect(cancel, &QToolButton::clicked, pppAdd, &TOverlayPopup::Close);
    // The list gets the weekday now held by the view model, together with -9999997, the id that
    // btnConfirmClick takes as no weekday chosen.
    connect(btnDayOfWeek->btnObjctId, &QAbstractButton::clicked, this, [this] {
        btnDayOfWeek->StartSearch();
        lstDayOfWeek->RefreshFrame(TSmallSearchType::ByEnum, true, FVMSchADev->DayWkIdEnum().Id(), -9999997);
    });
}

TFrameSchADev::~TFrameSchADev() = default;

// The device must reach the view model first, because FillList reads its rows from there.
void TFrameSchADev::RefreshFrame(TAccDev* aAccDev) {
    FVMSchADev->SetAccDev(aAccDev);
    FillList();
}

// Reads the view model and not the widgets, so the texts follow the item order that FillList uses.
QStringList TFrameSchADev::Lines() const {
    QStringList out;
    for (int i = 0; i < FVMSchADev->Count(); ++i) out << FVMSchADev->At(i)->GenerateAllInfo();
    return out;
}

// Each row with its remove element ("rcremovestyle").
void TFrameSchADev::FillList() {
    // Clearing drops the old items along with their row widgets. The item pointers captured by the
    // old remove buttons go out of use with them.
    lstSchADev->clear();
    for (int i = 0; i < FVMSchADev->Count(); ++i) {
        auto* item = new QListWidgetItem(lstSchADev);
        auto* row = new QWidget(lstSchADev);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 0, 8, 0);
        line->addWidget(new QLabel(FVMSchADev->At(i)->GenerateAllInfo(), row), 1);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("rcremovestyle"));
        remove->setText(QStringLiteral("✕"));
        remove->setToolTip(QStringLiteral("Remover"));
        remove->setAutoRaise(true);
        line->addWidget(remove);
        // The button remembers its item and asks for the row number at the moment of the click.
        connect(remove, &QToolButton::clicked, this, [this, item] { RemoveRow(lstSchADev->row(item)); });
        // The height of 48 is what counts here; a vertical list gives the row its own width.
        item->setSizeHint(QSize(0, 48));
        lstSchADev->setItemWidget(item, row);
    }
}

// The button works as a toggle: a click while the popup is open just closes it. Each opening
// starts afresh with no weekday and the whole day, 00:00:00 to 23:59:59, so nothing from a
// cancelled entry is carried over.
void TFrameSchADev::btnAddClick() {
    if (pppAdd->IsOpen()) {
        pppAdd->Close();
        return;
    }
    FVMSchADev->ClearDayOfWeek();
    // The button's text is set by hand after the reset, since it would otherwise still show the
    // weekday picked last time.
    btnDayOfWeek->btnObjctId->setText(FVMSchADev->DayWkIdEnum().Description());
    tmStart->setTime(QTime(0, 0, 0));
    tmEnd->setTime(QTime(23, 59, 59));
    pppAdd->Open();
}

// The times are checked before the weekday. A refused window gives a message and a missing weekday
// simply returns; in both cases the popup stays open with the user's entries still in it.
void TFrameSchADev::btnConfirmClick() {
    const QTime start = tmStart->time(), end = tmEnd->time();
    if (const QString refusal = TViewModelSchADev::WindowRefusal(start, end); !refusal.isEmpty()) {
        FHost->ShowBaseInfoMessage(refusal);
        return;
    }
    if (FVMSchADev->DayWkIdEnum().Id() == -9999997) return;
    pppAdd->Close();
    // The local copy gives AddDayOfWeek an object to point at that is separate from the view
    // model's current choice.
    const TEnumForBinding day = FVMSchADev->DayWkIdEnum();
    FVMSchADev->AddDayOfWeek(&day, start, end);
    FillList();
}

void TFrameSchADev::RemoveRow(int aRow) {
    // QListWidget::row() answers -1 for an item it doesn't hold, and this check stops that value
    // as well as an index past the end.
    if (aRow < 0 || aRow >= FVMSchADev->Count()) return;
    lstSchADev->setCurrentRow(aRow);
    if (FHost->IsQuestionOpen()) return;
    // The answer comes after this method has returned, when the panel may be gone. The QPointer is
    // then null and the callback does nothing.
    QPointer<TFrameSchADev> self(this);
    TFrameMyDialog* d = FHost->ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover horário?"),
        QStringLiteral("Este horário deixará de estar disponível no plano.\r\nQuer mesmo remover?"), QStringLiteral("Sim, remover horário"),
        QStringLiteral("Não, voltar ao formulário"),
        [self] {
            if (!self) return;
            const int row = self->lstSchADev->currentRow();
            if (row < 0) return;
            self->FVMSchADev->RemoveByIndex(row);
            self->FillList();
        },
        {}, 160);
    if (d) d->setObjectName(QStringLiteral("frmRemoveSchADev"));
}

// Picks without an enum entry, or from another enum, are ignored. An accepted pick goes to the
// view model first, then onto the button, and EndSearch closes the search that the button's click
// started.
void TFrameSchADev::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TDayOfWeekX")) return;
    FVMSchADev->SetWkDayId(aObject.Entry);
    btnDayOfWeek->btnObjctId->setText(aObject.Entry->Description());
    btnDayOfWeek->EndSearch();
}
