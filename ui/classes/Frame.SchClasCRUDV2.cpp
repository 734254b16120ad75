/*
 * Builds and runs the editor of one group-class schedule: a coloured title strip over tabs for
 * details, further options and exceptions. The constructor makes the widgets and binds them once;
 * RefreshFrame then loads a schedule, and the callback of the exceptions reload ends the load in
 * Loaded. Numbers, times, checks and the link go through FBind, while picked records go through
 * setters of the view model; both ways mark the editor as modified. FStateObj holds that mark and
 * decides whether closing asks first and whether duplicating is allowed. A save or delete that
 * succeeds resets it and then calls FFrameCloseWithRefresh with true.
 */
#include "Frame.SchClasCRUDV2.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SchClasEnrolments.h"
#include "Frame.SchClasExceptions.h"
#include "SchClasDecor.h"
#include "SchClasPicker.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.SchClasCRUDV2.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the discard, save, delete and duplicate questions, so that the way back reads the same
// in each.
const QString kSchCrudBack = QStringLiteral("Não, voltar ao formulário");

QLabel* SchCrudLabel(const QString& aText, QWidget* aParent, const QString& aHint = QString()) {
    auto* l = new QLabel(aText, aParent);
    if (!aHint.isEmpty()) l->setToolTip(aHint);
    return l;
}

// QSpinBox clamps a value set from code as well as a typed one, so the range must cover what a
// stored schedule can hold.
QSpinBox* SchCrudNumber(QWidget* aParent, const char* aName, int aMin, int aMax) {
    auto* box = new TIntegerBox(aParent);
    box->setObjectName(QString::fromLatin1(aName));
    box->setRange(aMin, aMax);
    box->setMinimumHeight(32);
    return box;
}

// The box keeps two decimals within 0 to 1000: 12.346 becomes 12.35 and 1500 becomes 1000.
QDoubleSpinBox* SchCrudAmount(QWidget* aParent, const char* aName) {
    auto* box = new TNumberBox(aParent);
    box->setObjectName(QString::fromLatin1(aName));
    box->setRange(0, 1000);
    box->setDecimals(2);
    box->setMinimumHeight(32);
    return box;
}

}  // namespace

