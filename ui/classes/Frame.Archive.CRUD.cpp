/*
 * Builds the editor for one video and joins its widgets to TViewModelArchiveCRUD. The two
 * descriptions, the address and the date travel through a TBindSource, whereas the category is
 * picked in a popup list and carried over by hand. Loading and saving go to the view model, whose
 * callbacks hand the outcome back to the TFrameRecordEditor base. ArchiveChanged leads to
 * ShowArchive, which points the bindings at the current record. A help panel can cover the editor
 * and blocks the page while it is open.
 */
#include "Frame.Archive.CRUD.h"

#include "Frame.DateBox.h"

#include "ArchiveDecor.h"
#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "StudiosVideos.Notices.h"
#include "Sys.BindSource.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.Archive.CRUD.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Fixed settings handed to the base class constructor; a free function, because they are needed
// before any member of this frame exists.
TRecordEditorSetup ArchiveSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TArchive");
    s.SearchType = TSearchType::Other;
    s.TabsName = QStringLiteral("tcArchive");
    s.NewTitle = QStringLiteral("Novo vídeo");
    return s;
}

}  // namespace

TFrameArchiveCRUD::TFrameArchiveCRUD(QWidget* aOwner, const TDBObject* aClass, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ArchiveSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMArchiveCRUD(new TViewModelArchiveCRUD(this)),
      FArchGrpSearch(std::make_unique<TArchGrpSearch>([this](TDBObject* aObject) { ArchGrpPicked(aObject); })) {
    setObjectName(QStringLiteral("TFrameArchiveCRUD"));
    FVMArchiveCRUD->SetObserver(this);
    SetEditorTasks(FVMArchiveCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    // ShowHelp disables this page while the help is open.
    FContent = page;
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), 30, page);
    edTitle->setPlaceholderText(QStringLiteral("Dica: Professor(a) que aparece no vídeo (Ex.: Ana Silva)"));
    edTitle2 = RecordPicker::Edit(QStringLiteral("edTitle2"), 30, page);
    edTitle2->setPlaceholderText(QStringLiteral("Dica: Duração da aula (Ex.: 30 min)"));
    edLink = RecordPicker::Edit(QStringLiteral("edLink"), 150, page);
    edLink->setPlaceholderText(QStringLiteral("Exemplo: https://www.exemplo.pt/video/aula-de-pilates"));
    edLink->setMaximumWidth(640);
    // The list that drops down. It reports picks to FArchGrpSearch, which forwards them to
    // ArchGrpPicked, so that object must exist before this line.
    FfrmSmallSearchArchGrpCRUDOS =
        new TFrameSmallSearchForPopup(page, FArchGrpSearch.get(), QStringLiteral("Title"), false, QString(), false, false, QString(), 0, true);
    FfrmSmallSearchArchGrpCRUDOS->setObjectName(QStringLiteral("FfrmSmallSearchArchGrpCRUDOS"));
    FfrmSmallSearchArchGrpCRUDOS->SetClassName(QStringLiteral("TArchGrp"));
    FfrmSmallSearchArchGrpCRUD = new TFrameSearchWithButtonAndPopup(page, true, true, 100, true, false, false);
    FfrmSmallSearchArchGrpCRUD->setObjectName(QStringLiteral("FfrmSmallSearchArchGrpCRUD"));
    // The picker gets its list before Init runs.
    FfrmSmallSearchArchGrpCRUD->ffrmObjectSearch = FfrmSmallSearchArchGrpCRUDOS;
    FfrmSmallSearchArchGrpCRUD->Init();
    FfrmSmallSearchArchGrpCRUD->setMinimumHeight(36);
    FfrmSmallSearchArchGrpCRUD->setMaximumWidth(420);
    cmbPubDate = new TDateEdit(page);
    cmbPubDate->setObjectName(QStringLiteral("cmbPubDate"));
    cmbPubDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    cmbPubDate->setCalendarPopup(true);
    cmbPubDate->setMinimumHeight(34);
    cmbPubDate->setMaximumWidth(200);
    rcDataVideoInfo = new QToolButton(page);
    rcDataVideoInfo->setObjectName(QStringLiteral("rcDataVideoInfo"));
    rcDataVideoInfo->setText(QStringLiteral("?"));
    rcDataVideoInfo->setToolTip(QStringLiteral("Ajuda"));
    rcDataVideoInfo->setCursor(Qt::PointingHandCursor);
    rcDataVideoInfo->setFixedSize(26, 26);
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(cmbPubDate);
    dateRow->addWidget(rcDataVideoInfo);
    dateRow->addStretch(1);

    // Captions and fields take turns in one column: five pairs fill rows 0 to 9, which leaves r at
    // 10 for the stretch row that pushes them to the top.
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Descrição 1"), page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Descrição 2"), page), r++, 0);
    grid->addWidget(edTitle2, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Endereço do vídeo"), page), r++, 0);
    grid->addWidget(edLink, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Categoria"), page), r++, 0);
    grid->addWidget(FfrmSmallSearchArchGrpCRUD, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Data do vídeo"), page), r++, 0);
    grid->addLayout(dateRow, r++, 0);
    grid->setRowStretch(r, 1);
    // The cast is unchecked: it relies on AddTab giving the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    // The help layer over the editor.
    lytHelp = new QWidget(this);
    // The panel is a child of the frame and not of the page, so its close button still works while
    // the page is disabled. It sits in no layout; ShowHelp sets its geometry.
    lytHelp->setObjectName(QStringLiteral("lytHelp"));
    lytHelp->setAutoFillBackground(true);
    // The selector matches the object name set above, which keeps the border and background off
    // the labels and the button inside.
    lytHelp->setStyleSheet(QStringLiteral("#lytHelp { background: #FFFFFF; border: 1px solid #C8CCD0; border-radius: 6px; }"));
    auto* help = new QVBoxLayout(lytHelp);
    help->setContentsMargins(20, 14, 20, 14);
    auto* helpTitle = new QLabel(QStringLiteral("Ajuda"), lytHelp);
    QFont bold = helpTitle->font();
    bold.setBold(true);
    helpTitle->setFont(bold);
    help->addWidget(helpTitle);
    for (const char* line : {"A data do vídeo irá determinar a ordenação dos vídos na APP do cliente.",
                             "Primeiro irão aparecer as datas mais recentes."}) {
        auto* l = new QLabel(QString::fromUtf8(line), lytHelp);
        l->setWordWrap(true);
        help->addWidget(l);
    }
    btnCloseHelp = new QPushButton(QStringLiteral("Fechar"), lytHelp);
    btnCloseHelp->setObjectName(QStringLiteral("btnCloseHelp"));
    help->addWidget(btnCloseHelp, 0, Qt::AlignRight);
    lytHelp->hide();

    // Ties each edit to a field by name. The record itself is supplied later, by ShowArchive.
    TBindSource* bind = FVMArchiveCRUD->pbsArchiveDecor();
    bind->Bind(edTitle, "Title");
    bind->Bind(edTitle2, "Title2");
    bind->Bind(edLink, "Link");
    bind->Bind(cmbPubDate, "Pubdate");
    // The current category's id is read at the moment of the click, so the list opens with the
    // category the record has by then.
    connect(FfrmSmallSearchArchGrpCRUD->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FfrmSmallSearchArchGrpCRUD->StartSearch();
        FfrmSmallSearchArchGrpCRUDOS->RefreshFrame(TSmallSearchType::ByDescription, true, FVMArchiveCRUD->GetArchGrpIdCRUD(),
                                                   TLookupId::None);
    });
    connect(rcDataVideoInfo, &QAbstractButton::clicked, this, [this] { ShowHelp(true); });
    connect(btnCloseHelp, &QAbstractButton::clicked, this, [this] { ShowHelp(false); });
    connect(FVMArchiveCRUD, &TViewModelArchiveCRUD::ArchiveChanged, this, &TFrameArchiveCRUD::ShowArchive);
    connect(this, &TFrameRecordEditor::RecordSaved, this, [] { StudiosVideosNotices::RefreshArchiveLists(); });
    // Comes last, so that the widgets, bindings and connections are in place when the first record
    // arrives and ArchiveChanged can reach ShowArchive.
    Start(aClass);
}

TFrameArchiveCRUD::~TFrameArchiveCRUD() = default;

TDBObject* TFrameArchiveCRUD::Record() const { return FVMArchiveCRUD->Archive(); }

QWidget* TFrameArchiveCRUD::FirstEdit() const { return edTitle; }

// The bind source is switched off while its data object is exchanged and on again afterwards, so
// the edits follow the new record. The category has no binding, which is why its button text is
// set separately.
void TFrameArchiveCRUD::ShowArchive() {
    TBindSource* bind = FVMArchiveCRUD->pbsArchiveDecor();
    bind->SetActive(false);
    bind->SetDataObject(FVMArchiveCRUD->ArchiveDecor());
    bind->SetActive(true);
    FfrmSmallSearchArchGrpCRUD->btnObjctId->setText(FVMArchiveCRUD->ArchGrpDescCRUD());
}

// An object that is not a TArchGrp, or a null one, is ignored and leaves the popup open. Otherwise
// the view model is set first, because the button text is read back from it.
void TFrameArchiveCRUD::ArchGrpPicked(TDBObject* aObject) {
    const auto* group = dynamic_cast<const TArchGrp*>(aObject);
    if (!group) return;
    FVMArchiveCRUD->SetArchGrpIdCRUD(group);
    FfrmSmallSearchArchGrpCRUD->btnObjctId->setText(FVMArchiveCRUD->ArchGrpDescCRUD());
    // The category is not bound to the record, so its change is reported to the editor here.
    Update(TStateObj::Modified);
    FfrmSmallSearchArchGrpCRUD->EndSearch();
}

// Opens or closes the help and does the reverse to the page, so nothing can be edited underneath.
void TFrameArchiveCRUD::ShowHelp(bool aShow) {
    if (aShow) {
        const QSize size(440, 160);
        // Centres the fixed size in the frame: at 1000 by 700 the panel starts at x (1000 - 440) /
        // 2 = 280 and y (700 - 160) / 2 = 270.
        lytHelp->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        lytHelp->show();
        lytHelp->raise();
    } else {
        lytHelp->hide();
        lytHelp->lower();
    }
    FContent->setEnabled(!aShow);
}

void TFrameArchiveCRUD::resizeEvent(QResizeEvent* aEvent) {
    TFrameRecordEditor::resizeEvent(aEvent);
    // The panel is outside the layouts, so a resize would leave it off centre; showing it again
    // recomputes its place.
    if (lytHelp->isVisible()) ShowHelp(true);
}

void TFrameArchiveCRUD::NewRecord() { FVMArchiveCRUD->NewArchive(); }

void TFrameArchiveCRUD::LoadRecord(qint64 aId) {
    // The frame may be closed before the answer comes. The QPointer then turns null and the
    // callback does nothing instead of calling a deleted frame.
    QPointer<TFrameArchiveCRUD> self(this);
    FVMArchiveCRUD->GetArchiveID(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameArchiveCRUD::SaveRecord() {
    QPointer<TFrameArchiveCRUD> self(this);
    // The first callback reports the outcome of the save with its message, the second an error
    // text. Both check the QPointer, as the frame can be gone by the time either runs.
    FVMArchiveCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
