/*
 * Runs one list of pending documents for customers or for suppliers, the table name given at
 * construction deciding title, reload events, search layer and query argument. The constructor
 * fills the filter drawer, connects the search box and calls Start() at the end. A person picked
 * in a layer passes through EntityChosen() into the view model, which then supplies the text of
 * the box. Query() combines that stored state with the due-documents switch, which is read from
 * the button itself.
 */
#include "Frame.PendingDocument.Dashboard.h"

#include "DB.Schema.Views.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.PendingDocument.Dashboard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TPendingVM = TViewModelPendingDocumentDashboard;

// A free function, since the look is an argument of the base constructor and has to exist before
// any member of the frame does. A table name that matches neither test leaves Title at its default
// and reloads on the Documents() kinds.
TDashboardListLook PendingLook(const QString& aTableName) {
    TDashboardListLook l;
    if (aTableName == QLatin1String("TSupplie")) l.Title = QStringLiteral("Documentos Pendentes - Fornecedores");
    else if (aTableName == QLatin1String("TCustom")) l.Title = QStringLiteral("Documentos Pendentes - Clientes");
    l.ExportTitle = QStringLiteral("Documentos Pendentes");
    l.StretchField = QStringLiteral("EntityName");
    // A supplier's documents are purchases and their credit notes and payments.
    l.ReloadOn = aTableName == QLatin1String("TSupplie") ? QList<TRecordChangeKind>{TRecordChangeKind::SupplierDocument}
                                                         : RecordChangeKinds::Documents();
    return l;
}

}  // namespace

TFramePendingDocumentDashboard::TFramePendingDocumentDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                                               TFrameShortcut aFrameShortcut)
    : TDashboardMemberListFrame(aOwner, new TPendingVM, PendingLook(aTableName), std::move(aFrameShortcut), {}),
      FVM(static_cast<TPendingVM*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame),
      FTableName(aTableName) {
    // Both flags are false for a table name other than these two; the box is then disabled and
    // SearchEntity() stops at its isEnabled() test.
    const bool supplier = FTableName == QLatin1String("TSupplie");
    const bool customer = FTableName == QLatin1String("TCustom");
    FVM->SetConfigForSupplier(supplier);
    // Captured by value in the picker callback below, which can run after this local is gone.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TPendingVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company);
              });

    lblEntity = AddFilterLabel(supplier ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"));
    lblEntity->setObjectName(QStringLiteral("lblEntity"));
    auto* entityRow = new QHBoxLayout();
    edtEntity = new QLineEdit(mtvFilter);
    edtEntity->setObjectName(QStringLiteral("edtEntity"));
    edtEntity->setPlaceholderText(supplier ? QStringLiteral("Use a lupa para pesquisar") : QStringLiteral("Nome ou código"));
    // A supplier is picked from the list and not typed: without focus the box gets no Enter, so
    // the magnifier is the way in. The customer box stays editable because its text is handed to
    // the member search.
    if (supplier) {
        edtEntity->setReadOnly(true);
        edtEntity->setFocusPolicy(Qt::NoFocus);
    }
    edtEntity->setEnabled(supplier || customer);
    btnSearchEntity = SearchParts::SearchButton(mtvFilter, QStringLiteral("btnSearchEntity"));
    btnClearEntity = new QToolButton(mtvFilter);
    btnClearEntity->setObjectName(QStringLiteral("btnClearEntity"));
    btnClearEntity->setText(QStringLiteral("✕"));
    entityRow->addWidget(edtEntity, 1);
    entityRow->addWidget(btnSearchEntity);
    entityRow->addWidget(btnClearEntity);
    Filters()->addLayout(entityRow);
    btnJustPendingDocs = new QPushButton(QStringLiteral("Apenas documentos vencidos"), mtvFilter);
    btnJustPendingDocs->setObjectName(QStringLiteral("btnJustPendingDocs"));
    btnJustPendingDocs->setCheckable(true);
    btnJustPendingDocs->setChecked(false);
    Filters()->addWidget(btnJustPendingDocs);

    // The layers where the customer or the supplier is chosen.
    ffrmMemberSearch = AddMemberSearch(gplCustomer, QStringLiteral("gplCustomer"), QStringLiteral("SELECIONE UM CLIENTE"), QStringLiteral("TCustom"),
                                       QStringLiteral("ffrmMemberSearch"), [this](const TDBObject* aEntity) { EntityChosen(aEntity); }, false);
    // Both layers are made in either mode, so EntityChosen() can hide the two without asking which
    // one was open. This one stays empty until SearchEntity() first needs it.
    gplSupplier = MakeLayer(QStringLiteral("gplSupplier"), QStringLiteral("SELECIONE UM FORNECEDOR"));

    connect(btnSearchEntity, &QToolButton::clicked, this, &TFramePendingDocumentDashboard::SearchEntity);
    connect(edtEntity, &QLineEdit::returnPressed, this, &TFramePendingDocumentDashboard::SearchEntity);
    connect(btnClearEntity, &QToolButton::clicked, this, &TFramePendingDocumentDashboard::ClearEntity);
    // Last, because Query() dereferences btnJustPendingDocs and reads FVM. Virtual calls made from
    // here reach this class's overrides, which calls made inside the base constructor would not.
    Start();
}