// Nothing is loaded here; RefreshFrame must follow before there is a schedule to edit. The order
// of the steps matters: the two Build methods fill FNumbers, FAmounts and FClassDtRow, which the
// code after them walks through. FFrameCloseWithRefresh may be empty, as it is tested before each
// call.
TFrameSchClasCRUDV2::TFrameSchClasCRUDV2(QWidget* aOwner, iObserver* aObserver, std::function<void(TDBObject*)> aFrameShortcut,
                                         std::function<void(bool)> aFrameCloseWithRefresh)
    : TfrFrame(aOwner),
      FObserver(aObserver),
      FFrameShortcut(std::move(aFrameShortcut)),
      FFrameCloseWithRefresh(std::move(aFrameCloseWithRefresh)) {
    setObjectName(QStringLiteral("TFrameSchClasCRUDV2"));
    // A child widget does not paint a background of its own by default; without this, whatever
    // lies behind the frame would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(pal);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FTitleStrip = new QFrame(this);
    FTitleStrip->setObjectName(QStringLiteral("rctTitle"));
    FTitleStrip->setFixedHeight(48);
    auto* titleRow = new QHBoxLayout(FTitleStrip);
    titleRow->setContentsMargins(20, 0, 12, 0);
    FTitle = new QLabel(QStringLiteral("Aula de Grupo"), FTitleStrip);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = FTitle->font();
    tf.setPointSize(tf.pointSize() + 4);
    tf.setBold(true);
    FTitle->setFont(tf);
    titleRow->addWidget(FTitle, 1);
    btnClose = new QPushButton(QStringLiteral("✕"), FTitleStrip);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFlat(true);
    btnClose->setFixedSize(36, 36);
    titleRow->addWidget(btnClose);
    root->addWidget(FTitleStrip);

    tbSchCla = new QTabWidget(this);
    tbSchCla->setObjectName(QStringLiteral("tbSchCla"));
    auto* details = new QWidget(tbSchCla);
    details->setObjectName(QStringLiteral("tabDetails"));
    auto* options = new QWidget(tbSchCla);
    options->setObjectName(QStringLiteral("tabOptions"));
    tbSchCla->addTab(details, QStringLiteral("Detalhes"));
    tbSchCla->addTab(options, QStringLiteral("Mais opções"));
    root->addWidget(tbSchCla, 1);

    // Made before WirePickers and Bind, which use the view model and the binder. The frame
    // registers itself as observer, so Update can also be called from the view model.
    FVM = new TViewModelSchClasCRUDV2(this);
    FVM->SetObserver(this);
    WatchTasks(&FVM->Tasks());
    FBind = new TBindSource(this);

    BuildDetails(details);
    BuildOptions(options);
    // Added last, so the details tab keeps index 0, which RefreshFrame selects on each load. The
    // enrolments frame is no tab: it belongs to the editor itself and is opened by OpenSchCEnt.
    FExceptions = new TFrameSchClasExceptions(tbSchCla, this);
    tbSchCla->addTab(FExceptions, QStringLiteral("Exceções"));
    FEnrolments = new TFrameSchClasEnrolments(this, this);

    // The options popup of "Guardar" (Duplicar, Eliminar).
    FOptionsMenu = new QFrame(this);
    // One popup serves the footers of both tabs, so it is a child of the frame and not of a tab.
    // It sits in no layout; its size is set here and its place in ShowOptions.
    FOptionsMenu->setObjectName(QStringLiteral("pppOptions"));
    FOptionsMenu->setFrameShape(QFrame::StyledPanel);
    FOptionsMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(FOptionsMenu);
    auto* duplicate = new QPushButton(QStringLiteral("Duplicar"), FOptionsMenu);
    duplicate->setObjectName(QStringLiteral("lbiDuplicate"));
    duplicate->setFlat(true);
    auto* remove = new QPushButton(QStringLiteral("Eliminar"), FOptionsMenu);
    remove->setObjectName(QStringLiteral("lbiRemove"));
    remove->setFlat(true);
    remove->setStyleSheet(QStringLiteral("color: #C70039;"));
    menu->addWidget(duplicate);
    menu->addWidget(remove);
    FOptionsMenu->resize(170, 90);
    FOptionsMenu->hide();
    // The popup is hidden before the action starts, so it does not stay open beside the question
    // or message that follows.
    connect(duplicate, &QPushButton::clicked, this, [this] {
        FOptionsMenu->hide();
        DuplicateSchClasClick();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        FOptionsMenu->hide();
        RemoveSchClas();
    });

    // With the setting off, the label, the picker and the button of the group row are hidden and
    // disabled together. BuildOptions must have filled FClassDtRow by now. OpenSchCEnt tests the
    // same setting again.
    if (!TSysVarSettingsVantor::GetInstance().UseSchCEnt())
        for (QWidget* w : FClassDtRow) {
            w->hide();
            w->setEnabled(false);
        }
    WirePickers();
    Bind();
}

TFrameSchClasCRUDV2::~TFrameSchClasCRUDV2() = default;

// aKind carries a TSmallSearchType as an int and is cast back unchecked, so pass a real
// enumerator. aClearItem asks for a row that empties the choice; its handler must then accept an
// empty object, as the one of FClassDt does.
TSchClasPicker* TFrameSchClasCRUDV2::Picker(QWidget* aParent, const QString& aName, const QString& aClassName, const QString& aColumn,
                                            int aKind, bool aClearItem) {
    TSchClasPickerSetup setup;
    setup.ClassName = aClassName;
    setup.Column = aColumn;
    setup.Kind = static_cast<TSmallSearchType>(aKind);
    setup.ClearItem = aClearItem;
    return new TSchClasPicker(aParent, aName, setup);
}

// aLayout is cast to QBoxLayout without a check, so it must be a box layout; a grid passed here
// would be undefined behaviour. The suffix keeps object names apart between the tabs: "1" gives
// btnSave1 and btnOptions1.
TColorButton* TFrameSchClasCRUDV2::FooterButtons(QWidget* aParent, QLayout* aLayout, const QString& aSuffix) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* save = new TColorButton(aParent);
    save->setObjectName(QStringLiteral("btnSave") + aSuffix);
    save->setText(QStringLiteral("Guardar"));
    save->setFixedSize(160, 40);
    save->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x00, 0x7A, 0xFF)), QColor(), QColor(Qt::white));
    auto* more = new QToolButton(aParent);
    more->setObjectName(QStringLiteral("btnOptions") + aSuffix);
    more->setText(QStringLiteral("⋮"));
    more->setFixedSize(40, 40);
    row->addWidget(save);
    row->addWidget(more);
    static_cast<QBoxLayout*>(aLayout)->addLayout(row);
    // A save from the button asks for the booking warning; Save(false) is reached only from the
    // answer to that question.
    connect(save, &QAbstractButton::clicked, this, [this] { Save(true); });
    // The button is captured as the anchor, so the shared popup opens at the footer that was
    // clicked.
    connect(more, &QToolButton::clicked, this, [this, more] { ShowOptions(more); });
    return save;
}

