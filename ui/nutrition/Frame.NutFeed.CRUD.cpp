/*
 * Builds the form for a tip or a recipe and binds its four inputs to the decor held by the view
 * model. The item's type is fixed at construction, and an id of 0 starts a new record while any
 * other id is loaded. Loading and saving are asynchronous: their callbacks pass the outcome to the
 * base editor, and NutFeedChanged makes ShowNutFeed rebind the inputs to the current decor.
 */
#include "Frame.NutFeed.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.Photo.h"
#include "Ui.GlyphButton.h"
#include "Frame.MenuOptions.h"
#include "Frame.NutModel.Editor.h"
#include "Frame.RecordPicker.h"
#include "NutFeedDecor.h"
#include "NutritionTips.Widgets.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutFeed.CRUD.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Falls back to a tip: null, an object of another class and a TNutFeed with any type id other than
// nftRecipe all give nftTip.
TNutFeedType NutFeedTypeOf(const TDBObject* aGiven) {
    const auto* feed = dynamic_cast<const TNutFeed*>(aGiven);
    return feed && feed->NutFeedTypeId() == int(TNutFeedType::nftRecipe) ? TNutFeedType::nftRecipe : TNutFeedType::nftTip;
}

TRecordEditorSetup NutFeedSetup(TNutFeedType aType) {
    TRecordEditorSetup s;
    // The open lists know the item's type by this table name.
    s.ClassName = TViewModelNutFeedCRUD::TableNameOf(aType);
    s.SearchType = TSearchType::Nutrition;
    s.TabsName = QStringLiteral("tcNutFeed");
    s.NewTitle = aType == TNutFeedType::nftTip ? QStringLiteral("Nova dica") : QStringLiteral("Nova receita");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

}  // namespace

