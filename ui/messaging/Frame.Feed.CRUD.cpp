#include "Frame.Feed.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "NutritionTips.Widgets.h"
#include "Sys.BindSource.h"
#include "ViewModel.Feed.CRUD.h"
#include "Ui.NumberBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup FeedSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TFeed");
    s.SearchType = TSearchType::Feed;
    s.TabsName = QStringLiteral("tcFeed");
    s.NewTitle = QStringLiteral("Nova novidade");
    return s;
}

}  // namespace

TFrameFeedCRUD::TFrameFeedCRUD(QWidget* aOwner, const TDBObject* aFeed, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, FeedSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMFeedCRUD(new TViewModelFeedCRUD(this)) {
    setObjectName(QStringLiteral("TFrameFeedCRUD"));
    FVMFeedCRUD->SetObserver(this);
    SetEditorTasks(FVMFeedCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(24);
    edFeedOrder = new TIntegerBox(page);
    edFeedOrder->setObjectName(QStringLiteral("edFeedOrder"));
    edFeedOrder->setRange(0, TViewModelFeedCRUD::MaxFeedOrder);
    edFeedOrder->setMinimumHeight(34);
    edFeedOrder->setMaximumWidth(160);
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), TViewModelFeedCRUD::TitleLength, page);
    mmDescription = new QTextEdit(page);
    mmDescription->setObjectName(QStringLiteral("mmDescription"));
    mmDescription->setAcceptRichText(false);
    NutritionTips::LimitMemo(mmDescription, TViewModelFeedCRUD::DescriptionLength);
    edLink = RecordPicker::Edit(QStringLiteral("edLink"), TViewModelFeedCRUD::LinkLength, page);
    edLink->setPlaceholderText(QStringLiteral("https://"));
    frmPhoto = new TFramePhoto(page, this, TPhotoKind::Generic, TPhotoShape::Rectangle, false);
    frmPhoto->setObjectName(QStringLiteral("frmPhoto"));
    frmPhoto->SetUseLargeSize(true);
    frmPhoto->setFixedSize(320, 190);
    int r = 0;
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Posição"), page), r++, 0);
    grid->addWidget(edFeedOrder, r++, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Título"), page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(frmPhoto, 0, 1, 4, 1, Qt::AlignTop);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Descrição"), page), r++, 0, 1, 2);
    grid->addWidget(mmDescription, r++, 0, 1, 2);
    grid->setRowStretch(r - 1, 1);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Link"), page), r++, 0, 1, 2);
    grid->addWidget(edLink, r++, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    TBindSource* bind = FVMFeedCRUD->pbsFeedDecor();
    bind->Bind(edFeedOrder, "FeedOrder");
    bind->Bind(edTitle, "Title");
    bind->Bind(mmDescription, "Description");
    bind->Bind(edLink, "Link");
    Start(aFeed);
}

TFrameFeedCRUD::~TFrameFeedCRUD() = default;

TDBObject* TFrameFeedCRUD::Record() const { return FVMFeedCRUD->Feed(); }

QWidget* TFrameFeedCRUD::FirstEdit() const { return edTitle; }

void TFrameFeedCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    const TFeed* f = FVMFeedCRUD->Feed();
    frmPhoto->RefreshFrame(true, f ? f->PhotoIdTN() : nullptr, TIsNewMemberStatus{});
}

void TFrameFeedCRUD::UpdatePhoto(const QByteArray& aStream) { FVMFeedCRUD->PhotoUpdate(aStream); }

bool TFrameFeedCRUD::ValidateFrame(QString& aErrorInfo) { return FVMFeedCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameFeedCRUD::NewRecord() { FVMFeedCRUD->NewFeed(); }

void TFrameFeedCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameFeedCRUD> self(this);
    FVMFeedCRUD->GetFeed(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameFeedCRUD::SaveRecord() {
    QPointer<TFrameFeedCRUD> self(this);
    FVMFeedCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}
