// The prospect editor's commercial side: the "Gestão Comercial" tab with the
// acquisition source and the salesman, the stage dialog, the hot-lead
// rating of the header's flames, and the follow-up card with its commands.

#include "Frame.Prospec.CRUDV2.h"

#include "Frame.DateBox.h"

#include "Crm.Widgets.h"
#include "DB.Client.SaleMan.h"
#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.HeaderProspecV2.h"
#include "Sys.BindSource.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Neutral grey of the follow-up circle. ShowFollowUp sets it first and replaces it only when the
// task brings a usable colour of its own.
const QColor kNoColour(0xC6, 0xC4, 0xC4);

}  // namespace

// Caption and asterisk are two labels, because only the asterisk takes the error colour. The
// closing stretch keeps them side by side at the left, however wide the column is. Both the
// commercial tab and the loss dialog use it.
QWidget* TFrameProspecCRUDV2::RequiredCaption(const QString& aText, QWidget* aParent) {
    auto* box = new QWidget(aParent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* caption = new QLabel(aText, box);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    caption->setObjectName(QStringLiteral("lblRequired"));
    auto* mark = new QLabel(QStringLiteral("*"), box);
    TAppStyle::SetTextColor(mark, TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC7, 0x00, 0x39)));
    row->addWidget(caption);
    row->addWidget(mark);
    row->addStretch(1);
    return box;
}


// Loads the status reasons of one kind as title and object pairs. The acquisition source and the
// loss reason share it and differ only in aKind. A null list gives a result without rows.
TCrmLookupRows TFrameProspecCRUDV2::StatusReasonRows(TMemberStatusReason aKind) {
    auto client = std::make_shared<TDBClientStatusR>();
    std::shared_ptr<TDBList<TStatusR>> list = client->GetAll(int(aKind), true);
    TCrmLookupRows rows;
    if (list)
        for (TStatusR* r : *list) rows.Rows.emplace_back(r->Title(), r);
    // The rows hold bare pointers to the objects of the list. Keep carries the client and the list
    // along with them. Without it both shared pointers would end with this function, while the
    // rows went on pointing at the objects.
    rows.Keep = std::make_shared<std::pair<std::shared_ptr<TDBClientStatusR>, std::shared_ptr<TDBList<TStatusR>>>>(client, list);
    return rows;
}

