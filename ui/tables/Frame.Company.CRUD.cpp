#include "Frame.Company.CRUD.h"

#include "CompanyDecor.h"
#include "DB.Schema.h"
#include "Frame.Address.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.BindSource.h"
#include "Tables.Wizard.h"
#include "ViewModel.Company.CRUD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup CompanySetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TCompany");
    s.SearchType = TSearchType::ClubAndCompany;
    s.TabsName = QStringLiteral("tcCompany");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

QLabel* CompanyCaption(const QString& aText, QWidget* aParent, bool aRequired) {
    QLabel* l = RecordPicker::Caption(aText, aParent);
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* CompanyEdit(const QString& aName, QWidget* aParent, int aMaxLength = 32767) {
    QLineEdit* e = RecordPicker::Edit(aName, aMaxLength, aParent);
    e->setMaximumWidth(QWIDGETSIZE_MAX);
    return e;
}

// A tab's body: a scrolled white panel with a two-column grid.
QGridLayout* CompanyPanel(QWidget* aPage, const QString& aName) {
    auto* scroll = new QScrollArea(aPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(scroll);
    panel->setObjectName(aName);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 8, 16, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    scroll->setWidget(panel);
    aPage->layout()->addWidget(scroll);
    return grid;
}

}  // namespace

TFrameCompanyCRUD::TFrameCompanyCRUD(QWidget* aOwner, const TDBObject* aCompany, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, CompanySetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMCompanyCRUD(new TViewModelCompanyCRUD(this)) {
    setObjectName(QStringLiteral("TFrameCompanyCRUD"));
    FVMCompanyCRUD->SetObserver(this);
    SetEditorTasks(FVMCompanyCRUD->Tasks());

    // ---- Dados Gerais
    QWidget* general = AddTab(QStringLiteral("tiGeneral"), QStringLiteral("Dados Gerais"));
    QGridLayout* g = CompanyPanel(general, QStringLiteral("rcGeneral"));
    QWidget* gp = g->parentWidget();
    int r = 0;
    auto* title = new QLabel(QStringLiteral("Dados Gerais"), gp);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() + 2);
    title->setFont(tf);
    g->addWidget(title, r++, 0, 1, 2);
    g->addWidget(CompanyCaption(QStringLiteral("Denominação social"), gp, true), r++, 0, 1, 2);
    edName = CompanyEdit(QStringLiteral("edName"), gp);
    g->addWidget(edName, r++, 0, 1, 2);
    g->addWidget(CompanyCaption(QStringLiteral("Designação comercial"), gp, false), r++, 0, 1, 2);
    edBusinessName = CompanyEdit(QStringLiteral("edBusinessName"), gp);
    g->addWidget(edBusinessName, r++, 0, 1, 2);
    const RecordPicker::TPicker country = RecordPicker::MakeCodePicker(gp, this, QStringLiteral("ffrmSmallSearchCountry"),
                                                                       QStringLiteral("TCountry"), QStringLiteral("Name"),
                                                                       QStringLiteral("CountryCode"), 180, false);
    const RecordPicker::TPicker currenc = RecordPicker::MakePicker(gp, this, QStringLiteral("ffrmSmallSearchCurrenc"),
                                                                   QStringLiteral("TCurrenc"), QStringLiteral("Name"), 180, false);
    ffrmSmallSearchCountry = country.Button;
    ffrmSmallSearchCountryOS = country.List;
    ffrmSmallSearchCurrenc = currenc.Button;
    ffrmSmallSearchCurrencOS = currenc.List;
    ffrmSmallSearchCountry->setMaximumWidth(QWIDGETSIZE_MAX);
    ffrmSmallSearchCurrenc->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(CompanyCaption(QStringLiteral("País"), gp, true), r, 0);
    g->addWidget(CompanyCaption(QStringLiteral("Moeda"), gp, true), r++, 1);
    g->addWidget(ffrmSmallSearchCountry, r, 0);
    g->addWidget(ffrmSmallSearchCurrenc, r++, 1);
    g->addWidget(CompanyCaption(QStringLiteral("Nº de Identificação Fiscal (NIF)"), gp, true), r, 0);
    g->addWidget(CompanyCaption(QStringLiteral("Conservatória do registo comercial"), gp, true), r++, 1);
    edTaxRegistrationNr = CompanyEdit(QStringLiteral("edTaxRegistrationNr"), gp);
    edRegistration = CompanyEdit(QStringLiteral("edRegistration"), gp);
    g->addWidget(edTaxRegistrationNr, r, 0);
    g->addWidget(edRegistration, r++, 1);
    g->addWidget(CompanyCaption(QStringLiteral("Matrícula"), gp, true), r, 0);
    g->addWidget(CompanyCaption(QStringLiteral("Capital social"), gp, true), r++, 1);
    edRegistrationNumber = CompanyEdit(QStringLiteral("edRegistrationNumber"), gp);
    edCapital = CompanyEdit(QStringLiteral("edCapital"), gp);
    g->addWidget(edRegistrationNumber, r, 0);
    g->addWidget(edCapital, r++, 1);
    chkSingleAutitFile = new QCheckBox(QStringLiteral("Emissão de SAFT único para esta empresa"), gp);
    chkSingleAutitFile->setObjectName(QStringLiteral("chkSingleAutitFile"));
    g->addWidget(chkSingleAutitFile, r++, 0, 1, 2);
    edTaxEntity = CompanyEdit(QStringLiteral("edTaxEntity"), gp);
    g->addWidget(edTaxEntity, r++, 0);
    chkEnabled = new QCheckBox(QStringLiteral("Empresa ativa"), gp);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    chkDemoMode = new QCheckBox(QStringLiteral("Empresa de demonstração"), gp);
    chkDemoMode->setObjectName(QStringLiteral("chkDemoMode"));
    g->addWidget(chkEnabled, r, 0);
    g->addWidget(chkDemoMode, r++, 1);
    g->setRowStretch(r, 1);

    // ---- Outros Dados
    QWidget* other = AddTab(QStringLiteral("tiOther"), QStringLiteral("Outros Dados"));
    QGridLayout* o = CompanyPanel(other, QStringLiteral("rcOther"));
    QWidget* op = o->parentWidget();
    r = 0;
    frmAddressIdCp = new TFrameAddress(op, this);
    o->addWidget(frmAddressIdCp, r, 0, 2, 2);
    r += 2;
    auto* logoRow = new QWidget(op);
    auto* logoLay = new QHBoxLayout(logoRow);
    logoLay->setContentsMargins(0, 0, 0, 0);
    frmPhoto = new TFramePhoto(logoRow, this, TPhotoKind::Generic, TPhotoShape::Rectangle, false);
    frmPhoto->setObjectName(QStringLiteral("frmPhoto"));
    frmPhoto->setFixedSize(140, 100);
    btnPhotoHint = new QToolButton(logoRow);
    btnPhotoHint->setObjectName(QStringLiteral("btnPhotoHint"));
    btnPhotoHint->setText(QStringLiteral("?"));
    btnPhotoHint->setToolTip(PhotoHint);
    btnPhotoHint->setCursor(Qt::PointingHandCursor);
    logoLay->addWidget(frmPhoto);
    logoLay->addWidget(btnPhotoHint, 0, Qt::AlignTop);
    logoLay->addStretch(1);
    o->addWidget(logoRow, r++, 0, 1, 2);
    const auto phone = [&](const QString& aCaption, QLineEdit*& aPhone, const QString& aPhoneName, QLineEdit*& aCost,
                           const QString& aCostName) {
        o->addWidget(CompanyCaption(aCaption, op, false), r, 0);
        o->addWidget(CompanyCaption(QStringLiteral("Custo"), op, false), r++, 1);
        aPhone = CompanyEdit(aPhoneName, op, 20);
        aCost = CompanyEdit(aCostName, op, 50);
        o->addWidget(aPhone, r, 0);
        o->addWidget(aCost, r++, 1);
    };
    phone(QStringLiteral("Telemóvel"), edCellPhone, QStringLiteral("edCellPhone"), edCellPhoneDesc, QStringLiteral("edCellPhoneDesc"));
    phone(QStringLiteral("Telefone 1"), edPhone, QStringLiteral("edPhone"), edPhoneDesc, QStringLiteral("edPhoneDesc"));
    phone(QStringLiteral("Telefone 2"), edPhone2, QStringLiteral("edPhone2"), edPhone2Desc, QStringLiteral("edPhone2Desc"));
    o->addWidget(CompanyCaption(QStringLiteral("Email"), op, false), r, 0);
    o->addWidget(CompanyCaption(QStringLiteral("Website"), op, false), r++, 1);
    edEmail = CompanyEdit(QStringLiteral("edEmail"), op);
    edWebPage = CompanyEdit(QStringLiteral("edWebPage"), op);
    o->addWidget(edEmail, r, 0);
    o->addWidget(edWebPage, r++, 1);
    o->addWidget(CompanyCaption(QStringLiteral("Notas de impressão cabeçalho"), op, false), r++, 0, 1, 2);
    edtPrintingNotes = CompanyEdit(QStringLiteral("edtPrintingNotes"), op, 255);
    o->addWidget(edtPrintingNotes, r++, 0, 1, 2);
    o->addWidget(CompanyCaption(QStringLiteral("Notas de impressão rodapé"), op, false), r++, 0, 1, 2);
    edtPrintingNotes2 = CompanyEdit(QStringLiteral("edtPrintingNotes2"), op, 255);
    o->addWidget(edtPrintingNotes2, r++, 0, 1, 2);
    o->setRowStretch(r, 1);

    TBindSource* bind = FVMCompanyCRUD->BindSource();
    bind->Bind(edName, "Name");
    bind->Bind(edBusinessName, "BusinessName");
    bind->Bind(edTaxRegistrationNr, "TaxRegistrationNr");
    bind->Bind(edRegistration, "Registration");
    bind->Bind(edRegistrationNumber, "RegistrationNumber");
    bind->Bind(edCapital, "CapitalText");
    bind->Bind(edTaxEntity, "TaxEntity");
    bind->Bind(chkSingleAutitFile, "SingleAuditFileChecked");
    bind->Bind(chkEnabled, "EnabledChecked");
    bind->Bind(chkDemoMode, "DemoModeChecked");
    bind->Bind(edCellPhone, "CellPhone");
    bind->Bind(edCellPhoneDesc, "CellPhoneDesc");
    bind->Bind(edPhone, "Phone");
    bind->Bind(edPhoneDesc, "PhoneDesc");
    bind->Bind(edPhone2, "Phone2");
    bind->Bind(edPhone2Desc, "Phone2Desc");
    bind->Bind(edEmail, "Email");
    bind->Bind(edWebPage, "WebPage");
    bind->Bind(edtPrintingNotes, "PrintingNotes");
    bind->Bind(edtPrintingNotes2, "PrintingNotes2");
    bind->BindCustom(ffrmSmallSearchCountry->btnObjctId, "CountryName", RecordPicker::ButtonText(ffrmSmallSearchCountry->btnObjctId));
    bind->BindCustom(ffrmSmallSearchCurrenc->btnObjctId, "CurrencName", RecordPicker::ButtonText(ffrmSmallSearchCurrenc->btnObjctId));
    RecordPicker::OpenOnClick(this, country);
    RecordPicker::OpenOnClick(this, currenc);
    // The rule follows the box, also when the binding sets it.
    connect(chkSingleAutitFile, &QCheckBox::toggled, this, [this] { ApplyTaxEntityRule(); });
    connect(btnPhotoHint, &QToolButton::clicked, this, [this] { ShowBaseHelpMessage(PhotoHint); });
    connect(FVMCompanyCRUD, &TViewModelReferenceCRUD::RecordChanged, this, &TFrameCompanyCRUD::ShowCompany);
    Start(aCompany);
}

TDBObject* TFrameCompanyCRUD::Record() const { return FVMCompanyCRUD->Record(); }

QWidget* TFrameCompanyCRUD::FirstEdit() const { return edName; }

void TFrameCompanyCRUD::ApplyTaxEntityRule() {
    edTaxEntity->setEnabled(TViewModelCompanyCRUD::TaxEntityEditable(chkSingleAutitFile->isChecked()));
}

void TFrameCompanyCRUD::ShowCompany() {
    const TCompany* c = FVMCompanyCRUD->Company();
    frmAddressIdCp->RefreshFrame(c ? c->AddressIdCp() : nullptr);
    frmPhoto->RefreshFrame(true, c ? c->PhotoId() : nullptr, TIsNewMemberStatus{});
    ApplyTaxEntityRule();
}

void TFrameCompanyCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    if (!Record()) return;
    if (RecordId() != 0) TablesWizard::Leave(*this);
}

void TFrameCompanyCRUD::NewOption() {
    TFrameRecordEditor::NewOption();
    TablesWizard::Enter(*this);
}

void TFrameCompanyCRUD::NewRecord() { FVMCompanyCRUD->NewRecord(); }

void TFrameCompanyCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameCompanyCRUD> self(this);
    FVMCompanyCRUD->Load(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameCompanyCRUD::SaveRecord() {
    QPointer<TFrameCompanyCRUD> self(this);
    FVMCompanyCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (aSuccess) {
                self->frmHeader->setFixedHeight(84);
                self->frmNavigation->setFixedHeight(0);
            }
            self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

void TFrameCompanyCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* c = dynamic_cast<const TCountry*>(aObject.Object)) {
        FVMCompanyCRUD->SetCountry(c);
        ffrmSmallSearchCountry->EndSearch();
    } else if (const auto* cur = dynamic_cast<const TCurrenc*>(aObject.Object)) {
        FVMCompanyCRUD->SetCurrenc(cur);
        ffrmSmallSearchCurrenc->EndSearch();
    }
}

void TFrameCompanyCRUD::UpdatePhoto(const QByteArray& aStream) { FVMCompanyCRUD->PhotoUpdate(aStream); }
