/*
 * Holds two blocks of the document series editor, each a thin frame over its own view model. The
 * first binds the fields of a TDocSct to edits, check boxes and picker buttons; the second lists
 * the document types of the series and lets the user add or switch them. RefreshBlock hands the
 * record to the view model, and the screen follows through bindings in the first and model signals
 * in the second. Picks made in the search lists come back through SearchObject, which passes them
 * to the view model and ends the search.
 */
#include "Frame.DocSct.h"

#include "DB.Schema.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.DocSct.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace DocEditorParts;

// ---------------------------------------------------------------- TFrameDocSct

TFrameDocSct::TFrameDocSct(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelDocSct(aObserver, this)) {
    setObjectName(QStringLiteral("frmFrameDocSct"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // Column 3 holds no widget, so it takes the spare width and the fields in columns 0 to 2 stay
    // together on the left.
    grid->setColumnStretch(3, 1);

    // The numbers 10, 30 and 5 in these edits are the longest texts the fields accept.
    auto* edSectionCode = DocEdit(QStringLiteral("edSectionCode"), 10, QStringLiteral("Cód."), this);
    edSectionCode->setFixedWidth(110);
    auto* edDescription = DocEdit(QStringLiteral("edDescription"), 30, QStringLiteral("Designação"), this);
    edDescription->setMinimumWidth(300);
    auto* chkEnabled = DocCheck(QStringLiteral("chkEnabled"), QStringLiteral("Setor ativo"), this);
    FClub = MakeRecordPicker(this, this, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"));
    FWHouse = MakeRecordPicker(this, this, QStringLiteral("ffrmSmallSearchWHouse"), QStringLiteral("TWHouse"),
                               QStringLiteral("Description"));
    FSourceBilling = MakeEnumPicker(this, this, QStringLiteral("ffrmSmallSearchSourceBilling"), QStringLiteral("TSourceBilling"));
    auto* edEACCode = DocEdit(QStringLiteral("edEACCode"), 5, QString(), this);
    edEACCode->setFixedWidth(110);

    // One row of the table makes one check box: its object name, the record property it is bound
    // to and its caption. The captions are UTF-16 because they hold accented letters; the names
    // are plain ASCII. Property must match the name the bind source knows, since it is looked up
    // as text.
    struct TFlag {
        const char* Name;
        const char* Property;
        const char16_t* Text;
    };
    static const TFlag flags[] = {
        {"chkRestartEveryYear", "RestartEveryYear", u"Reinicia numeração a cada ano"},
        {"chkSelfBilling", "SelfBilling", u"Autofaturação"},
        {"chkThirdPartieBilling", "ThirdPartieBilling", u"Emissão em nome e por conta de terceiros"},
        {"chkCashVatScheme", "CashVatScheme", u"Regime de IVA de caixa"},
        {"chkVisibleForAllClubs", "VisibleForAllClubs", u"Visível para todos os clubes"},
        {"chkAssociateCustomerClub", "AssociateCustomerClub", u"Associa clube do clientes aos documentos"},
        {"chkAllowBillingOfOtherClub", "AllowBillingOfOtherClub", u"Permite facturar a clientes de outros clubes"},
        {"chkAllowBillingOfOtherCompany", "AllowBillingOfOtherCompany", u"Permite facturar a clientes de outras empresas"},
        {"chkAvailableForDirectDebit", "AvailableForDirectDebit", u"Disponível no módulo de débitos diretos"},
    };

    TBindSource* bind = FViewModel->pbsDocSctDecor();
    // The next free grid row. Widgets that share a row use r unchanged and the last of them
    // advances it: code, description and check box all land in row 1. The nine flags then fill
    // rows 6 to 14, and the pickers and captions after them follow without fixed numbers, so a new
    // flag needs just a table entry.
    int r = 0;
    grid->addWidget(DocCaption(QStringLiteral("Setor"), this, true), r++, 0, 1, 3);
    grid->addWidget(edSectionCode, r, 0);
    grid->addWidget(edDescription, r, 1);
    grid->addWidget(chkEnabled, r++, 2);
    grid->addWidget(DocCaption(QStringLiteral("Clube"), this, true), r++, 0, 1, 3);
    grid->addWidget(FClub.Button, r++, 0, 1, 2);
    grid->addWidget(DocCaption(QStringLiteral("Armazém"), this, true), r++, 0, 1, 3);
    grid->addWidget(FWHouse.Button, r++, 0, 1, 2);
    for (const TFlag& f : flags) {
        // The check box is created and bound in the same pass, so a flag in the table cannot be
        // shown without its binding.
        auto* check = DocCheck(QString::fromLatin1(f.Name), QString::fromUtf16(f.Text), this);
        grid->addWidget(check, r++, 0, 1, 3);
        bind->Bind(check, f.Property);
    }
    grid->addWidget(DocCaption(QStringLiteral("Código CAE (Código de Atividade Económica)"), this), r++, 0, 1, 3);
    grid->addWidget(edEACCode, r++, 0);
    grid->addWidget(DocCaption(QStringLiteral("Origem do documento"), this, true), r++, 0, 1, 3);
    grid->addWidget(FSourceBilling.Button, r++, 0, 1, 2);

    bind->Bind(edSectionCode, "SectionCode");
    bind->Bind(edDescription, "Description");
    bind->Bind(chkEnabled, "Enabled");
    bind->Bind(edEACCode, "EACCode");
    // The three lookups bind the descriptive text of the record to the button's caption. The
    // chosen object itself is written by SearchObject through the view model, not by this binding.
    bind->BindCustom(FClub.Button->btnObjctId, "ClubName", DocButtonText(FClub.Button->btnObjctId));
    bind->BindCustom(FWHouse.Button->btnObjctId, "WHouseDesc", DocButtonText(FWHouse.Button->btnObjctId));
    bind->BindCustom(FSourceBilling.Button->btnObjctId, "SourceBillingDesc", DocButtonText(FSourceBilling.Button->btnObjctId));
    // Every club; the company's warehouses.
    OpenRecordOnClick(this, FClub, [] { return qint64(-9999997); });
    // The company is read inside the lambda, at each click, so the list follows the current
    // setting and not the one valid when the frame was built.
    OpenRecordOnClick(this, FWHouse, [] { return qint64(TSysVarSettingsVantor::GetInstance().CompanyId()); });
    OpenEnumOnClick(this, FSourceBilling);
}

void TFrameDocSct::RefreshFrame(TDocSct* aDocSct) { FViewModel->SetDocSct(aDocSct); }
// A record of another class, or none, turns into null here, and null is passed on to the view
// model like any other value.
void TFrameDocSct::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TDocSct*>(aRecord)); }
bool TFrameDocSct::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// Receives the answers of all three pickers and tells them apart by what was picked. A
// dynamic_cast of a null object gives null, so an enumeration pick without an object falls through
// to the last branch, where Entry is tested before its name is read. Anything else is ignored, and
// no search is ended for it. A further picker of clubs or warehouses could not be told from these
// by class alone.
void TFrameDocSct::SearchObject(TSearchedObject& aObject) {
    if (auto* club = dynamic_cast<TClub*>(aObject.Object)) {
        FViewModel->SetClub(club);
        EndSearchOf(FClub.Button);
    } else if (auto* house = dynamic_cast<TWHouse*>(aObject.Object)) {
        FViewModel->SetWHouse(house);
        EndSearchOf(FWHouse.Button);
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TSourceBilling")) {
        FViewModel->SetSourceBilling(*aObject.Entry);
        EndSearchOf(FSourceBilling.Button);
    }
}

// ---------------------------------------------------------------- TFrameDocScSt

TFrameDocScSt::TFrameDocScSt(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FViewModel(new TViewModelDocScSt(aObserver, this)) {
    setObjectName(QStringLiteral("frmFrameDocScSt"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 12, 24, 12);
    root->setSpacing(8);

    auto* top = new QHBoxLayout;
    auto* title = DocCaption(QStringLiteral("Documentos Ativos"), this, true);
    title->setObjectName(QStringLiteral("lblTitle"));
    auto* btnNew = new QPushButton(QStringLiteral("Adicionar"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnNew->setMinimumSize(128, 34);
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(btnNew);
    root->addLayout(top);

    // The add panel, hidden until "Adicionar".
    lytAddPanel = new QFrame(this);
    lytAddPanel->setObjectName(QStringLiteral("lytAddPanel"));
    // setFrameShape belongs to QFrame, hence the cast; it holds because the panel was created as a
    // QFrame just above.
    static_cast<QFrame*>(lytAddPanel)->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QGridLayout(lytAddPanel);
    panel->setContentsMargins(16, 8, 16, 12);
    auto* header = DocCaption(QStringLiteral("Selecionar Documento"), lytAddPanel, true);
    auto* btnCancel = new QPushButton(QStringLiteral("×"), lytAddPanel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFixedSize(32, 32);
    // The picker's widgets belong to the add panel, but its answers go to this frame, which is
    // passed as the owner of the search.
    FDocSett = MakeRecordPicker(lytAddPanel, this, QStringLiteral("ffrmSmallSearchDocSettId"), QStringLiteral("TDocSett"),
                                QStringLiteral("Name"));
    btnConfirm = new QPushButton(QStringLiteral("Confirmar"), lytAddPanel);
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnConfirm->setMinimumSize(128, 34);
    // Stays disabled until SearchObject has a type that the view model accepts.
    btnConfirm->setEnabled(false);
    panel->addWidget(header, 0, 0);
    panel->addWidget(btnCancel, 0, 2, Qt::AlignRight);
    panel->addWidget(DocCaption(QStringLiteral("Documento"), lytAddPanel), 1, 0, 1, 3);
    panel->addWidget(FDocSett.Button, 2, 0, 1, 2);
    panel->addWidget(btnConfirm, 2, 2);
    panel->setColumnStretch(1, 1);
    lytAddPanel->hide();
    root->addWidget(lytAddPanel);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    lbDocScSt = new QWidget(scroll);
    lbDocScSt->setObjectName(QStringLiteral("lbDocScSt"));
    FItems = new QVBoxLayout(lbDocScSt);
    FItems->setContentsMargins(0, 0, 0, 0);
    FItems->setSpacing(2);
    // This stretch stays the last item of the layout for good: it pushes the rows to the top, and
    // RebuildItems counts on it both when it clears and when it inserts.
    FItems->addStretch(1);
    scroll->setWidget(lbDocScSt);
    root->addWidget(scroll, 1);

    connect(btnNew, &QPushButton::clicked, this, [this] { ShowAddPanel(); });
    // Cancelling just hides the panel; a type already picked stays in the view model until
    // ShowAddPanel clears it at the next opening.
    connect(btnCancel, &QPushButton::clicked, lytAddPanel, &QWidget::hide);
    connect(btnConfirm, &QPushButton::clicked, this, [this] { Confirm(); });
    // The enabled types of every kind.
    OpenRecordOnClick(this, FDocSett, [] { return qint64(-9999997); });
    // The list is not a view, so it has to follow the model by hand. A reset, an insertion or a
    // changed row each rebuild it whole, and the arguments of the signals are not needed. Until
    // the first such signal the list is empty.
    connect(FViewModel, &QAbstractItemModel::modelReset, this, [this] { RebuildItems(); });
    connect(FViewModel, &QAbstractItemModel::rowsInserted, this, [this] { RebuildItems(); });
    connect(FViewModel, &QAbstractItemModel::dataChanged, this, [this] { RebuildItems(); });
}

void TFrameDocScSt::RefreshFrame(TDocSct* aDocSct) { FViewModel->SetDocScStList(aDocSct); }
void TFrameDocScSt::RefreshBlock(TDBObject* aRecord) { RefreshFrame(dynamic_cast<TDocSct*>(aRecord)); }
bool TFrameDocScSt::IsAddPanelShown() const { return lytAddPanel->isVisible(); }

// Clears the last pick in the view model, on the button and in the confirm state together; if one
// were left, the panel could show or confirm a type chosen in an earlier opening.
void TFrameDocScSt::ShowAddPanel() {
    FViewModel->ClearDocSett();
    FDocSett.Button->btnObjctId->setText(QString());
    btnConfirm->setEnabled(false);
    lytAddPanel->show();
    lytAddPanel->raise();
}

// Takes document types and ignores any other object. The button's text is set by hand from the
// view model, since this frame binds nothing, and SetDocSett must come before PickedName and
// CanConfirm, which depend on the pick.
void TFrameDocScSt::SearchObject(TSearchedObject& aObject) {
    auto* type = dynamic_cast<TDocSett*>(aObject.Object);
    if (!type) return;
    FViewModel->SetDocSett(type);
    FDocSett.Button->btnObjctId->setText(FViewModel->PickedName());
    EndSearchOf(FDocSett.Button);
    btnConfirm->setEnabled(FViewModel->CanConfirm());
}

// On a refusal the panel stays open so another type can be picked; an empty message means there is
// nothing to tell the user. On success this method adds no row itself: the list is rebuilt when
// the model signals the change.
void TFrameDocScSt::Confirm() {
    QString message;
    if (!FViewModel->AddNewDocSett(message)) {
        if (!message.isEmpty()) ShowBaseInfoMessage(message);
        return;
    }
    lytAddPanel->hide();
}

// Throws all rows away and makes them again from the model, so no row widget has to be kept in
// step with its data. Pointers to row widgets must not be kept across a change of the model.
void TFrameDocScSt::RebuildItems() {
    // Stops at one item because the last is the stretch: with three rows the count goes from 4 to
    // 1, taking index 0 each time.
    while (FItems->count() > 1) {
        QLayoutItem* item = FItems->takeAt(0);
        // The old row may be the one whose button is being clicked: it
        // leaves the list now and goes once the click is over.
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            // Without a parent nothing else would delete the row, so this call is what frees it,
            // once control is back in the event loop.
            w->deleteLater();
        }
        // takeAt hands over the layout item, and deleting that does not delete the widget it held;
        // the two are freed separately.
        delete item;
    }
    for (int row = 0; row < FViewModel->rowCount(); ++row) {
        const QModelIndex index = FViewModel->index(row);
        auto* item = new QFrame(lbDocScSt);
        item->setObjectName(QStringLiteral("lbiDocScSt"));
        item->setFixedHeight(48);
        auto* line = new QHBoxLayout(item);
        line->setContentsMargins(8, 0, 8, 0);
        auto* check = new QCheckBox(item);
        check->setObjectName(QStringLiteral("chkIsEnabled"));
        check->setChecked(index.data(TViewModelDocScSt::EnabledRole).toBool());
        // The check box just displays the state. Mouse clicks pass through it and it takes no
        // focus for the keyboard, so the state changes through the button at the end of the row.
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        check->setFocusPolicy(Qt::NoFocus);
        auto* text = new QLabel(index.data(Qt::DisplayRole).toString(), item);
        text->setObjectName(QStringLiteral("text"));
        auto* detail = new QLabel(index.data(TViewModelDocScSt::StatusRole).toString(), item);
        detail->setObjectName(QStringLiteral("detail"));
        TAppStyle::SetTextColor(detail, QColor(0x77, 0x77, 0x77));
        auto* toggle = new QPushButton(index.data(TViewModelDocScSt::ToggleTextRole).toString(), item);
        toggle->setObjectName(QStringLiteral("rcenabledstyle"));
        toggle->setFlat(true);
        toggle->setCursor(Qt::PointingHandCursor);
        toggle->setMinimumWidth(96);
        line->addWidget(check);
        line->addWidget(text, 1);
        line->addWidget(detail);
        line->addWidget(toggle);
        // The row number is copied at the time of the rebuild. Inserted rows may shift the
        // numbers, but the rebuild that follows an insertion replaces these buttons with ones that
        // carry the new numbers.
        connect(toggle, &QPushButton::clicked, this, [this, row] { FViewModel->ChangeDocScStEnabled(row); });
        // Inserts just before the stretch: with the stretch alone the count is 1 and the first row
        // goes to index 0, the next to index 1, which keeps the model's order.
        FItems->insertWidget(FItems->count() - 1, item);
    }
}
