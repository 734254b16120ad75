/*
 * Shows the modalities a plan allows for class bookings and lets the user add or remove them. The
 * frame keeps no rows itself: RefreshFrame hands the plan to the view model, whose RowsChanged
 * signal makes FillRows rebuild the list. A pick in the add dialog is stored in the view model,
 * and Confirm reads it back from there. "Adicionar todas" takes another path: it blocks the popup
 * host until one of two callbacks reports the end.
 */
#include "Frame.ProdCla.h"

#include "DB.Client.ClassX.h"
#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Ui.GlyphButton.h"
#include "Ui.Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

// Without a popup parent the frame itself hosts the dialog, so FPopupHost is not null and Confirm
// can disable it without a check.
TFrameProdCla::TFrameProdCla(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups)
    : TfrFrame(aOwner),
      btnAdd(new QPushButton(QStringLiteral("Adicionar modalidade(s)"), this)),
      lbProdCla(PerProdUi::RowList(this, "lbProdCla")),
      lytAdd(nullptr),
      btnClassX(nullptr),
      chkAddAll(nullptr),
      btnConfirm(nullptr),
      FVMProdCla(new TViewModelProdCla(this)),
      FPopupHost(aParentForPopups ? aParentForPopups : this) {
    setObjectName(QStringLiteral("TFrameProdCla"));
    FVMProdCla->SetObserver(aObserver);
    WatchTasks(&FVMProdCla->Tasks());
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setCursor(Qt::PointingHandCursor);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 8, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(PerProdUi::Caption(QStringLiteral("Modalidades permitidas na reserva de aulas"), this, true));
    title->addWidget(PerProdUi::HelpButton(
        this, this, "btnHelpClassX",
        QStringLiteral("Adicionar as modalidades desejadas apenas se o plano tiver restrições neste sentido.<br><span> </span><br>Se o "
                       "cliente puder reservar uma aula de qualquer modalidade não é necessário adicionar nenhum registo à lista. Pode "
                       "ficar vazia.<br><span> </span><br>Saiba mais na formação online sobre modalidades.")));
    title->addStretch(1);
    title->addWidget(btnAdd);
    lay->addLayout(title);
    lay->addWidget(lbProdCla);

    // AddDialog fills body in, so it has to run before the first widget is added to the dialog's
    // layout.
    QVBoxLayout* body = nullptr;
    lytAdd = PerProdUi::AddDialog(FPopupHost, QStringLiteral("Adicionar Modalidade(s)"), QSize(420, 260), body);
    lytAdd->setObjectName(QStringLiteral("lytAddProdCla"));
    body->addWidget(PerProdUi::Caption(QStringLiteral("Modalidades"), lytAdd->Body()));
    btnClassX = new TPerProdLookup(lytAdd->Body(), "btnClassX", 100);
    body->addWidget(btnClassX);
    chkAddAll = new QCheckBox(QStringLiteral("Adicionar todas"), lytAdd->Body());
    chkAddAll->setObjectName(QStringLiteral("chkAddAll"));
    body->addWidget(chkAddAll);
    body->addStretch(1);
    btnConfirm = PerProdUi::ConfirmButton(lytAdd->Body());
    body->addWidget(btnConfirm);

    // The loader captures nothing and touches no widget; it is handed to the same task object that
    // WatchTasks received above. It creates its own client and copies id and description into
    // plain choices. When GetAll gives nothing, the list is empty.
    btnClassX->SetLoader(&FVMProdCla->Tasks(), [] {
        QList<TPerProdChoice> out;
        TDBClientClassX client;
        if (const auto all = client.GetAll())
            for (TClassX* k : *all) out << TPerProdChoice{k->Id(), k->Description()};
        return out;
    });
    // Both steps are needed: the model keeps the choice that Confirm will use, while the button
    // text only shows it to the user.
    btnClassX->SetPicked([this](const TPerProdChoice& c) {
        FVMProdCla->SetClassX(c);
        btnClassX->setText(c.Description);
    });
    // One kind and all kinds exclude each other, so the lookup is disabled while the box is
    // ticked. Using btnClassX as the context object ends the connection when the button is
    // destroyed.
    connect(chkAddAll, &QCheckBox::toggled, btnClassX, [this](bool aOn) { btnClassX->setEnabled(!aOn); });
    connect(btnAdd, &QPushButton::clicked, this, &TFrameProdCla::OpenAdd);
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameProdCla::Confirm);
    connect(FVMProdCla, &TViewModelProdCla::RowsChanged, this, &TFrameProdCla::FillRows);
}

void TFrameProdCla::RefreshFrame(TPerProd* aPerProd) { FVMProdCla->SetPerProd(aPerProd); }

void TFrameProdCla::ClearList() { FVMProdCla->ClearProdClaList(); }

// Each remove handler captures its row's index, which is right only while the order of the rows
// stands. If row 0 of three goes, the old row 1 becomes row 0, so the list is cleared and built
// again with new handlers instead of being patched.
void TFrameProdCla::FillRows() {
    lbProdCla->clear();
    lbProdCla->setMinimumHeight(120);
    const auto& rows = FVMProdCla->Rows();
    for (int i = 0; i < int(rows.size()); ++i)
        PerProdUi::AddRow(lbProdCla, rows[std::size_t(i)]->ClassXDescription(), QString(), [this, i] { RemoveRow(i); });
}

// Drops what the last use of the dialog left behind, in the model as well as on the button;
// otherwise Confirm could add the earlier pick again. Unticking the box also enables the lookup
// again through its toggled signal.
void TFrameProdCla::OpenAdd() {
    FVMProdCla->ClearClassX();
    btnClassX->setText(QString());
    chkAddAll->setChecked(false);
    lytAdd->Open();
    lytAdd->raise();
}

void TFrameProdCla::Confirm() {
    if (chkAddAll->isChecked()) {
        lytAdd->Close();
        // The host stays disabled while the classes are being added, so the user can't start a
        // second run or edit the plan through it. Both callbacks must enable the host and stop the
        // cursor; an exit that missed either would leave the screen blocked or the cursor waiting.
        FPopupHost->setEnabled(false);
        StartCursor();
        FVMProdCla->AddAllClasses(
            [this](int) {
                FPopupHost->setEnabled(true);
                StopCursor();
            },
            [this](const QString& aError) {
                FPopupHost->setEnabled(true);
                StopCursor();
                ShowBaseErrorMessage(aError);
            });
        return;
    }
    // An id of 0 counts as no pick: the dialog then stays open, without a message, and nothing is
    // added.
    const TPerProdChoice picked = FVMProdCla->ClassX();
    if (picked.Id == 0) return;
    lytAdd->Close();
    FVMProdCla->AddClassXs({picked});
}

void TFrameProdCla::RemoveRow(int aIndex) {
    // Removed at once, without a question.
    const int next = FVMProdCla->RemoveByIndex(aIndex);
    // RemoveByIndex returns the row to select next. A negative result means there is none, and the
    // selection is left alone.
    if (next >= 0) lbProdCla->setCurrentRow(next);
}
