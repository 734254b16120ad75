/*
 * Lets the user send or print a member's available contracts and act on those already sent.
 * RefreshFrame loads both lists through FViewModel, and the callback rebuilds the left list and
 * enables the grid. Buttons on the left go to SendDoc and PrintDoc with a list index, while links
 * in the grid go to GridAction with a row and an href. Printing through FMemberViewModel needs
 * SetMemberViewModel to have been called, and so do the actions that check the member's company.
 * Sending leaves the contract id in FContracToSendId, which SendByEmail uses later. Busy brackets
 * the asynchronous calls and must be off before the next one starts.
 */
#include "Frame.Contrac.SearchV2.h"

#include "Frame.Contrac.Search.h"
#include "Frame.MyDialog.h"
#include "Frame.ReportPreview.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "ViewModel.Contrac.SearchV2.h"
#include "ViewModel.Member.CRUD.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The size is set in pixels, so the captions match each other whatever point size the default font
// has.
QLabel* ContractTitle(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(16);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The grid's action pictures, drawn once.
void InstallPicturesV2() {
    // The pictures belong to the grid class and not to one grid, so one drawing serves later
    // frames as well.
    static bool done = false;
    if (done) return;
    done = true;
    // Only a pen is set and no brush, so the shapes come out as outlines in the given colour on a
    // transparent ground.
    auto make = [](const QColor& aColor, const std::function<void(QPainter&)>& aDraw) {
        QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(aColor, 2));
        aDraw(p);
        return img;
    };
    TDataGrid::SetPicture(QStringLiteral("print"), make(QColor(60, 60, 60), [](QPainter& p) {
                              p.drawRect(4, 8, 12, 7);
                              p.drawRect(6, 3, 8, 5);
                              p.drawRect(6, 13, 8, 4);
                          }));
    TDataGrid::SetPicture(QStringLiteral("send"), make(QColor(0, 120, 200), [](QPainter& p) {
                              QPainterPath path;
                              path.moveTo(3, 10);
                              path.lineTo(17, 3);
                              path.lineTo(12, 17);
                              path.lineTo(9, 11);
                              path.closeSubpath();
                              p.drawPath(path);
                          }));
    TDataGrid::SetPicture(QStringLiteral("delete"), make(QColor(200, 40, 40), [](QPainter& p) {
                              p.drawLine(5, 5, 15, 15);
                              p.drawLine(15, 5, 5, 15);
                          }));
}

}  // namespace

