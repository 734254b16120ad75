/*
 * Shows the weekdays and time ranges in which a plan may be used and lets the user add or remove
 * them. The view model holds the rows and the chosen day; its RowsChanged signal makes FillRows
 * rebuild the list. The add dialog collects a day and two times, which Confirm checks before
 * passing them on. A removal first goes through a question, and FSelected carries the row index
 * from the click to the answer.
 */
#include "Frame.SchPPro.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

TFrameSchPPro::TFrameSchPPro(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      btnAdd(new QPushButton(QStringLiteral("Adicionar horário(s)"), this)),
      lbSchPPro(PerProdUi::RowList(this, "lbSchPPro")),
      lytAdd(nullptr),
      btnDayOfWeek(nullptr),
      tmeStart(nullptr),
      tmeEnd(nullptr),
      btnConfirm(nullptr),
      FVMSchPPro(new TViewModelSchPPro(this)) {
    setObjectName(QStringLiteral("TFrameSchPPro"));
    FVMSchPPro->SetObserver(aObserver);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setCursor(Qt::PointingHandCursor);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 8, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(PerProdUi::Caption(QStringLiteral("Horários permitidos"), this, true));
    title->addWidget(PerProdUi::HelpButton(
        this, this, "btnHelpSchedules",
        QStringLiteral("Adicionar horários apenas para controlo de horários específicos como é o caso dos horários Off-Peak.<br><span> "
                       "</span><br>Se o cliente puder entrar dentro do horário total do clube, não é necessário adicionar horários à lista."
                       "<br><span> </span><br>Saiba mais na formação online sobre horários.")));
    title->addStretch(1);
    title->addWidget(btnAdd);
    lay->addLayout(title);
    lay->addWidget(lbSchPPro);

    QVBoxLayout* body = nullptr;
    // AddDialog sets both lytAdd and body, and everything below builds on them. This includes the
    // timeBox lambda, which reads lytAdd when it is called.
    lytAdd = PerProdUi::AddDialog(aParentForPopups ? aParentForPopups : this, QStringLiteral("Adicionar Horário"), QSize(420, 300), body);
    lytAdd->setObjectName(QStringLiteral("lytAddSchPPro"));
    body->addWidget(PerProdUi::Caption(QStringLiteral("Dia da semana"), lytAdd->Body()));
    btnDayOfWeek = new TPerProdLookup(lytAdd->Body(), "btnDayOfWeek", 100);
    // The day choices come ready from the view model, so this lookup is given a list and no
    // loader.
    btnDayOfWeek->SetChoices(TViewModelSchPPro::DayChoices());
    body->addWidget(btnDayOfWeek);
    auto* times = new QHBoxLayout;
    // Builds one captioned time box and adds it as a column to times. It captures local variables
    // by reference, so it may be used only inside this constructor.
    auto timeBox = [&](const QString& aCaption, const char* aName) {
        auto* col = new QVBoxLayout;
        col->addWidget(PerProdUi::Caption(aCaption + QStringLiteral(" (hh:mm:ss)"), lytAdd->Body()));
        auto* t = new TTimeEdit(lytAdd->Body());
        t->setObjectName(QString::fromLatin1(aName));
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        col->addWidget(t);
        times->addLayout(col);
        return t;
    };
    tmeStart = timeBox(QStringLiteral("Das"), "tmeStart");
    tmeEnd = timeBox(QStringLiteral("Às"), "tmeEnd");
    body->addLayout(times);
    body->addStretch(1);
    btnConfirm = PerProdUi::ConfirmButton(lytAdd->Body());
    body->addWidget(btnConfirm);

    // The model keeps the picked day for Confirm; the button text is for display only.
    btnDayOfWeek->SetPicked([this](const TPerProdChoice& c) {
        FVMSchPPro->SetDayOfWeek(c);
        btnDayOfWeek->setText(c.Description);
    });
    connect(btnAdd, &QPushButton::clicked, this, &TFrameSchPPro::OpenAdd);
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameSchPPro::Confirm);
    connect(FVMSchPPro, &TViewModelSchPPro::RowsChanged, this, &TFrameSchPPro::FillRows);
}

void TFrameSchPPro::RefreshFrame(TPerProd* aPerProd) { FVMSchPPro->SetPerProd(aPerProd); }

void TFrameSchPPro::ClearList() { FVMSchPPro->ClearSchPProList(); }

// The remove handlers hold row indexes, which go stale as soon as the list changes. That is why
// every RowsChanged clears the list and creates all rows anew.
void TFrameSchPPro::FillRows() {
    lbSchPPro->clear();
    lbSchPPro->setMinimumHeight(120);
    const auto& rows = FVMSchPPro->Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto& d = rows[std::size_t(i)];
        PerProdUi::AddRow(lbSchPPro, d->Description(), d->DetailForBinding(), [this, i] { AskRemove(i); });
    }
}

// Each opening starts with no day and the whole day as range, so a user who picks just a day gets
// 00:00:00 to the day's end. The end is set with 999 milliseconds, which the HH:mm:ss format does
// not show.
void TFrameSchPPro::OpenAdd() {
    FVMSchPPro->ClearDayOfWeek();
    btnDayOfWeek->setText(QString());
    tmeStart->setTime(QTime(0, 0, 0));
    tmeEnd->setTime(QTime(23, 59, 59, 999));
    lytAdd->Open();
    lytAdd->raise();
}

// The range is checked before the day, so an invalid range is reported even when no day was
// picked. In both refusals the dialog stays open and keeps what was entered; it closes only when a
// row is about to be added.
void TFrameSchPPro::Confirm() {
    const TDateTime start = TDateTime::FromTime(tmeStart->time());
    const TDateTime end = TDateTime::FromTime(tmeEnd->time());
    if (!TViewModelSchPPro::IsValidRange(start, end)) {
        ShowBaseInfoMessage(InvalidRange);
        return;
    }
    const TPerProdChoice day = FVMSchPPro->DayOfWeek();
    // NoDay is the model's own mark for a missing pick. It is compared by name, so this check
    // follows if its value changes. No message is shown here.
    if (day.Id == TViewModelSchPPro::NoDay) return;
    lytAdd->Close();
    FVMSchPPro->AddDayOfWeek(day.Id, start, end);
}

void TFrameSchPPro::AskRemove(int aIndex) {
    // A second click while a question is open must not get through: it would overwrite FSelected,
    // and a yes meant for row 2 could then remove row 5.
    if (IsQuestionOpen()) return;
    FSelected = aIndex;
    lbSchPPro->setCurrentRow(aIndex);
    ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, QStringLiteral("Remover horário?"),
        QStringLiteral("Este horário deixará de estar disponível no plano.\r\nQuer mesmo remover?"), QStringLiteral("Sim, remover horário"),
        QStringLiteral("Não, voltar ao formulário"),
        [this] {
            // The index is read when the answer comes, not when the question opens. Setting it to
            // -1 afterwards marks it as used, and the check above skips negative values. The other
            // callback is empty, so a refusal leaves FSelected as it is until the next AskRemove
            // replaces it.
            if (FSelected >= 0) FVMSchPPro->RemoveByIndex(FSelected);
            FSelected = -1;
        },
        {}, 160);
}