// Labels and fields alternate by grid row: 0 and 1 for day and times, 2 and 3 for trainer, studio
// and modality, 4 to 7 for the six numbers.
void TFrameSchClasCRUDV2::BuildDetails(QWidget* aTab) {
    auto* v = new QVBoxLayout(aTab);
    v->setContentsMargins(24, 16, 24, 16);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    FWeekday = Picker(aTab, QStringLiteral("ffrmSmallSearchWeekday"), QStringLiteral("TDayOfWeekX"), QStringLiteral("Description"),
                      int(TSmallSearchType::ByEnum));
    FStart = new TTimeEdit(aTab);
    FStart->setObjectName(QStringLiteral("tmeClassStart"));
    FStart->setDisplayFormat(QStringLiteral("HH:mm"));
    FEnd = new TTimeEdit(aTab);
    FEnd->setObjectName(QStringLiteral("tmeClassEnd"));
    FEnd->setDisplayFormat(QStringLiteral("HH:mm"));
    FTrainer = Picker(aTab, QStringLiteral("ffrmSmallSearchTrainer"), QStringLiteral("TTrainerView"), QStringLiteral("Name"),
                      int(TSmallSearchType::ByMethod));
    FStudio = Picker(aTab, QStringLiteral("ffrmSmallSearchStudio"), QStringLiteral("TStudio"), QStringLiteral("Description"),
                     int(TSmallSearchType::ByDescription));
    FClassX = Picker(aTab, QStringLiteral("ffrmSmallSearchClassX"), QStringLiteral("TClassXEnabled"), QStringLiteral("Description"),
                     int(TSmallSearchType::ByDescription));
    grid->addWidget(SchCrudLabel(QStringLiteral("Dia da semana"), aTab), 0, 0);
    grid->addWidget(SchCrudLabel(QStringLiteral("Início"), aTab), 0, 1);
    grid->addWidget(SchCrudLabel(QStringLiteral("Fim"), aTab), 0, 2);
    grid->addWidget(FWeekday, 1, 0);
    grid->addWidget(FStart, 1, 1);
    grid->addWidget(FEnd, 1, 2);
    grid->addWidget(SchCrudLabel(QStringLiteral("Professor"), aTab), 2, 0);
    grid->addWidget(SchCrudLabel(QStringLiteral("Espaço"), aTab), 2, 1);
    grid->addWidget(SchCrudLabel(QStringLiteral("Modalidade"), aTab), 2, 2);
    grid->addWidget(FTrainer, 3, 0);
    grid->addWidget(FStudio, 3, 1);
    grid->addWidget(FClassX, 3, 2);

    struct TRule {
        const char* Name;
        const char* Label;
        const char* Hint;
        int Min, Max;
    };
    // The order of this table is the order of FNumbers, and Bind pairs it by index with its
    // property names, so change both together. Where the label speaks of minutes, 21600 is 15
    // days. The tolerance may be negative: it runs from -1440, a day before the start, to 120, two
    // hours after it.
    const TRule rules[] = {
        {"nmbAvailability", "Lotação máxima da aula", "Número máximo de reservas permitido para a aula (APP ou Kiosk).", 0, 9999},
        {"nmbAvailabilityNeedConfirm", "Reservas permitidas pela APP", "Número máximo de reservas que podem ser feitas a partir da APP do cliente.", 0, 9999},
        {"nmbAdvance", "Antecedência Normal (em minutos)",
         "As reservas para este horário abrem com esta antecedência. Ver, na configuração de planos, qual é a antecedência que é aplicada.", 0, 21600},
        {"nmbAdvancePriority", "Antecedência Prioritária (em minutos)",
         "Período a partir do qual o cliente, com acesso a planos prioritários, pode começar a fazer reservas para esta aula, antes da aula começar.",
         0, 21600},
        {"nmbCancelBeforeStart", "Cancelamento (minutos)", "A possibilidade de cancelar uma reserva termina antes deste período.", 0, 21600},
        {"nmbToleranceStart", "Tolerância (minutos)",
         "As reservas fecham após esta tolerância. Se não forem permitidas reservas após a aula começar, definir 0.", -1440, 120},
    };
    int row = 4;
    for (int i = 0; i < 6; ++i) {
        const TRule& r = rules[i];
        // Three numbers per line, each line taking a label row and a box row. For i = 4, i / 3 is
        // 1 and i % 3 is 1, so the label goes to row 6, column 1, and the box to row 7 below it.
        grid->addWidget(SchCrudLabel(QString::fromUtf8(r.Label), aTab, QString::fromUtf8(r.Hint)), row + (i / 3) * 2, i % 3);
        QSpinBox* box = SchCrudNumber(aTab, r.Name, r.Min, r.Max);
        grid->addWidget(box, row + 1 + (i / 3) * 2, i % 3);
        FNumbers << box;
    }
    v->addLayout(grid);
    FEnabled1 = new QCheckBox(QStringLiteral("Aula ativa"), aTab);
    FEnabled1->setObjectName(QStringLiteral("chkEnabled1"));
    v->addWidget(FEnabled1);
    v->addStretch(1);
    FooterButtons(aTab, v, QStringLiteral("1"));
}