// Builds the screen but loads nothing; the lists stay empty and the grid disabled until ShowMember
// or RefreshFrame is called. The two-column background sits in the layout, while the sent panel
// and the preview layer are its siblings and float above it.
TFrameContracSearchV2::TFrameContracSearchV2(QWidget* aParent)
    : TfrFrame(aParent), FViewModel(new TViewModelContracSearchV2(this)) {
    InstallPicturesV2();
    WatchTasks(&FViewModel->Tasks());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(FBackground);
    auto* cols = new QHBoxLayout(FBackground);
    cols->setContentsMargins(12, 12, 12, 12);
    cols->setSpacing(16);

    // Left: what can be sent or printed.
    auto* left = new QVBoxLayout;
    left->addWidget(ContractTitle(QStringLiteral("Contratos disponíveis"), FBackground));
    FSearch = new QLineEdit(FBackground);
    FSearch->setObjectName(QStringLiteral("edSearch"));
    FSearch->setPlaceholderText(QStringLiteral("Pesquisar"));
    left->addWidget(FSearch);
    FDocs = new QListWidget(FBackground);
    FDocs->setObjectName(QStringLiteral("lstDocs"));
    FDocs->setSelectionMode(QAbstractItemView::NoSelection);
    left->addWidget(FDocs, 1);
    auto* footer = new QLabel(QStringLiteral("Para adicionar/editar contratos, aceda a: \n"
                                             "Configurações > Outras Tabelas > Clubes > (escolher clube) > Contratos"),
                              FBackground);
    footer->setWordWrap(true);
    left->addWidget(footer);
    auto* leftBox = new QWidget(FBackground);
    // The widgets above were created with FBackground as parent; installing the layout here moves
    // them into leftBox, so the fixed width applies to the whole column.
    leftBox->setLayout(left);
    leftBox->setFixedWidth(440);
    cols->addWidget(leftBox);

    // Right: the contracts sent.
    auto* right = new QVBoxLayout;
    right->addWidget(ContractTitle(QStringLiteral("Contratos digitais enviados/aceites"), FBackground));
    FGrid = new TDataGrid(FBackground);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Contracts());
    FGrid->SetStretchField(QStringLiteral("DocName"));
    right->addWidget(FGrid, 1);
    cols->addLayout(right, 1);
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    FGrid->setEnabled(false);

    connect(FSearch, &QLineEdit::textChanged, this, &TFrameContracSearchV2::FilterDocs);
    // The field name is dropped because the href alone tells GridAction what to do.
    connect(FGrid, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString&, const QString& aHref) { GridAction(aRow, aHref); });

    // The sent panel.
    FSentPanel = new QFrame(this);
    FSentPanel->setObjectName(QStringLiteral("gplSendContrac"));
    FSentPanel->setAutoFillBackground(true);
    static_cast<QFrame*>(FSentPanel)->setFrameShape(QFrame::StyledPanel);
    auto* sent = new QVBoxLayout(FSentPanel);
    auto* head = new QHBoxLayout;
    head->addWidget(ContractTitle(QStringLiteral("Contratos Digitais"), FSentPanel), 1);
    auto* close = new QPushButton(QStringLiteral("✕"), FSentPanel);
    close->setObjectName(QStringLiteral("btnCancelSendContrac"));
    close->setFlat(true);
    head->addWidget(close);
    sent->addLayout(head);
    auto* done = ContractTitle(QStringLiteral("Contrato enviado!"), FSentPanel);
    done->setAlignment(Qt::AlignCenter);
    sent->addWidget(done);
    auto* mark = new QLabel(QStringLiteral("✔"), FSentPanel);
    QFont mf = mark->font();
    mf.setPixelSize(40);
    mark->setFont(mf);
    mark->setStyleSheet(QStringLiteral("color: #2e9d4f"));
    mark->setAlignment(Qt::AlignCenter);
    sent->addWidget(mark);
    auto* how = new QLabel(QStringLiteral("<p align=\"center\">O contrato foi enviado diretamente para a <b>app</b>.<br><br>"
                                          "Basta, na app de cliente, aceder ao menu <b>Mais &gt; Contratos Digitais  </b> <br>"
                                          "e seguir as instruções para aceitação.</p>"),
                           FSentPanel);
    how->setWordWrap(true);
    sent->addWidget(how);
    auto* concluded = new QPushButton(QStringLiteral("Concluído"), FSentPanel);
    concluded->setObjectName(QStringLiteral("btnConcluded"));
    sent->addWidget(concluded, 0, Qt::AlignHCenter);
    FAlt = new QLabel(FSentPanel);
    FAlt->setObjectName(QStringLiteral("lblAlt"));
    // Rich text makes the link in the alternative text clickable, and it is reported through
    // linkActivated below.
    FAlt->setTextFormat(Qt::RichText);
    FAlt->setWordWrap(true);
    sent->addWidget(FAlt);
    FSentPanel->hide();
    connect(close, &QPushButton::clicked, this, &TFrameContracSearchV2::HideSentPanel);
    connect(concluded, &QPushButton::clicked, this, &TFrameContracSearchV2::HideSentPanel);
    // Only an href containing "send" starts the email; other links do nothing.
    connect(FAlt, &QLabel::linkActivated, this, [this](const QString& aHref) {
        if (aHref.contains(QLatin1String("send"))) SendByEmail();
    });

    // The preview layer (the preview itself is made on first use).
    FPreviewLayer = new QWidget(this);
    FPreviewLayer->setObjectName(QStringLiteral("gplPrintPreviewContract"));
    new QVBoxLayout(FPreviewLayer);
    FPreviewLayer->layout()->setContentsMargins(0, 0, 0, 0);
    FPreviewLayer->hide();

    // A cancelled dialog gives an empty string, which PrintPersonalizedDoc takes as a reason to
    // stop.
    FFolderPicker = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione uma pasta"),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };
}

TFrameContracSearchV2::~TFrameContracSearchV2() = default;