// NutFeedTypeOf is called for the base as well as for FType, because the base class is built
// before FType has a value.
TFrameNutFeedCRUD::TFrameNutFeedCRUD(QWidget* aOwner, const TDBObject* aNutFeed, iDestroyFrame* aDestroyFrame,
                                     std::function<void(const QString&)> aFrameSetTitle)
    : TFrameRecordEditor(aOwner, NutFeedSetup(NutFeedTypeOf(aNutFeed)), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMNutFeedCRUD(new TViewModelNutFeedCRUD(this)),
      FType(NutFeedTypeOf(aNutFeed)) {
    setObjectName(QStringLiteral("TFrameNutFeedCRUD"));
    FVMNutFeedCRUD->SetObserver(this);
    SetEditorTasks(FVMNutFeedCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(4);
    edTitle = RecordPicker::Edit(QStringLiteral("edTitle"), 50, page);
    dtePubDate = new TDateEdit(page);
    dtePubDate->setObjectName(QStringLiteral("dtePubDate"));
    dtePubDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtePubDate->setCalendarPopup(true);
    dtePubDate->setMinimumHeight(34);
    dtePubDate->setMaximumWidth(200);
    mmDescription = new QTextEdit(page);
    mmDescription->setObjectName(QStringLiteral("mmDescription"));
    // Pasted formatting is dropped, so the description stays plain text.
    mmDescription->setAcceptRichText(false);
    mmDescription->setLineWrapMode(QTextEdit::WidgetWidth);
    // QTextEdit has no maximum length of its own, so the limit has to come from this helper.
    NutritionTips::LimitMemo(mmDescription, 2048);
    edLink = RecordPicker::Edit(QStringLiteral("edLink"), 150, page);
    edLink->setPlaceholderText(QStringLiteral("https://"));
    int r = 0;
    grid->addWidget(TFrameNutModelEditor::FieldCaption(QStringLiteral("Título"), true, page), r++, 0);
    grid->addWidget(edTitle, r++, 0);
    grid->addWidget(TFrameNutModelEditor::FieldCaption(QStringLiteral("Data da publicação"), true, page), r++, 0);
    grid->addWidget(dtePubDate, r++, 0);
    grid->addWidget(TFrameNutModelEditor::FieldCaption(QStringLiteral("Descrição"), true, page), r++, 0);
    grid->addWidget(mmDescription, r++, 0);
    // The counter is already past the memo here. The memo went into row 5, r is now 6, and r - 1
    // gives the memo the spare height.
    grid->setRowStretch(r - 1, 1);
    grid->addWidget(TFrameNutModelEditor::FieldCaption(QStringLiteral("Vídeo"), false, page), r++, 0);
    grid->addWidget(edLink, r++, 0);
    // The cast is unchecked, so the page made by AddTab must have a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addLayout(grid, 1);

    TBindSource* bind = FVMNutFeedCRUD->pbsNutFeedDecor();
    bind->Bind(edTitle, "Title");
    bind->Bind(dtePubDate, "PubDate");
    bind->Bind(mmDescription, "Description");
    bind->Bind(edLink, "Link");
    connect(FVMNutFeedCRUD, &TViewModelNutFeedCRUD::NutFeedChanged, this, &TFrameNutFeedCRUD::ShowNutFeed);

    if (aFrameSetTitle && dynamic_cast<const TNutFeed*>(aNutFeed)) aFrameSetTitle(TViewModelNutFeedCRUD::TypeName(FType));
    // The editor's class name is the list's table, not the record's class:
    // the record given is started here.
    Start(nullptr);
    // Without a TNutFeed there is nothing to open, and the frame stays as Start left it.
    if (!dynamic_cast<const TNutFeed*>(aNutFeed)) return;
    const qint64 id = DBObjectId(aNutFeed);
    // Id 0 marks an unsaved item: the view model creates the record first, and only then is the
    // state set to New.
    if (id == 0) {
        NewRecord();
        NewOption();
        Update(TStateObj::New);
        return;
    }
    // The form and its save button are disabled before the request goes out, so nothing can be
    // typed or saved until the load has ended.
    rcBackground->setEnabled(false);
    frmMenuOptions->btnSave->setEnabled(false);
    LoadRecord(id);
}

TFrameNutFeedCRUD::~TFrameNutFeedCRUD() = default;

TDBObject* TFrameNutFeedCRUD::Record() const { return FVMNutFeedCRUD->NutFeed(); }

QWidget* TFrameNutFeedCRUD::FirstEdit() const { return edTitle; }

void TFrameNutFeedCRUD::ShowNutFeed() {
    TBindSource* bind = FVMNutFeedCRUD->pbsNutFeedDecor();
    // The source is inactive while its data object is swapped, and becomes active again on the new
    // decor.
    bind->SetActive(false);
    bind->SetDataObject(FVMNutFeedCRUD->NutFeedDecor());
    bind->SetActive(true);
}

void TFrameNutFeedCRUD::NewRecord() { FVMNutFeedCRUD->NewNutFeed(FType); }

void TFrameNutFeedCRUD::LoadRecord(qint64 aId) {
    // The reply can arrive after the editor was closed; the QPointer is then null and the reply is
    // dropped.
    QPointer<TFrameNutFeedCRUD> self(this);
    FVMNutFeedCRUD->GetNutFeed(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameNutFeedCRUD::SaveRecord() {
    QPointer<TFrameNutFeedCRUD> self(this);
    // The first callback carries the answer, whether success or refusal, and the second carries
    // the text of a failed call.
    FVMNutFeedCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (self) self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

bool TFrameNutFeedCRUD::ValidateFrame(QString& aErrorInfo) {
    // Titles, dates and texts go as typed; the server decides.
    const TNutFeedDecor* d = FVMNutFeedCRUD->NutFeedDecor();
    // The check reads the bound decor, not the line edit, and passes when there is no decor.
    if (d && !TViewModelNutFeedCRUD::IsVideoLinkValid(d->Link())) {
        aErrorInfo = TViewModelNutFeedCRUD::BadVideoLink;
        return false;
    }
    return true;
}

void TFrameNutFeedCRUD::ShowSaveRefusal(const QString& aMessage) {
    // A message made only of spaces counts as empty and is replaced by SaveError; any other is
    // shown untrimmed.
    ShowBaseErrorMessage(aMessage.trimmed().isEmpty() ? SaveError : aMessage);
}
