/*
 * Lets the user edit which zones a plan allows. The view model holds the rows and the zone picked
 * in the dialog, while the frame only displays them and passes on clicks. Confirming a pick or a
 * removal changes the view model, whose RowsChanged signal makes the frame rebuild its list.
 * Adding every zone runs as a task, during which the frame is disabled.
 */
#include "Frame.AZ_Prod.h"

#include "DB.Client.AccZone.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupLookupList.h"
#include "Ui.Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TFrameAZ_Prod::TFrameAZ_Prod(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      btnAdd(new QPushButton(QStringLiteral("Adicionar zona(s)"), this)),
      lbAZ_Prod(PerProdUi::RowList(this, "lbAZ_Prod")),
      lytAdd(nullptr),
      btnAccZone(nullptr),
      btnConfirm(nullptr),
      FVMAZ_Prod(new TViewModelAZ_Prod(this)) {
    setObjectName(QStringLiteral("TFrameAZ_Prod"));
    FVMAZ_Prod->SetObserver(aObserver);
    WatchTasks(&FVMAZ_Prod->Tasks());
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setCursor(Qt::PointingHandCursor);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 8, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(PerProdUi::Caption(QStringLiteral("Zonas permitidas"), this, true));
    title->addWidget(PerProdUi::HelpButton(this, this, "btnHelpZones",
                                           QStringLiteral("Ativar esta opção apenas se o plano controlar acesso a zonas restritas.<br>"
                                                          "<span> </span><br>Se tiver acesso a todas as zonas, pode deixar a lista vazia."
                                                          "<br><span> </span><br>Saiba mais na formação online sobre zonas de acesso.")));
    title->addStretch(1);
    title->addWidget(btnAdd);
    lay->addLayout(title);
    lay->addWidget(lbAZ_Prod);

    QVBoxLayout* body = nullptr;
    // The dialog hangs on the given popup parent, or on this frame when there is none. The call
    // also sets body, which stays null until then.
    lytAdd = PerProdUi::AddDialog(aParentForPopups ? aParentForPopups : this, QStringLiteral("Adicionar Zona"), QSize(420, 220), body);
    lytAdd->setObjectName(QStringLiteral("lytAddAZ_Prod"));
    body->addWidget(PerProdUi::Caption(QStringLiteral("Zonas"), lytAdd->Body()));
    btnAccZone = new TPerProdLookup(lytAdd->Body(), "btnAccZone", 100);
    body->addWidget(btnAccZone);
    body->addStretch(1);
    btnConfirm = PerProdUi::ConfirmButton(lytAdd->Body());
    body->addWidget(btnConfirm);

    // The loader captures nothing from the frame and uses its own client. Ids and descriptions are
    // copied into the choices, so the list does not depend on the client's objects. If the read
    // gives no result, the entry for all zones is still offered.
    btnAccZone->SetLoader(&FVMAZ_Prod->Tasks(), [] {
        QList<TPerProdChoice> out{{TViewModelAZ_Prod::AllZones, QStringLiteral("Todos as zonas")}};
        TDBClientAccZone client;
        if (const auto all = client.GetAll())
            for (TAccZone* z : *all) out << TPerProdChoice{z->Id(), z->Description()};
        return out;
    });
    btnAccZone->SetPicked([this](const TPerProdChoice& c) {
        FVMAZ_Prod->SetAccZone(c);
        btnAccZone->setText(c.Description);
    });
    connect(btnAdd, &QPushButton::clicked, this, &TFrameAZ_Prod::OpenAdd);
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameAZ_Prod::Confirm);
    connect(FVMAZ_Prod, &TViewModelAZ_Prod::RowsChanged, this, &TFrameAZ_Prod::FillRows);
}

void TFrameAZ_Prod::RefreshFrame(TPerProd* aPerProd) { FVMAZ_Prod->SetPerProd(aPerProd); }

void TFrameAZ_Prod::ClearList() { FVMAZ_Prod->ClearAZ_ProdList(); }

void TFrameAZ_Prod::FillRows() {
    lbAZ_Prod->clear();
    lbAZ_Prod->setMinimumHeight(120);
    const auto& rows = FVMAZ_Prod->Rows();
    // Each row's remove action captures its index at the time of filling. The list must therefore
    // be rebuilt after every change to the rows, or a click would point at another zone.
    for (int i = 0; i < int(rows.size()); ++i)
        PerProdUi::AddRow(lbAZ_Prod, rows[std::size_t(i)]->AccZoneDescription(), QString(), [this, i] { AskRemove(i); });
}

// Clears the pick in both the view model and the button, so a choice from an earlier visit cannot
// be confirmed by accident.
void TFrameAZ_Prod::OpenAdd() {
    FVMAZ_Prod->ClearAccZone();
    btnAccZone->setText(QString());
    lytAdd->Open();
    lytAdd->raise();
}

void TFrameAZ_Prod::Confirm() {
    const TPerProdChoice picked = FVMAZ_Prod->AccZone();
    // Id 0 means nothing was picked, and the dialog stays open. AllZones must therefore be a value
    // other than 0.
    if (picked.Id == 0) return;
    lytAdd->Close();
    if (picked.Id == TViewModelAZ_Prod::AllZones) {
        // Every zone of the server, read in a job; the screen waits.
        setEnabled(false);
        StartCursor();
        // Exactly these two callbacks end the wait, so each must enable the frame again and
        // restore the cursor. The number passed on success is not used.
        FVMAZ_Prod->AddAllAccZones(
            [this](int) {
                setEnabled(true);
                StopCursor();
            },
            [this](const QString& aError) {
                setEnabled(true);
                StopCursor();
                ShowBaseErrorMessage(aError);
            });
        return;
    }
    FVMAZ_Prod->AddAccZones({picked});
}

void TFrameAZ_Prod::AskRemove(int aIndex) {
    if (IsQuestionOpen()) return;
    // Holds the row while the question is open. The check above stops a second click from
    // replacing it before the first question is answered.
    FSelected = aIndex;
    lbAZ_Prod->setCurrentRow(aIndex);
    ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, QStringLiteral("Remover zona associado?"),
        QStringLiteral("Esta zona deixará de estar disponível no plano.\r\nQuer mesmo remover?"), QStringLiteral("Sim, remover zona"),
        QStringLiteral("Não, voltar ao formulário"),
        [this] {
            // Clearing the index after the removal keeps a repeated call from removing the row
            // that moved into its place. Answering no leaves the index set, and the next AskRemove
            // overwrites it.
            if (FSelected >= 0) FVMAZ_Prod->RemoveByIndex(FSelected);
            FSelected = -1;
        },
        {}, 160);
}