// Fills FAmounts and FClassDtRow besides the single fields, so it must run before Bind and before
// the group row is hidden.
void TFrameSchClasCRUDV2::BuildOptions(QWidget* aTab) {
    auto* v = new QVBoxLayout(aTab);
    v->setContentsMargins(24, 16, 24, 16);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    FClub = Picker(aTab, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"), int(TSmallSearchType::ByDescription));
    FSeason = Picker(aTab, QStringLiteral("ffrmSmallSearchSeason"), QStringLiteral("TSeason"), QStringLiteral("Description"),
                     int(TSmallSearchType::ByDescription));
    // The one picker here that passes true for the clear row: a schedule can be taken out of its
    // group again.
    FClassDt = Picker(aTab, QStringLiteral("ffrmSmallSearchClassDt"), QStringLiteral("TClassDt"), QStringLiteral("Description"),
                      int(TSmallSearchType::ByDescription), true);
    grid->addWidget(SchCrudLabel(QStringLiteral("Clube"), aTab), 0, 0);
    grid->addWidget(SchCrudLabel(QStringLiteral("Época"), aTab), 0, 1);
    grid->addWidget(FClub, 1, 0);
    grid->addWidget(FSeason, 1, 1);
    auto* groupLabel = SchCrudLabel(QStringLiteral("Turma"), aTab);
    groupLabel->setObjectName(QStringLiteral("lblClassDt"));
    auto* enrolments = new QPushButton(QStringLiteral("Inscritos na turma"), aTab);
    enrolments->setObjectName(QStringLiteral("btnSchCEnt"));
    grid->addWidget(groupLabel, 2, 0);
    grid->addWidget(FClassDt, 3, 0);
    grid->addWidget(enrolments, 3, 1);
    FClassDtRow = {groupLabel, FClassDt, enrolments};
    connect(enrolments, &QPushButton::clicked, this, &TFrameSchClasCRUDV2::OpenSchCEnt);
    v->addLayout(grid);

    FOnline = new QCheckBox(QStringLiteral("Aula Online"), aTab);
    FOnline->setObjectName(QStringLiteral("chkOnlineLink"));
    FLink = new QLineEdit(aTab);
    FLink->setObjectName(QStringLiteral("edLink"));
    FLink->setPlaceholderText(QStringLiteral("Inserir o endereço da reunião/vídeo online"));
    // QLineEdit also cuts text set from code to this length, not just typed text.
    FLink->setMaxLength(150);
    // Matches the unchecked box above. The toggled signal comes only on a change, so the first
    // state has to be set by hand.
    FLink->setEnabled(false);
    v->addWidget(FOnline);
    v->addWidget(FLink);

    auto* cost = SchCrudLabel(QStringLiteral("Custo da Aula (EUR)"), aTab,
                              QStringLiteral("Opcional. Esta informação irá refletir-se em Dashboard > Aulas de Grupo.\r\nPara definir os níveis de "
                                             "ocupação, ver em Configurações > Aulas de Grupo."));
    cost->setObjectName(QStringLiteral("lblCost"));
    QFont bf = cost->font();
    bf.setBold(true);
    cost->setFont(bf);
    v->addWidget(cost);
    v->addWidget(SchCrudLabel(QStringLiteral("Valor a aplicar conforme a ocupação da aula:"), aTab));
    auto* amounts = new QGridLayout();
    struct TAmount {
        const char* Name;
        const char* Label;
    };
    // Bind pairs this order by index with its own list of amount properties; a new or moved entry
    // needs the same change there.
    const TAmount list[] = {{"nmbValueForVeryHighOccupation", "Muito Alta"}, {"nmbValueForHighOccupation", "Alta"},
                            {"nmbValueForModerateOccupation", "Moderada"},   {"nmbValueForLowOccupation", "Baixa"},
                            {"nmbValueForVeryLowOccupation", "Muito Baixa"}, {"nmbValueForSubstitution", "Substituição"}};
    for (int i = 0; i < 6; ++i) {
        amounts->addWidget(SchCrudLabel(QString::fromUtf8(list[i].Label), aTab), 0, i);
        QDoubleSpinBox* box = SchCrudAmount(aTab, list[i].Name);
        amounts->addWidget(box, 1, i);
        FAmounts << box;
    }
    v->addLayout(amounts);
    auto* note = SchCrudLabel(QStringLiteral("Nota: Para aplicar os valores conforme a ocupação, mantenha o valor da substituição a zero"), aTab);
    note->setWordWrap(true);
    v->addWidget(note);
    FEnabled2 = new QCheckBox(QStringLiteral("Aula ativa"), aTab);
    FEnabled2->setObjectName(QStringLiteral("chkEnabled2"));
    v->addWidget(FEnabled2);
    v->addStretch(1);
    FooterButtons(aTab, v, QStringLiteral("2"));
}

// Gives each picker its two ends: OpenRequested opens the list at the id the schedule holds now,
// and Picked hands the choice to the view model.
void TFrameSchClasCRUDV2::WirePickers() {
    // Asked anew at each opening instead of being stored, because the schedule can change with
    // every load. It may be null, and then the pickers open with the fixed number in place of an
    // id.
    auto decor = [this] { return FVM->SchClasDecor(); };
    FClub->OpenRequested = [this, decor] {
        FClub->Open(decor() ? decor()->ClubId() : -9999997, TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    FSeason->OpenRequested = [this, decor] { FSeason->Open(decor() ? decor()->SeasonId() : -9999997, -9999997); };
    // The second argument is the club of the schedule, so a change of club counts from the next
    // opening of this picker.
    FStudio->OpenRequested = [this, decor] { FStudio->Open(decor() ? decor()->StudioId() : -9999997, decor() ? decor()->ClubId() : -9999997); };
    FClassX->OpenRequested = [this, decor] { FClassX->Open(decor() ? decor()->ClassXId() : -9999997, -9999997); };
    FTrainer->OpenRequested = [this, decor] { FTrainer->Open(decor() ? decor()->TrainerId() : -9999997, -9999997); };
    FClassDt->OpenRequested = [this, decor] { FClassDt->Open(decor() ? decor()->ClassDtId() : -9999997, -9999997); };
    FWeekday->OpenRequested = [this, decor] { FWeekday->Open(decor() ? decor()->DayWkId() : -9999997, -9999997); };

    // One handler serves six pickers, because the type of the picked object, not the picker,
    // selects the setter. A weekday comes as an enum entry instead of an object and is known by
    // its enum name. A null object fails every cast, so an empty pick ends in the last return and
    // changes nothing.
    auto picked = [this](TSearchedObject& aObject) {
        if (!FVM->SchClasDecor()) return;
        if (auto* club = dynamic_cast<TClub*>(aObject.Object)) FVM->SetClub(club->Id(), club->Name());
        else if (auto* season = dynamic_cast<TSeason*>(aObject.Object)) FVM->SetSeason(season->Id(), season->Description());
        else if (auto* studio = dynamic_cast<TStudio*>(aObject.Object))
            FVM->SetStudio(studio->Id(), studio->Description(), studio->ClubId() ? studio->ClubId()->Id() : 0);
        else if (auto* modality = dynamic_cast<TClassX*>(aObject.Object))
            FVM->SetClassX(modality->Id(), modality->Description(), modality->DisplayColor().ValueOrDefault());
        else if (auto* trainer = dynamic_cast<TTrainerView*>(aObject.Object)) FVM->SetTrainer(trainer->Id(), trainer->Name());
        else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TDayOfWeekX")) FVM->SetWeekday(aObject.Entry->Id());
        else return;
        MarkModified();
        // The pickers are bound for display only, so the new name appears through this refresh.
        // The title is painted again because a picked modality brings its own colour.
        FBind->Refresh();
        PaintTitle();
    };
    for (TSchClasPicker* p : {FClub, FSeason, FStudio, FClassX, FTrainer, FWeekday}) p->Picked = picked;
    // Kept apart from the shared handler because an empty object has a meaning here: it stores id
    // 0 and an empty text, where the other pickers ignore it.
    FClassDt->Picked = [this](TSearchedObject& aObject) {
        if (!FVM->SchClasDecor()) return;
        if (auto* group = dynamic_cast<TClassDt*>(aObject.Object)) FVM->SetClassDt(group->Id(), group->Description().ValueOrDefault());
        else if (aObject.IsEmpty()) FVM->SetClassDt(0, QString());  // the clear row
        else return;
        MarkModified();
        FBind->Refresh();
    };
}

// Runs once, from the constructor; a second call would connect every signal twice. Later loads
// only swap the data object behind these bindings.
void TFrameSchClasCRUDV2::Bind() {
    // Paired by position with FNumbers, so numbers[4], CancelBeforeStart, belongs to the fifth box
    // built in BuildDetails.
    const char* numbers[] = {"Availability", "AvailabilityNeedConfirm", "Advance", "AdvancePriority", "CancelBeforeStart", "ToleranceStart"};
    for (int i = 0; i < FNumbers.size(); ++i) {
        FBind->Bind(FNumbers[i], numbers[i]);
        // valueChanged also fires when the binder fills the box during a load, which is why
        // MarkModified tests FLoading.
        connect(FNumbers[i], &QSpinBox::valueChanged, this, [this] { MarkModified(); });
    }
    const char* amounts[] = {"ValueForVeryHighOccupation", "ValueForHighOccupation", "ValueForModerateOccupation",
                             "ValueForLowOccupation",      "ValueForVeryLowOccupation", "ValueForSubstitution"};
    for (int i = 0; i < FAmounts.size(); ++i) {
        FBind->Bind(FAmounts[i], amounts[i]);
        connect(FAmounts[i], &QDoubleSpinBox::valueChanged, this, [this] { MarkModified(); });
    }
    for (auto [edit, property] : {std::pair{FStart, "ClassStart"}, std::pair{FEnd, "ClassEnd"}}) {
        // A plain copy for the lambdas below, since structured bindings cannot be captured before
        // C++20.
        QTimeEdit* e = edit;
        FBind->BindCustom(e, property,
                          {QMetaType::fromType<QTime>(), [e](const QVariant& v) { e->setTime(v.toTime()); }, [e] { return QVariant(e->time()); }},
                          &QTimeEdit::timeChanged);
        connect(e, &QTimeEdit::timeChanged, this, [this] { MarkModified(); });
    }
    // Both tabs show the same active flag, so two boxes share one property.
    FBind->Bind(FEnabled1, "Enabled");
    FBind->Bind(FEnabled2, "Enabled");
    FBind->Bind(FOnline, "OnlineLink");
    FBind->Bind(FLink, "Link");
    // clicked and the textEdited below come from user actions only, so filling these fields from
    // code does not mark the schedule as modified.
    for (QCheckBox* c : {FEnabled1, FEnabled2, FOnline}) connect(c, &QCheckBox::clicked, this, [this] { MarkModified(); });
    connect(FLink, &QLineEdit::textEdited, this, [this] { MarkModified(); });
    // "Aula Online" enables the address; the address is kept while it is off.
    connect(FOnline, &QCheckBox::toggled, FLink, &QLineEdit::setEnabled);
    const std::pair<TSchClasPicker*, const char*> texts[] = {{FClub, "ClubName"},           {FSeason, "SeasonDescription"},
                                                             {FStudio, "StudioDescription"}, {FClassX, "ClassXDescription"},
                                                             {FTrainer, "TrainerName"},      {FClassDt, "ClassDtDescription"},
                                                             {FWeekday, "DayWkIdDescription"}};
    for (const auto& [picker, property] : texts) {
        TSchClasPicker* p = picker;
        // The last braces leave out the function that reads the widget: text goes from the data to
        // the button, never back. Changes of these fields pass through the Picked handlers.
        FBind->BindCustom(static_cast<QWidget*>(p->Button()), property,
                          {QMetaType::fromType<QString>(), [p](const QVariant& v) { p->SetText(v.toString()); }, {}});
    }
}

// Starts a load that ends in Loaded, perhaps after this method has returned. Until then the tabs
// are disabled and FLoading keeps the filling of the widgets from counting as user edits.
void TFrameSchClasCRUDV2::RefreshFrame(const TSchClas* aSchClas) {
    FLoading = true;
    tbSchCla->setEnabled(false);
    tbSchCla->setCurrentIndex(0);
    FVM->LoadSchClas(aSchClas);
    // The view model must have loaded by now, as SchClasDecor supplies the object to bind. Binding
    // is off while that object is swapped.
    FBind->SetActive(false);
    FBind->SetDataObject(FVM->SchClasDecor());
    FBind->SetActive(true);
    // Set directly because toggled is silent when the box keeps its state, for instance when two
    // online schedules are loaded one after the other.
    FLink->setEnabled(FOnline->isChecked());
    FExceptionChanged = false;
    // Loaded runs after an error too; otherwise the tabs would stay disabled and FLoading would go
    // on swallowing every edit.
    FExceptions->Reload([this](const QString& aError) {
        if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
        Loaded();
    });
}

// A schedule with id 0 is new and starts as Modified even if nothing was typed, so closing it asks
// first and duplicating it is refused. A stored one starts as Unchanged.
void TFrameSchClasCRUDV2::Loaded() {
    tbSchCla->setEnabled(true);
    PaintTitle();
    FLoading = false;
    Update(FVM->SchClas() && FVM->SchClas()->Id() == 0 ? TStateObj::Modified : TStateObj::Unchanged);
}

// Grey stands in while no schedule is loaded.
QColor TFrameSchClasCRUDV2::TitleColor() const {
    return FVM->SchClasDecor() ? FVM->SchClasDecor()->DisplayColor() : QColor(0x80, 0x80, 0x80);
}

void TFrameSchClasCRUDV2::PaintTitle() {
    const QColor c = TitleColor();
    FTitleStrip->setStyleSheet(QStringLiteral("QFrame#rctTitle { background: %1; } QLabel { color: white; } QPushButton { color: white; }")
                                   .arg(TAppStyle::Css(c)));
}

// The one place that sets the state, so FStateObj and the user-changes flag of the base frame stay
// in step. Every state but Unchanged counts as a change.
void TFrameSchClasCRUDV2::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
}

void TFrameSchClasCRUDV2::MarkModified() {
    if (FLoading) return;
    Update(TStateObj::Modified);
}

// Hides what floats over the tabs as well: the options popup, the enrolments frame and whatever
// the exceptions tab has open.
void TFrameSchClasCRUDV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    FOptionsMenu->hide();
    FEnrolments->Close();
    FExceptions->AutoHide();
}

// True means the caller may close at once. False means a question is now open and the caller must
// leave the editor as it is; a "yes" closes it later through FFrameCloseWithRefresh, with false
// because nothing was saved.
bool TFrameSchClasCRUDV2::AskClose() {
    if (FStateObj == TStateObj::Unchanged) return true;
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar alterações?"),
                 QStringLiteral("Foram feitas alterações. Ao fechar o formulário estas alterações serão perdidas. Continuar?"),
                 QStringLiteral("Sim, cancelar alterações"), kSchCrudBack,
                 [this] {
                     if (FFrameCloseWithRefresh) FFrameCloseWithRefresh(false);
                 },
                 {}, 160);
    return false;
}