void TFrameContracSearchV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    PlaceLayers();
}

// Places the two floating layers, which no layout manages. The panel is 520 wide and as tall as
// its content, but leaves 10 pixels above and below. In a frame of 1000 by 600 with a size hint of
// 400 it lands at x 240, y 100; at a frame height of 300 it shrinks to 280 and starts at y 10.
void TFrameContracSearchV2::PlaceLayers() {
    const int w = 520;
    const int h = qMin(height() - 20, FSentPanel->sizeHint().height());
    FSentPanel->setGeometry((width() - w) / 2, qMax(10, (height() - h) / 2), w, h);
    FPreviewLayer->setGeometry(rect());
}

// ---------------------------------------------------------------- member

void TFrameContracSearchV2::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

// Takes the member from the member view model and works out the club permission before loading. A
// member without a club counts as permitted. When FPermissionSet is true the permission is left as
// it is, and without a member it keeps its last value.
void TFrameContracSearchV2::ShowMember() {
    TMember* m = FMemberViewModel ? FMemberViewModel->Member() : nullptr;
    if (!FPermissionSet && m)
        FPermissionOnClub = !m->ClubId() || TSysVarPermissions::HasClubsUIPermission(qint32(m->ClubId()->Id()));
    RefreshFrame(m);
}

// Entry point for each load, also used to reload after a send or a delete. A null member or one
// with id 0 has nothing to load, so the loaded marks are cleared and the grid is disabled without
// a call to Load.
void TFrameContracSearchV2::RefreshFrame(TMember* aMember) {
    FMember = aMember;
    FViewModel->SetMember(aMember);
    if (!aMember || aMember->Id() == 0) {
        FIsLoaded = false;
        FLoadedMemberId = 0;
        FGrid->setEnabled(false);
        return;
    }
    Busy(true);
    FDocs->setVisible(false);
    FViewModel->Load(qint32(aMember->Id()), TSysVarSettingsVantor::GetInstance().ClubId(),
                     [this, id = aMember->Id()](bool aOk, const QString& aError) {
                         BuildDocList();
                         // Set apart from Busy: a grid disabled by itself stays disabled when the
                         // background is enabled again, so an empty grid remains inactive.
                         FGrid->setEnabled(FGrid->HasDataRows());
                         if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
                         FDocs->setVisible(true);
                         Busy(false);
                         // A failed load leaves the frame marked as not loaded, with member id 0,
                         // although the lists were still rebuilt from what the view model holds.
                         FIsLoaded = aOk;
                         FLoadedMemberId = aOk ? id : 0;
                         if (!aOk) ShowBaseInfoMessage(aError);
                     });
}

// The enabled state is a plain switch and not a counter, so calls must not be nested: the first
// Busy(false) would enable the background while other work is still running. Each path therefore
// ends its own wait before it starts another.
void TFrameContracSearchV2::Busy(bool aOn) {
    FBackground->setEnabled(!aOn);
    aOn ? StartCursor() : StopCursor();
}

// Rebuilds the rows from AllDocList. The item data and both buttons keep the position i in that
// list, so this has to run again whenever the list is reloaded, or a button would act on another
// document.
void TFrameContracSearchV2::BuildDocList() {
    FDocs->clear();
    const auto& docs = FViewModel->AllDocList();
    for (int i = 0; i < docs.size(); ++i) {
        auto* item = new QListWidgetItem(FDocs);
        item->setData(Qt::UserRole, i);
        auto* row = new QWidget(FDocs);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(8, 2, 4, 2);
        auto* name = new QLabel(docs.at(i).Description(), row);
        name->setObjectName(QStringLiteral("lblDoc"));
        name->setWordWrap(true);
        h->addWidget(name, 1);
        auto* print = new QPushButton(QStringLiteral("Imprimir"), row);
        print->setObjectName(QStringLiteral("rcprintstyle"));
        auto* send = new QPushButton(QStringLiteral("Enviar"), row);
        send->setObjectName(QStringLiteral("rcsendstyle"));
        h->addWidget(print);
        h->addWidget(send);
        connect(print, &QPushButton::clicked, this, [this, i] { PrintDoc(i); });
        connect(send, &QPushButton::clicked, this, [this, i] { SendDoc(i); });
        for (QPushButton* b : {print, send}) b->setFixedWidth(84);
        // A list item does not take its size from the widget set on it, so the height is given
        // here.
        item->setSizeHint(QSize(0, 48));
        FDocs->setItemWidget(item, row);
    }
    // New items start out visible, so the text still in the search box is applied again.
    FilterDocs(FSearch->text());
}