TFramePendingDocumentDashboard::~TFramePendingDocumentDashboard() = default;

// The view model's supplier flag picks the path. The supplier path ignores the text of the box and
// returns early; the customer path searches by that text.
void TFramePendingDocumentDashboard::SearchEntity() {
    if (FVM->ConfigForSupplier()) {
        ShowLayer(gplSupplier);
        if (!ffrmSearchSupplie) {
            // Made on first use: it loads the suppliers as it is made.
            ffrmSearchSupplie = new TFrameGenericEntitySearch(gplSupplier, nullptr, QStringLiteral("TSupplieView"), TSearchType::Entity,
                                                              [this](TDBObject* aObject) { EntityChosen(aObject); }, {});
            ffrmSearchSupplie->setObjectName(QStringLiteral("ffrmSearchSupplie"));
            gplSupplier->layout()->addWidget(ffrmSearchSupplie);
        } else {
            // Later openings reuse the same frame and refresh it with the table and search type it
            // was created with.
            ffrmSearchSupplie->RefreshFrame(QStringLiteral("TSupplieView"), TSearchType::Entity);
        }
        return;
    }
    if (!edtEntity->isEnabled()) return;
    ffrmMemberSearch->RefreshFrame(edtEntity->text(), &FVM->SearchColumnFilter());
}

void TFramePendingDocumentDashboard::EntityChosen(const TDBObject* aEntity) {
    const auto* person = dynamic_cast<const TEntityView*>(aEntity);
    if (!person || person->Id() <= 0) return;  // "Novo" of the list hands an empty record
    // The entity is stored before the text is read, as EntityText() comes from the view model. A
    // rejected row returns above this point, leaving the earlier choice and the open layer as they
    // were.
    FVM->SetEntity(aEntity);
    edtEntity->setText(FVM->EntityText());
    gplCustomer->hide();
    gplSupplier->hide();
}

// Resets the view model as well as the box: clearing the text alone would leave the former entity
// set there.
void TFramePendingDocumentDashboard::ClearEntity() {
    FVM->SetEntity(nullptr);
    edtEntity->clear();
}

// The switch is read when the query is built, so a later press counts from the next load. The
// second argument is 0 for "TCustom" and 1 for any other table name.
TDashboardListViewModel::TQuery TFramePendingDocumentDashboard::Query() {
    return TPendingVM::GetPendingDocument(
        FVM->QueryOf(btnJustPendingDocs->isChecked(), FTableName == QLatin1String("TCustom") ? 0 : 1));
}

void TFramePendingDocumentDashboard::AfterLoad() {
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
}