void TFrameSchClasCRUDV2::ShowOptions(QWidget* aAt) {
    if (FOptionsMenu->isVisible()) {
        FOptionsMenu->hide();
        return;
    }
    // Lines up the right edges and puts the popup on top of the button. With a popup of 170 by 90
    // and a button 40 wide, the offset is (-130, -90) from the button's corner, in coordinates of
    // the frame.
    const QPoint at = aAt->mapTo(this, QPoint(aAt->width() - FOptionsMenu->width(), -FOptionsMenu->height()));
    FOptionsMenu->move(at);
    PopupRule::Follow(FOptionsMenu, aAt);
    // The popup is a sibling of the tab widget, so it has to be raised to be drawn above it.
    FOptionsMenu->raise();
    FOptionsMenu->show();
}

// May run twice for one click. The first pass, with true, can come back with the booking message,
// which SaveQuestion puts to the user; a "yes" saves again with false. The tabs are disabled
// meanwhile, so each way out has to enable them again.
void TFrameSchClasCRUDV2::Save(bool aScheduledClassWarning) {
    StartCursor();
    tbSchCla->setEnabled(false);
    FVM->SaveUpdate(aScheduledClassWarning, [this, aScheduledClassWarning](bool aSuccess, const QString& aMessage) {
        StopCursor();
        if (aSuccess) {
            tbSchCla->setEnabled(true);
            // Set before the close callback, so that a check through AskClose finds nothing left
            // to confirm.
            Update(TStateObj::Unchanged);
            if (FFrameCloseWithRefresh) FFrameCloseWithRefresh(true);
            return;
        }
        // The case is recognised by its text alone, so this sentence must stay equal to the one in
        // the view model's message. Testing the flag as well stops the second pass from asking
        // again: the same message is then shown as plain information.
        if (aScheduledClassWarning && aMessage.contains(QStringLiteral("Já tem marcações para este horário."))) {
            // The editor stays disabled until the question is answered.
            SaveQuestion(aMessage + QStringLiteral("\r\n") + QStringLiteral("Deseja continuar?"));
            return;
        }
        tbSchCla->setEnabled(true);
        ShowBaseInfoMessage(aMessage);
    });
}