// Builds the tab's widgets and their bindings. The follow-up card stays without text here, as
// ShowFollowUp fills or hides it from the loaded tasks. FBindProspec and FVMProspecCRUD must exist
// before this runs, since the lookups and bindings use them at once.
void TFrameProspecCRUDV2::BuildCommercialTab() {
    auto* outer = new QHBoxLayout(tiCommercialManagement);
    outer->setContentsMargins(24, 12, 24, 12);
    gplCommercial = new QWidget(tiCommercialManagement);
    gplCommercial->setMaximumWidth(560);
    outer->addWidget(gplCommercial, 1);
    outer->addStretch(1);
    auto* rows = new QVBoxLayout(gplCommercial);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    TTaskRunner* tasks = &FVMProspecCRUD->Tasks();
    // Both lookups of this tab report a choice through this one function. It does not say which
    // lookup was used, as SearchObject finds the target from the type of the object.
    auto chosen = [this](TDBObject* aObject) {
        TSearchedObject found{aObject, nullptr};
        SearchObject(found);
    };

    rows->addWidget(CrmHeading(QStringLiteral("Dados comercias"), gplCommercial));
    rows->addWidget(RequiredCaption(QStringLiteral("Fonte de angariação"), gplCommercial));
    FfrmSmallSearchStatusRS = new TCrmLookup(tasks, QStringLiteral("lookup-source"),
                                             [] { return StatusReasonRows(TMemberStatusReason::msrLeadingSource); }, chosen,
                                             gplCommercial);
    rows->addWidget(FfrmSmallSearchStatusRS);
    rows->addWidget(CrmCaption(QStringLiteral("Comercial"), gplCommercial));
    ffrmSmallSearchSaleMan = new TCrmLookup(
        tasks, QStringLiteral("lookup-salesman"),
        [] {
            auto client = std::make_shared<TDBClientSaleMan>();
            std::shared_ptr<TDBList<TSaleManView>> list = client->GetAllView(false);
            TCrmLookupRows rows;
            if (list)
                for (TSaleManView* s : *list) rows.Rows.emplace_back(s->Name(), s);
            // Same arrangement as in StatusReasonRows: the client and the list must live as long
            // as the rows that point into them.
            rows.Keep = std::make_shared<std::pair<std::shared_ptr<TDBClientSaleMan>, std::shared_ptr<TDBList<TSaleManView>>>>(
                client, list);
            return rows;
        },
        chosen, gplCommercial);
    // The salesman's id is asked for in the callback and not at build time, when it would freeze
    // the value of whichever prospect was loaded then.
    ffrmSmallSearchSaleMan->BeforeOpen = [this] { ffrmSmallSearchSaleMan->SetDefaultId(FVMProspecCRUD->GetSaleManId()); };
    rows->addWidget(ffrmSmallSearchSaleMan);

    lblDateNextContact = CrmCaption(QStringLiteral("Próximo contacto"), gplCommercial);
    rows->addSpacing(6);
    rows->addWidget(lblDateNextContact);
    gplFollowUp = new QWidget(gplCommercial);
    auto* followRows = new QVBoxLayout(gplFollowUp);
    followRows->setContentsMargins(0, 0, 0, 0);
    rcFollowUp = new QFrame(gplFollowUp);
    // The cast holds because the object was created as a QFrame on the line above. If that type
    // changes, this line must change with it.
    static_cast<QFrame*>(rcFollowUp)->setFrameShape(QFrame::StyledPanel);
    auto* card = new QHBoxLayout(rcFollowUp);
    card->setContentsMargins(12, 8, 12, 8);
    crcFollowUp = new TCircleMark(kNoColour, 16, rcFollowUp);
    card->addWidget(crcFollowUp, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout();
    lblFollowUpTitle = new QLabel(rcFollowUp);
    // Title and detail come from stored data. A QLabel left on automatic format would render text
    // that looks like HTML instead of showing it as typed.
    lblFollowUpTitle->setTextFormat(Qt::PlainText);
    QFont titleFont = lblFollowUpTitle->font();
    titleFont.setBold(true);
    lblFollowUpTitle->setFont(titleFont);
    lblFollowUpDetail = new QLabel(rcFollowUp);
    lblFollowUpDetail->setTextFormat(Qt::PlainText);
    texts->addWidget(lblFollowUpTitle);
    texts->addWidget(lblFollowUpDetail);
    card->addLayout(texts, 1);
    lblRescheduleFollowUp = new TLinkLabel(QStringLiteral("Reagendar"), rcFollowUp);
    lblConcludFollowUp = new TLinkLabel(QStringLiteral("Concluir"), rcFollowUp);
    card->addWidget(lblRescheduleFollowUp, 0, Qt::AlignTop);
    card->addSpacing(8);
    card->addWidget(lblConcludFollowUp, 0, Qt::AlignTop);
    followRows->addWidget(rcFollowUp);
    btnNewFollowUp = new QPushButton(QStringLiteral("Adicionar contacto"), gplFollowUp);
    auto* addRow = new QHBoxLayout();
    addRow->addWidget(btnNewFollowUp);
    addRow->addStretch(1);
    followRows->addLayout(addRow);
    rows->addWidget(gplFollowUp);
    connect(lblRescheduleFollowUp, &TLinkLabel::clicked, this, &TFrameProspecCRUDV2::lblRescheduleFollowUpClick);
    connect(lblConcludFollowUp, &TLinkLabel::clicked, this, &TFrameProspecCRUDV2::lblConcludFollowUpClick);
    connect(btnNewFollowUp, &QPushButton::clicked, this, &TFrameProspecCRUDV2::btnNewFollowUpClick);

    rows->addSpacing(12);
    lblDateLastChange = new QLabel(gplCommercial);
    // A widget hidden explicitly stays hidden when its parent is shown. The label is still bound
    // below, so it goes on receiving its text.
    lblDateLastChange->hide();
    lblDateCreation = new QLabel(gplCommercial);
    lblStatusRIdC = new QLabel(gplCommercial);
    for (QLabel* l : {lblDateLastChange, lblDateCreation, lblStatusRIdC}) {
        l->setTextFormat(Qt::PlainText);
        rows->addWidget(l);
    }
    rows->addStretch(1);

    // The property names are string literals, so the compiler does not notice when a property is
    // renamed. These names have to be changed by hand along with it.
    FBindProspec->Bind(lblDateCreation, "EntityCreatedDateDesc");
    FBindProspec->Bind(lblDateLastChange, "LastActivityDesc");
    FBindProspec->Bind(lblStatusRIdC, "StatusRIdCDesc");
    // Adapts a lookup to the bind source with a pair of functions that write and read its text as
    // a QString. This matters after a choice too: for the salesman and the source, SearchObject
    // changes the view model and sets no text on the lookup itself.
    auto showOn = [](TCrmLookup* aLookup) {
        return TBindSource::TCustomBinding{QMetaType::fromType<QString>(),
                                           [aLookup](const QVariant& aValue) { aLookup->SetText(aValue.toString()); },
                                           [aLookup] { return QVariant(aLookup->Text()); }};
    };
    FBindProspec->BindCustom(ffrmSmallSearchSaleMan, "SaleManName", showOn(ffrmSmallSearchSaleMan));
    FBindProspec->BindCustom(FfrmSmallSearchStatusRS, "StatusRIDSDescription", showOn(FfrmSmallSearchStatusRS));
}

// Takes the object chosen in a lookup and decides by its dynamic type where it belongs. A null
// object changes nothing, and an object of another type is ignored. A new lookup whose rows are
// TSaleManView or TStatusR objects would land in the existing branches, so it needs a distinction
// of its own.
void TFrameProspecCRUDV2::SearchObject(TSearchedObject& aObject) {
    TDBObject* object = aObject.Object;
    if (!object) return;
    if (const auto* salesman = dynamic_cast<const TSaleManView*>(object)) {
        FVMProspecCRUD->SetSaleManView(salesman);
        ffrmSmallSearchSaleMan->EndSearch();
        Update(TStateObj::Modified);
        return;
    }
    if (const auto* reason = dynamic_cast<const TStatusR*>(object)) {
        // A TStatusR may be an acquisition source or a loss reason, and the type alone cannot tell
        // them apart. The open loss dialog decides, so that layer must still be open when its
        // choice arrives. The pointer is tested first because the layer may not have been built.
        if (gplConfirmLost && gplConfirmLost->IsOpen()) {
            // The reason of the loss dialog is no change of the prospect.
            FVMProspecCRUD->SetStatusRCancelationReason(reason);
            FfrmSmallSearchStatusRC->SetText(FVMProspecCRUD->StatusRCancelationReasonDescription());
            FfrmSmallSearchStatusRC->EndSearch();
            return;
        }
        FVMProspecCRUD->SetStatusRS(reason);
        FfrmSmallSearchStatusRS->EndSearch();
        Update(TStateObj::Modified);
    }
}

// ---------------------------------------------------------------- stage dialog

void TFrameProspecCRUDV2::BuildStageDialog() {
    // The dialog only collects a choice in ChangeStatusTag. The view model learns of it in
    // btnConfirmChangeStatusClick, so closing the layer with its header button leaves the stage as
    // it was.
    gplChangeStatus = MakeLayer(QSize(360, 430));
    QWidget* body = gplChangeStatus->Body();
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 12);
    rows->addWidget(CrmLayerHeader(body, CrmHeading(QStringLiteral("Confirmação"), body, 16), [this] { gplChangeStatus->Close(); }));
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(24, 8, 24, 0);
    inner->addWidget(CrmCaption(QStringLiteral("Escolha um estado"), body));
    auto* group = new QButtonGroup(body);
    // This is the order on screen. Each radio carries its enum value in the "Tag" property, so
    // entries can be moved here without changing what a choice means.
    const TProspectStage order[] = {TProspectStage::psgNew,         TProspectStage::psgPending, TProspectStage::psgFollowup,
                                    TProspectStage::psgScheduled,   TProspectStage::psgNegotiating,
                                    TProspectStage::psgQueuing,     TProspectStage::psgSleeper};
    for (TProspectStage stage : order) {
        auto* radio = new QRadioButton(TEnumTranslator::Translate(stage), body);
        radio->setProperty("Tag", int(stage));
        group->addButton(radio);
        rdbStages << radio;
        inner->addWidget(radio);
        // The button group is exclusive, so one change emits two signals: the old radio is
        // switched off and the new one on. Going from psgNew to psgPending, only the psgPending
        // radio passes the aChecked test and sets ChangeStatusTag. The other signal just takes the
        // bold face off the psgNew radio.
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool aChecked) {
            if (aChecked) ChangeStatusTag = radio->property("Tag").toInt();
            QFont f = radio->font();
            f.setBold(aChecked);
            radio->setFont(f);
        });
    }
    inner->addStretch(1);
    btnConfirmChangeStatus = new QPushButton(QStringLiteral("Confirmar"), body);
    inner->addWidget(btnConfirmChangeStatus);
    rows->addLayout(inner, 1);
    connect(btnConfirmChangeStatus, &QPushButton::clicked, this, &TFrameProspecCRUDV2::btnConfirmChangeStatusClick);
}