// Hides rows instead of removing them, which keeps the stored positions valid. The match ignores
// case and outer spaces, so "ADES " finds "Contrato de Adesão"; blank text shows the whole list.
void TFrameContracSearchV2::FilterDocs(const QString& aText) {
    const auto& docs = FViewModel->AllDocList();
    for (int i = 0; i < FDocs->count(); ++i) {
        const int at = FDocs->item(i)->data(Qt::UserRole).toInt();
        FDocs->item(i)->setHidden(!aText.trimmed().isEmpty() &&
                                  !docs.at(at).Description().contains(aText.trimmed(), Qt::CaseInsensitive));
    }
}

// A blank message falls back to SaveError, so the user does not get an empty popup.
void TFrameContracSearchV2::ShowFailure(const QString& aMessage) {
    ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? TViewModelContracSearchV2::SaveError : aMessage);
}

// Runs aThen only if the member held by FMemberViewModel is found in the current company. The
// answer arrives later, so aThen is copied into the callback and must not hold references to
// locals of its caller.
void TFrameContracSearchV2::IfMemberFromCompany(std::function<void()> aThen) {
    if (!FMemberViewModel) return ShowBaseInfoMessage(OtherCompany);
    Busy(true);
    FMemberViewModel->IsMemberFromCompany(TSysVarSettingsVantor::GetInstance().CompanyId(), [this, aThen](bool aFound) {
        // Ended before aThen, which may start a wait of its own; the other order would enable the
        // background in the middle of that work.
        Busy(false);
        if (aFound) aThen();
        else ShowBaseInfoMessage(OtherCompany);
    });
}

// Common end of a write, used by the delete in GridAction. A failure stops here, so neither the
// listener nor the lists are refreshed; on success a message is shown only if there is one.
void TFrameContracSearchV2::AfterWrite(bool aSuccess, const QString& aMessage) {
    Busy(false);
    if (!aSuccess) return ShowFailure(aMessage);
    if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
    if (FRefreshNotify) FRefreshNotify();
    RefreshFrame(FMember);
}

// ---------------------------------------------------------------- sending

void TFrameContracSearchV2::SetAlternative() {
    // Without a member the address is empty. The label is enabled only for an address that
    // IsValidEmail accepts, and a disabled label takes no clicks, so its link cannot start
    // SendByEmail.
    const QString email = FMember ? FMember->Email().ValueOrDefault().trimmed() : QString();
    FAlt->setText(TViewModelContracSearchV2::AlternativeText(email));
    FAlt->setEnabled(TSysMisc::IsValidEmail(email));
}

// Saves a new contract for the chosen document and then shows the sent panel. It checks
// permission, member and index before anything else, so a refused call changes nothing.
void TFrameContracSearchV2::SendDoc(int aListRow) {
    if (!FPermissionOnClub) return ShowBaseInfoMessage(NoClubPermission);
    const auto& docs = FViewModel->AllDocList();
    if (!FMember || aListRow < 0 || aListRow >= docs.size()) return;
    // Copied and not referenced, because the send may wait for the company check and the list can
    // be reloaded by then.
    const TEnumForBinding doc = docs.at(aListRow);
    auto send = [this, doc] {
        // Reset first, so a failed save leaves 0 here and not the id of the contract handled
        // before.
        FContracToSendId = 0;
        Busy(true);
        // In a list entry Id tells the kind of document and IdString carries the number that
        // PrintDoc uses as attachment id; text that is not a number becomes 0.
        FViewModel->SaveContrac(qint32(FMember->Id()), TSysVarSettingsVantor::GetInstance().ClubId(), doc.IdString().toInt(),
                                doc.Id(), qint32(TSysConnection::GetInstance().UserXId()),
                                [this](bool aOk, const QString& aMessage, qint32 aId) {
                                    Busy(false);
                                    if (!aOk) return ShowFailure(aMessage);
                                    // The id and the alternative text must be in place before the
                                    // panel appears, since its link sends whatever
                                    // FContracToSendId holds.
                                    FContracToSendId = aId;
                                    SetAlternative();
                                    ShowSentPanel();
                                    if (FRefreshNotify) FRefreshNotify();
                                    RefreshFrame(FMember);
                                });
    };
    // Only the direct debit authorisation depends on the company, so other documents skip the
    // extra query.
    if (doc.Id() == int(TSystemDocType::sdtDDAuth)) IfMemberFromCompany(send);
    else send();
}

