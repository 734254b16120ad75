/*
 * Edits one base plan that lives in the view model: the input handlers write what the user types
 * or picks into it, and its TemplateChanged signal brings the values back into the widgets through
 * ShowTemplate. FShowing marks that second direction, so that filling the form isn't taken for an
 * edit. Loading, saving and importing run through callbacks, which hold a QPointer because the
 * frame may be gone by then. An import goes from ImportClick, with a question if trainings would
 * be lost, to the picker layer and on to ImportTemplate.
 */
#include "Frame.WktPStd.CRUD.h"

#include "DB.Schema.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.MyDialog.h"
#include "Frame.Photo.h"
#include "Frame.RecordPicker.h"
#include "Frame.SearchParts.h"
#include "Frame.WktPlan.Structure.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.WktPStd.CRUD.h"
#include "Workout.PlanGraph.h"
#include "Workout.DimLayer.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

TRecordEditorSetup WktPStdSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TWktPStd");
    s.SearchType = TSearchType::Wkt;
    s.TabsName = QStringLiteral("tcWktPStd");
    s.NewTitle = QStringLiteral("Novo plano de treino base");
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    return s;
}

// The layer of the template picker: the editor dimmed, the list in its middle.
class TWktPStdPickerLayer : public TWktDimLayer {
public:
    using TWktDimLayer::TWktDimLayer;
    // Null until the frame's constructor assigns it, which is after the layer itself has been
    // built; PlacePanel has to allow for that.
    QFrame* Panel = nullptr;

protected:
    void PlacePanel() override {
        // Leaves 60 pixels free left and right and 40 above and below: a layer of 1000 by 700
        // gives a panel of 880 by 620.
        if (Panel) Panel->setGeometry(rect().adjusted(60, 40, -60, -40));
    }
};

}  // namespace