void TFrameProspecCRUDV2::btnConfirmChangeStatusClick() {
    gplChangeStatus->Close();
    FVMProspecCRUD->SetStage(ChangeStatusTag);
    // The header shows the new stage at once; the link keeps the edit rule.
    frmHeaderProspecV2->RefreshFrame(FVMProspecCRUD->Prospec());
    // Passes on the state the editor holds at this moment, where a choice in the source or
    // salesman lookup sets Modified outright.
    Update(FStateObj);
}

// ---------------------------------------------------------------- flames

void TFrameProspecCRUDV2::FlameClick(int aTag) {
    // Without a prospect there is nothing to rate, and neither the header nor the view model is
    // touched.
    if (!FVMProspecCRUD->Prospec()) return;
    // A click on a dark flame raises the rating to that flame's level, and a click on a lit one
    // lowers it to the level below. Flame 2 gives hlHot when dark and hlCool when lit; flame 1
    // when lit goes down to hlNone.
    const bool lit = frmHeaderProspecV2->IsFlameLit(aTag);
    THotLead rating;
    switch (aTag) {
    case 1: rating = lit ? THotLead::hlNone : THotLead::hlCool; break;
    case 2: rating = lit ? THotLead::hlCool : THotLead::hlHot; break;
    case 3: rating = lit ? THotLead::hlHot : THotLead::hlVeryHot; break;
    default: return;
    }
    // The header and the view model receive the same value, so the flames on screen match the
    // rating that was set.
    frmHeaderProspecV2->SetFlames(rating);
    FVMProspecCRUD->SetHotLead(rating);
}