// Call SetAlternative first: PlaceLayers takes the panel's height from its size hint, which
// depends on the text in FAlt.
void TFrameContracSearchV2::ShowSentPanel() {
    PlaceLayers();
    FSentPanel->show();
    FSentPanel->raise();
}

void TFrameContracSearchV2::HideSentPanel() {
    FSentPanel->hide();
    FSentPanel->lower();
}

// Works on the contract that SendDoc or GridAction stored last. The panel is hidden first so that
// it does not cover the result.
void TFrameContracSearchV2::SendByEmail() {
    HideSentPanel();
    Busy(true);
    FViewModel->SendDigitalContract2(FContracToSendId, [this](bool, const QString& aMessage) {
        Busy(false);
        // The server's word either way; a success without one is still a success.
        if (!aMessage.trimmed().isEmpty()) ShowBaseInfoMessage(aMessage);
    });
}

// ---------------------------------------------------------------- printing

void TFrameContracSearchV2::ReportPreviewContract(std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
    // Made once and reused, so the close handler is installed a single time and later calls only
    // change the file and the title.
    if (!FPreview) {
        FPreview = new TFrameReportPreview(FPreviewLayer);
        FPreview->setObjectName(QStringLiteral("frmReportPreviewContract"));
        FPreviewLayer->layout()->addWidget(FPreview);
        FPreview->SetOnClose([this] {
            FPreviewLayer->hide();
            FPreviewLayer->lower();
        });
    }
    FPreview->RefreshFrame(std::move(aFile), aTitle);
    PlaceLayers();
    FPreviewLayer->show();
    FPreviewLayer->raise();
}

// Does nothing until a first preview has been made; the same holds for UnHideBrowser.
void TFrameContracSearchV2::HideBrowser() {
    if (FPreview) FPreview->HideBrowser();
}

void TFrameContracSearchV2::UnHideBrowser() {
    if (FPreview) FPreview->UnHideBrowser();
}

// Prints a document from the left list for the member, without creating a contract. The kind of
// document chooses the route, and each result ends in the preview layer, a saved file or a
// message.
void TFrameContracSearchV2::PrintDoc(int aListRow) {
    if (!FPermissionOnClub) return ShowBaseInfoMessage(NoClubPermission);
    const auto& docs = FViewModel->AllDocList();
    if (aListRow < 0 || aListRow >= docs.size()) return;
    const TEnumForBinding doc = docs.at(aListRow);
    if (!FMemberViewModel) return ShowBaseInfoMessage(TViewModelMemberCRUD::PrintError);
    // Builds a callback with the title bound to it, because the member view model passes on only
    // the file while ReportPreviewContract needs both.
    auto preview = [this](const QString& aTitle) {
        return [this, aTitle](std::shared_ptr<TPrintedFile> aFile) { ReportPreviewContract(std::move(aFile), aTitle); };
    };
    auto done = [this](bool aOk, const QString& aMessage) {
        Busy(false);
        if (!aOk) ShowBaseInfoMessage(aMessage);
    };
    // The two system documents have their own print calls. Any other id is taken as a personalised
    // document, found by the attachment id in IdString.
    switch (doc.Id()) {
    case int(TSystemDocType::sdtAdhesionContract):
        Busy(true);
        FMemberViewModel->PrintAdhesionContract(preview(TViewModelContracSearchV2::DocAdhesion), false, done);
        break;
    case int(TSystemDocType::sdtDDAuth):
        IfMemberFromCompany([this, preview, done] {
            // Needed again here, as IfMemberFromCompany has already ended its own wait; done ends
            // this one.
            Busy(true);
            FMemberViewModel->PrintDDAutorization(preview(TViewModelContracSearchV2::DocDirectDebit), false, done);
        });
        break;
    default: PrintPersonalizedDoc(doc.IdString().toInt()); break;
    }
}