void TFrameSchClasCRUDV2::SaveQuestion(const QString& aMessage) {
    // The tabs are still disabled from Save. "Yes" keeps them so and saves again, while "no"
    // enables them and leaves the edits in place.
    TFrameMyDialog* d = ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Alterar horario?"), aMessage,
                                      QStringLiteral("Sim, alterar o horário"), kSchCrudBack, [this] { Save(false); },
                                      [this] { tbSchCla->setEnabled(true); }, 160);
    // Its close button answers as "Não".
    if (d) connect(d->btnClose, &QToolButton::clicked, this, [this] { tbSchCla->setEnabled(true); });
}

// Deletes only after a "yes". The editor closes on success; on failure it stays open with its
// state untouched.
void TFrameSchClasCRUDV2::RemoveSchClas() {
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Eliminar o horário?"), QStringLiteral("Quer mesmo eliminar o horário?"),
                 QStringLiteral("Sim, eliminar horário"), kSchCrudBack,
                 [this] {
                     tbSchCla->setEnabled(false);
                     StartCursor();
                     FVM->DeleteSchClas(FVM->SchClas() ? FVM->SchClas()->Id() : 0, [this](bool aSuccess, const QString& aError) {
                         tbSchCla->setEnabled(true);
                         StopCursor();
                         if (aSuccess) {
                             Update(TStateObj::Unchanged);
                             if (FFrameCloseWithRefresh) FFrameCloseWithRefresh(true);
                             return;
                         }
                         // A failure without a text of its own still gets a general message
                         // instead of an empty box.
                         ShowBaseInfoMessage(aError.isEmpty() ? QStringLiteral("Não é possível eliminar") : aError);
                     });
                 },
                 {}, 160);
}