// ---------------------------------------------------------------- follow-up

void TFrameProspecCRUDV2::ShowFollowUp() {
    // The card is cleared before the list is looked at, so nothing of a prospect shown earlier
    // remains on any path. A null list and an empty one look the same here: the card is hidden.
    // btnNewFollowUpClick does tell them apart.
    crcFollowUp->SetFill(kNoColour);
    lblFollowUpTitle->clear();
    lblFollowUpDetail->clear();
    const TDBList<TTaskXShortView>* list = FVMProspecCRUD->TaskXFollowUpList();
    if (!list || list->IsEmpty()) {
        rcFollowUp->hide();
        return;
    }
    rcFollowUp->show();
    // The card shows the first task of the list only. btnConfirmRescheduleFollowUpClick also acts
    // on the first one, and the two must keep agreeing, or the user would conclude a task other
    // than the one displayed.
    const TTaskXShortView* task = list->At(0);
    const QColor colour = TAppStyle::ColorOf(task->EventColor());
    // Both tests guard the grey set above: a task with no colour text, or with text that gives no
    // valid colour, keeps it.
    if (!task->EventColor().isEmpty() && colour.isValid()) crcFollowUp->SetFill(colour);
    // A deadline of 5 March 2025 with the title "Visita" reads "05-03-2025 | Visita". Both values
    // go into a single arg call, so a title that itself contains "%1" is not expanded again.
    lblFollowUpTitle->setText(
        QStringLiteral("%1 | %2").arg(task->Deadline().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy")), task->Title()));
    lblFollowUpDetail->setText(task->EntityATName());
}

// A new follow-up is allowed only when the list is loaded and empty. Null means the tasks are not
// known, so the user is asked to refresh rather than being allowed a second open contact by
// mistake.
void TFrameProspecCRUDV2::btnNewFollowUpClick() {
    const TDBList<TTaskXShortView>* list = FVMProspecCRUD->TaskXFollowUpList();
    if (!list) {
        ShowBaseInfoMessage(QStringLiteral("Os contactos deste prospect não foram carregados. Atualize a ficha e tente de novo."));
        return;
    }
    if (!list->IsEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("Para adicionar um novo contacto deve concluir o anterior."));
        return;
    }
    // From here on, each of the two callbacks calls EndWrite before anything else, so the write
    // state is over before a message or the task editor appears. A new way out of this operation
    // has to do the same.
    BeginWrite();
    FVMProspecCRUD->NewFollowUpTaskX(
        [this](std::shared_ptr<TNewFollowUp> aTask) {
            EndWrite();
            // The call can succeed and still bring no task. That is the case of the deactivated
            // category, and the editor is not opened.
            if (!aTask) {
                ShowBaseInfoMessage(
                    QStringLiteral("A categoria associada a esta operação encontra-se desativada.\r\nNão é possível continuar."));
                return;
            }
            // The editor is created on first need, so this has to come before ffrmTaskXCRUD and
            // gplTaskXCRUD are used. The task is moved into the editor and aTask must not be read
            // after that.
            CreateFrmTaskXCRUD();
            ffrmTaskXCRUD->RefreshFrame(std::move(aTask), true, true);
            gplTaskXCRUD->Open();
        },
        [this](const QString& aText) {
            EndWrite();
            ShowBaseErrorMessage(aText);
        });
}

void TFrameProspecCRUDV2::CreateFrmTaskXCRUD() {
    // One editor serves all later openings, and RefreshFrame gives it the new task each time.
    if (ffrmTaskXCRUD) return;
    gplTaskXCRUD = MakeLayer(QSize(520, 400));
    QWidget* body = gplTaskXCRUD->Body();
    auto afterSave = [this] { RefreshFrameAfterSaveTaskX(); };
    auto close = [this] { gplTaskXCRUD->Close(); };
    // FParts.TaskEditor, when set, supplies the editor in place of TCrmFollowUpEditor. Either one
    // gets the same two callbacks: afterSave closes the layer and reloads the prospect, close only
    // closes it.
    ffrmTaskXCRUD = FParts.TaskEditor ? FParts.TaskEditor(body, afterSave, close) : new TCrmFollowUpEditor(body, afterSave, close);
    ffrmTaskXCRUD->Widget()->setObjectName(TSysMisc::RandomComponentName());
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(ffrmTaskXCRUD->Widget());
}

// Reads the prospect again by its id instead of patching the follow-up card with the saved task.
void TFrameProspecCRUDV2::RefreshFrameAfterSaveTaskX() {
    if (gplTaskXCRUD) gplTaskXCRUD->Close();
    RefreshProspecId(EntityId());
}

void TFrameProspecCRUDV2::BuildRescheduleDialog() {
    // One dialog serves two commands. The click handlers set the title, the button text and the
    // visibility of the date each time, and RescheduleTag tells the confirm handler which command
    // was meant: 0 reschedules, 1 concludes.
    gplRescheduleFollowUp = MakeLayer(QSize(420, 330));
    QWidget* body = gplRescheduleFollowUp->Body();
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 12);
    lblRescheduleTitle = CrmHeading(QStringLiteral("Reagendar contacto"), body, 16);
    rows->addWidget(CrmLayerHeader(body, lblRescheduleTitle, [this] { gplRescheduleFollowUp->Close(); }));
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(24, 8, 24, 0);
    // The date and its caption sit in a widget of their own, so that concluding can hide both with
    // one call.
    rcRescheduleDate = new QWidget(body);
    auto* dateRows = new QVBoxLayout(rcRescheduleDate);
    dateRows->setContentsMargins(0, 0, 0, 0);
    dateRows->addWidget(CrmCaption(QStringLiteral("Nova Data (Prazo)"), rcRescheduleDate));
    edRescheduleDate = new TDateEdit(rcRescheduleDate);
    edRescheduleDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    edRescheduleDate->setCalendarPopup(true);
    dateRows->addWidget(edRescheduleDate);
    inner->addWidget(rcRescheduleDate);
    inner->addWidget(CrmCaption(QStringLiteral("Motivo"), body));
    edRescheduleReason = new QLineEdit(body);
    edRescheduleReason->setMaxLength(100);
    inner->addWidget(edRescheduleReason);
    auto* hint = new QLabel(
        QStringLiteral("O texto registado no \"Motivo\" ficará visível no separador Notas da ficha do prospect"), body);
    hint->setWordWrap(true);
    inner->addWidget(hint);
    inner->addStretch(1);
    btnConfirmRescheduleFollowUp = new QPushButton(QStringLiteral("Reagendar"), body);
    inner->addWidget(btnConfirmRescheduleFollowUp);
    rows->addLayout(inner, 1);
    connect(btnConfirmRescheduleFollowUp, &QPushButton::clicked, this, &TFrameProspecCRUDV2::btnConfirmRescheduleFollowUpClick);
}