// Requires FMemberViewModel, which PrintDoc has checked. The template is fetched first, and its
// file name then decides between the preview and a folder.
void TFrameContracSearchV2::PrintPersonalizedDoc(qint32 aAttachId) {
    Busy(true);
    FMemberViewModel->GetAttach(aAttachId, [this](bool aOk, const QString&) {
        // Ended before the folder dialog can open, so a cancelled dialog leaves neither a wait
        // cursor nor a disabled screen behind.
        Busy(false);
        const TAttach* tpl = FMemberViewModel->PersonalizedDoc();
        // A success without a template counts as a failure too, and the fixed FileError text
        // replaces the message from the fetch.
        if (!aOk || !tpl) return ShowBaseInfoMessage(TViewModelContracSearchV2::FileError);
        if (TViewModelContracSearchV2::IsPdfName(tpl->FileName())) {
            FMemberViewModel->PrintClubRG(
                [this](std::shared_ptr<TPrintedFile> aFile) {
                    ReportPreviewContract(std::move(aFile), TViewModelContracSearchV2::DocPersonalized);
                },
                QString(), false, [this](bool aDone, const QString& aMessage) {
                    if (!aDone) ShowBaseInfoMessage(aMessage);
                });
            return;
        }
        const QString folder = FFolderPicker ? FFolderPicker() : QString();
        if (folder.isEmpty()) return;
        TFrameContracSearch::SaveTemplateInto(this, FMemberViewModel, folder, false);
    });
}

// Carries out a link of the grid, chosen by the word its href contains. A row without a contract
// is ignored, and the club permission is needed for every action.
void TFrameContracSearchV2::GridAction(int aRow, const QString& aHref) {
    TContrac* k = FViewModel->ContractAt(aRow);
    if (!k) return;
    if (!FPermissionOnClub) return ShowBaseInfoMessage(NoClubPermission);
    // The callbacks get the id and not the contract pointer, since a reload may replace the rows
    // before they run.
    const qint32 id = qint32(k->Id());
    // Unlike in PrintDoc, the title comes from the view model together with the file.
    auto preview = [this](std::shared_ptr<TPrintedFile> aFile, const QString& aTitle) {
        ReportPreviewContract(std::move(aFile), aTitle);
    };
    auto done = [this](bool aOk, const QString& aMessage) {
        Busy(false);
        if (!aOk) ShowBaseInfoMessage(aMessage);
    };
    if (aHref.contains(QLatin1String("printDD"))) {
        IfMemberFromCompany([this, id, preview, done] {
            Busy(true);
            FViewModel->PrintContractDD(id, preview, done);
        });
    } else if (aHref.contains(QLatin1String("printAC"))) {
        Busy(true);
        FViewModel->PrintContractAC(id, preview, done);
    } else if (aHref.contains(QLatin1String("printPD"))) {
        Busy(true);
        FViewModel->SignClubRG(id, preview, done);
    } else if (aHref.contains(QLatin1String("delete"))) {
        ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Apagar contrato?"), QStringLiteral("Quer mesmo apagar o contrato?"),
                     QStringLiteral("Sim, apagar contrato"), QStringLiteral("Não, voltar ao formulário"),
                     [this, id] {
                         // The wait starts only after the user has confirmed; AfterWrite ends it
                         // and reloads the lists.
                         Busy(true);
                         FViewModel->Delete(id, [this](bool aOk, const QString& aMessage) { AfterWrite(aOk, aMessage); });
                     },
                     {}, 160);
    } else if (aHref.contains(QLatin1String("send"))) {
        // A contract that carries no company registration number cannot be sent again, and the
        // user gets the OldVersion message instead.
        if (k->CompanyRegistrationNumber().ValueOrDefault().isEmpty()) return ShowBaseInfoMessage(OldVersion);
        FContracToSendId = id;
        SetAlternative();
        if (aHref.contains(QLatin1String("sendDD"))) IfMemberFromCompany([this] { ShowSentPanel(); });
        else ShowSentPanel();
    }
}