// Pending edits are refused first, then whatever reason the view model gives; an empty refusal
// means the copy may be made.
void TFrameSchClasCRUDV2::DuplicateSchClasClick() {
    if (FStateObj != TStateObj::Unchanged) {
        ShowBaseInfoMessage(QStringLiteral("Horário alterado, não é possível duplicar."));
        return;
    }
    if (const QString refusal = FVM->DuplicateRefusal(); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // The buttons are in reverse order here: the first one goes back and has no callback, and the
    // second one duplicates. That is why the action is the second function.
    ShowQuestion(TMyDialogType::mdtNoYesConfirm, QStringLiteral("Duplicar o horário?"), FVM->DuplicateQuestion(), kSchCrudBack,
                 QStringLiteral("Sim, duplicar horário"), {},
                 [this] {
                     // The view model turns to the copy first, the widgets are then brought in
                     // line with it, and the copy is saved like any other schedule, booking
                     // warning included.
                     FVM->DuplicateSchClas();
                     FBind->Refresh();
                     Save(true);
                 },
                 160);
}

// The enrolments are loaded at each opening, and the frame is shown only if there is at least one;
// an error or an empty list ends in a message instead.
void TFrameSchClasCRUDV2::OpenSchCEnt() {
    if (!TSysVarSettingsVantor::GetInstance().UseSchCEnt()) return;
    StartCursor();
    FVM->LoadSchCEnt([this](const QString& aError) {
        // Comes before the checks, so the cursor is restored on each of the three ways out.
        StopCursor();
        if (!aError.isEmpty()) {
            ShowBaseErrorMessage(aError);
            return;
        }
        if (FVM->SchCEntDecorList().isEmpty()) {
            ShowBaseInfoMessage(QStringLiteral("Ainda não há inscrições nesta turma."));
            return;
        }
        FEnrolments->Show(FVM->SchCEntDecorList());
    });
}