// Sets everything in which the two modes differ, because the dialog still looks the way its last
// use left it. The date is reset although hidden; SetStatusDone does not receive it.
void TFrameProspecCRUDV2::lblConcludFollowUpClick() {
    RescheduleTag = 1;
    rcRescheduleDate->hide();
    lblRescheduleTitle->setText(QStringLiteral("Concluir contacto"));
    btnConfirmRescheduleFollowUp->setText(QStringLiteral("Concluir"));
    edRescheduleDate->setDate(TDateTime::Today().Date());
    edRescheduleReason->clear();
    gplRescheduleFollowUp->Open();
}

// Counterpart of lblConcludFollowUpClick. The date has to be shown again here, since an earlier
// conclusion may have hidden it.
void TFrameProspecCRUDV2::lblRescheduleFollowUpClick() {
    RescheduleTag = 0;
    rcRescheduleDate->show();
    lblRescheduleTitle->setText(QStringLiteral("Reagendar contacto"));
    btnConfirmRescheduleFollowUp->setText(QStringLiteral("Reagendar"));
    edRescheduleDate->setDate(TDateTime::Today().Date());
    edRescheduleReason->clear();
    gplRescheduleFollowUp->Open();
}

// The list is read again at confirmation, not remembered from the opening of the dialog. If no
// task is left in it by then, nothing is written.
void TFrameProspecCRUDV2::btnConfirmRescheduleFollowUpClick() {
    const TDBList<TTaskXShortView>* list = FVMProspecCRUD->TaskXFollowUpList();
    if (!list || list->IsEmpty()) return;
    // The id is copied out before the write starts, so the request does not depend on the list
    // object staying the same.
    const qint64 taskId = list->At(0)->Id();
    const QString reason = edRescheduleReason->text().trimmed();
    // On success the notes are refreshed because the reason appears among them, and the editor
    // goes back to Unchanged. A FollowUpError can accompany a success: the write stands and the
    // extra error is shown besides the normal message. On refusal only the message appears, and
    // the dialog stays open with the typed reason.
    auto done = [this](const TViewModelProspecCRUDV2::TOutcome& aOutcome) {
        EndWrite();
        if (aOutcome.Success) {
            RefreshNotes();
            gplRescheduleFollowUp->Close();
            ShowProspec();
            Update(TStateObj::Unchanged);
            Broadcast(TSearchUpdateType::Add);
            if (!aOutcome.FollowUpError.isEmpty()) ShowBaseErrorMessage(aOutcome.FollowUpError);
        }
        ShowWriteMessage(aOutcome.Success, aOutcome.Message);
    };
    // The dialog is left open here as well, so the date and the reason are still there for another
    // try.
    auto failed = [this](const QString& aText) {
        EndWrite();
        ShowBaseErrorMessage(aText);
    };
    BeginWrite();
    // Only rescheduling passes the date on. Both commands share the same callbacks.
    if (RescheduleTag == 1)
        FVMProspecCRUD->SetStatusDone(taskId, reason, done, failed);
    else
        FVMProspecCRUD->RescheduleTaskX(taskId, TDateTime::FromDate(edRescheduleDate->date()), reason, done, failed);
}