TFrameWktPStdCRUD::TFrameWktPStdCRUD(QWidget* aOwner, const TDBObject* aWktPStd, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, WktPStdSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMWktPStdCRUD(new TViewModelWktPStdCRUD(this, this)) {
    setObjectName(QStringLiteral("TFrameWktPStdCRUD"));
    SetEditorTasks(FVMWktPStdCRUD->Tasks());
    QWidget* page = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(16);
    edtTitle = RecordPicker::Edit(QStringLiteral("edtTitle"), 30, page);
    edtTitle->setPlaceholderText(QStringLiteral("Ex: Hipertrofia; Adaptação Homem; etc."));
    mmComment = new QTextEdit(page);
    mmComment->setObjectName(QStringLiteral("mmComment"));
    mmComment->setPlaceholderText(QStringLiteral("Insira informação sobre como executar o exercício"));
    mmComment->setFixedHeight(56);
    ffrmClub = new TClubPicker(page, this);
    ffrmClub->setObjectName(QStringLiteral("ffrmClub"));
    cbShowWorkoutOnApp =
        new QCheckBox(QStringLiteral("Mostrar na APP de cliente como Plano Genérico (visível para todos os clientes)"), page);
    cbShowWorkoutOnApp->setObjectName(QStringLiteral("cbShowWorkoutOnApp"));
    btnLegend = new QPushButton(QStringLiteral("Cores"), page);
    btnLegend->setObjectName(QStringLiteral("btnLegend"));
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Título"), page), 0, 0);
    grid->addWidget(edtTitle, 1, 0);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Clube"), page), 0, 1);
    grid->addWidget(ffrmClub, 1, 1);
    grid->addWidget(RecordPicker::Caption(QStringLiteral("Descrição"), page), 2, 0);
    grid->addWidget(mmComment, 3, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(cbShowWorkoutOnApp);
    right->addWidget(btnLegend, 0, Qt::AlignLeft);
    grid->addLayout(right, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The cast is unchecked and relies on AddTab giving the page a QVBoxLayout.
    auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());
    pageLayout->addLayout(grid);

    // The view model is the structure's host, so trainings are edited in the same plan as the
    // title and description. This frame is passed as the layer host, so the structure's layers and
    // questions belong to the whole editor and not to the tab page.
    frmStructure = new TFrameWktPlanStructure(page, FVMWktPStdCRUD, this);
    pageLayout->addWidget(frmStructure, 1);
    // The "+" button opens the menu holding this entry only while the plan's id is 0. For a plan
    // with an id the button goes straight to the new-training layer.
    frmStructure->AddNewTrainingMenuEntry(
        {QStringLiteral("Importar plano base"), QStringLiteral("lbiImportTemplate"), [this] { ImportClick(); }});

    // The colour legend of the exercise types.
    pppLegend = new QFrame(this);
    pppLegend->setObjectName(QStringLiteral("pppLegend"));
    pppLegend->setAutoFillBackground(true);
    static_cast<QFrame*>(pppLegend)->setFrameShape(QFrame::StyledPanel);
    auto* legend = new QVBoxLayout(pppLegend);
    legend->addWidget(new QLabel(QStringLiteral("Cores atribuídas ao tipo de exercício"), pppLegend));
    // Takes its colours from TypeColor, as the exercise rows do, so legend and list agree. The
    // description is escaped because the label text is HTML.
    for (int type = 0; type <= 5; ++type) {
        auto* l = new QLabel(QStringLiteral("<font color=\"%1\">■</font> %2")
                                 .arg(TAppStyle::ColorOf(TWktPlanGraph::TypeColor(type)).name(), TWktPlanGraph::TypeDesc(type).toHtmlEscaped()),
                             pppLegend);
        legend->addWidget(l);
    }
    pppLegend->hide();
    connect(btnLegend, &QPushButton::clicked, this, [this] {
        if (pppLegend->isVisible()) {
            pppLegend->hide();
            return;
        }
        // The size is settled before the legend is placed. It is a child of the frame, not of the
        // tab page, so the button's lower left corner has to be mapped into the frame's
        // coordinates.
        pppLegend->adjustSize();
        pppLegend->move(btnLegend->mapTo(this, QPoint(0, btnLegend->height())));
        pppLegend->show();
        pppLegend->raise();
    });

    // The template picker's layer.
    auto* layer = new TWktPStdPickerLayer(this);
    layer->setObjectName(QStringLiteral("lytTemplatePicker"));
    layer->Panel = new QFrame(layer);
    layer->Panel->setAutoFillBackground(true);
    auto* lv = new QVBoxLayout(layer->Panel);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("SELECIONE UM PLANO"), layer->Panel), 1);
    auto* close = new QPushButton(QStringLiteral("✕"), layer->Panel);
    close->setObjectName(QStringLiteral("btnCloseTemplatePicker"));
    head->addWidget(close);
    lv->addLayout(head);
    // Held as a plain QWidget, but OpenTemplatePicker casts it back to TWktPStdPickerLayer without
    // a check, so no other kind of widget may be stored here.
    lytTemplatePicker = layer;
    connect(close, &QPushButton::clicked, layer, &QWidget::hide);

    connect(edtTitle, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (!FShowing) FVMWktPStdCRUD->SetTitle(aText);
    });
    // Unlike textEdited on the title, textChanged here and toggled below also fire when the
    // program sets the value. Without the FShowing test, showing a plan would write its values
    // straight back to the view model.
    connect(mmComment, &QTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMWktPStdCRUD->SetComment(mmComment->toPlainText());
    });
    connect(cbShowWorkoutOnApp, &QCheckBox::toggled, this, [this](bool aOn) {
        if (!FShowing) FVMWktPStdCRUD->SetShowWorkoutOnApp(aOn);
    });
    // Works as a toggle: a second request while the search is open closes it.
    ffrmClub->OpenRequested = [this] {
        if (ffrmClub->IsSearchOpen()) {
            ffrmClub->CloseSearch();
            return;
        }
        ffrmClub->OpenSearch(FVMWktPStdCRUD->ClubId(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    ffrmClub->Picked = [this](TDBObject* aClub) {
        if (auto* club = dynamic_cast<TClub*>(aClub)) FVMWktPStdCRUD->SetClub(club->Id(), club->Name());
        // Runs even if the picked object is no TClub, so the box goes back to the club the view
        // model holds.
        ffrmClub->SetText(FVMWktPStdCRUD->ClubDesc());
    };
    connect(FVMWktPStdCRUD, &TViewModelWktPStdCRUD::TemplateChanged, this, &TFrameWktPStdCRUD::ShowTemplate);
    // Starts only after the signal is connected, so a TemplateChanged raised by the first load
    // reaches ShowTemplate.
    Start(aWktPStd);
}

TFrameWktPStdCRUD::~TFrameWktPStdCRUD() = default;

TDBObject* TFrameWktPStdCRUD::Record() const { return FVMWktPStdCRUD->WktPStd(); }

qint64 TFrameWktPStdCRUD::WktPStdId() const { return FVMWktPStdCRUD->WktPStdId(); }

QWidget* TFrameWktPStdCRUD::FirstEdit() const { return edtTitle; }

void TFrameWktPStdCRUD::ShowTemplate() {
    const TWktPStd* t = FVMWktPStdCRUD->WktPStd();
    // Stays set while the fields are filled, since setPlainText and setChecked emit the signals
    // the handlers listen to. A null plan empties the fields.
    FShowing = true;
    edtTitle->setText(t ? t->Title() : QString());
    const QString comment = t ? t->Comment().ValueOrDefault() : QString();
    // setPlainText resets the cursor and the undo history, so it is skipped when the text is
    // already the same.
    if (mmComment->toPlainText() != comment) mmComment->setPlainText(comment);
    cbShowWorkoutOnApp->setChecked(t && t->ShowWorkoutOnApp() != 0);
    ffrmClub->SetText(FVMWktPStdCRUD->ClubDesc());
    FShowing = false;
    // Keeps the selected training across a redraw. No selection (-1) becomes 0, and Refresh limits
    // the index to the list: index 3 on a plan with two trainings ends up as 1.
    frmStructure->Refresh(frmStructure->CurrentTrainingIndex() < 0 ? 0 : frmStructure->CurrentTrainingIndex());
}

void TFrameWktPStdCRUD::NewRecord() { FVMWktPStdCRUD->NewWktPStd(); }

void TFrameWktPStdCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameWktPStdCRUD> self(this);
    FVMWktPStdCRUD->LoadWktPStd(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

bool TFrameWktPStdCRUD::ValidateFrame(QString& aErrorInfo) { return FVMWktPStdCRUD->ValidateRequiredColunms(aErrorInfo); }

void TFrameWktPStdCRUD::SaveRecord() {
    QPointer<TFrameWktPStdCRUD> self(this);
    // The structure takes no input while the save runs. Both callbacks must enable it again, or it
    // would stay locked after a failed save.
    frmStructure->setEnabled(false);
    FVMWktPStdCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->frmStructure->setEnabled(true);
            self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->frmStructure->setEnabled(true);
            self->SaveFailed(aText);
        });
}

// ---------------------------------------------------------------- import

void TFrameWktPStdCRUD::ImportClick() {
    const TWktPStd* t = FVMWktPStdCRUD->WktPStd();
    if (!t) return;
    // An empty plan has nothing to lose, so the picker opens at once. Otherwise it opens only on
    // "yes"; "no" has no handler and leaves the plan as it is.
    if (t->WktWkPnList().IsEmpty()) {
        OpenTemplatePicker();
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Atenção!"), ImportWarning, QStringLiteral("Sim, continuar processo"),
                 QStringLiteral("Não, manter treinos"), [this] { OpenTemplatePicker(); }, {}, 160);
}

void TFrameWktPStdCRUD::OpenTemplatePicker() {
    auto* layer = static_cast<TWktPStdPickerLayer*>(lytTemplatePicker);
    // The search frame is built on the first opening and then reused, so TemplatePicker() returns
    // null until then.
    if (!ffrmGenericSearchWktPStd) {
        ffrmGenericSearchWktPStd = new TFrameGenericSearchV2(
            layer->Panel, nullptr, QStringLiteral("TWktPStd"), TSearchType::Wkt, [this](TDBObject* aObject) { ImportTemplate(aObject); },
            {}, true, false, true);
        ffrmGenericSearchWktPStd->setObjectName(QStringLiteral("ffrmGenericSearchWktPStd"));
        layer->Panel->layout()->addWidget(ffrmGenericSearchWktPStd);
    }
    layer->ShowOnTop();
}

void TFrameWktPStdCRUD::ImportTemplate(TDBObject* aTemplate) {
    auto* source = dynamic_cast<TWktPStd*>(aTemplate);
    // Ignores null, other types and templates without a positive id; the picker then stays open.
    // Only the id is passed on to the view model.
    if (!source || source->Id() <= 0) return;
    QPointer<TFrameWktPStdCRUD> self(this);
    StartCursor();
    FVMWktPStdCRUD->CopyFromWktPStd(
        source->Id(),
        [self](bool, const QString&) {
            if (!self) return;
            self->lytTemplatePicker->hide();
            self->StopCursor();
        },
        [self](const QString& aText) {
            if (!self) return;
            // The picker is hidden before the error is shown, so the message doesn't have to
            // compete with the layer.
            self->lytTemplatePicker->hide();
            self->StopCursor();
            self->ShowBaseErrorMessage(aText);
        });
}

void TFrameWktPStdCRUD::AutoHideDialog() {
    TFrameRecordEditor::AutoHideDialog();
    pppLegend->hide();
    // CloseLayer does more than hide: a set still being edited is cancelled as well.
    frmStructure->CloseLayer();
    lytTemplatePicker->hide();
}
