/*
 * Lets the user choose what follows a first, second and third absence, and saves the three choices
 * together. Build creates one picker and one lookup list for each absence, and all the lists
 * report to SearchObject, which finds the open picker and stores the choice in the view model. The
 * view model's PositionsChanged signal brings the texts back to the buttons through ShowPositions.
 * Refresh and Save disable the whole content until their callback arrives, and they also keep the
 * save button and the user-changes flag in step.
 */
#include "Frame.BlockClassSetting.h"

#include "ClassCatalogue.Widgets.h"
#include "Enum.Translator.h"
#include "Frame.Header.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Sys.Style.Vantor.h"
#include "ViewModel.BlockClassSetting.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameBlockClassSetting::TFrameBlockClassSetting(QWidget* aOwner)
    : TfrFrame(aOwner), FViewModel(new TViewModelBlockClassSetting(this)) {
    setObjectName(QStringLiteral("TFrameBlockClassSetting"));
    WatchTasks(&FViewModel->Tasks());
    // Must come before ShowPositions, which writes to the pickers created here.
    Build();
    connect(FViewModel, &TViewModelBlockClassSetting::PositionsChanged, this, &TFrameBlockClassSetting::ShowPositions);
    ShowPositions();
    Refresh();
}

TFrameBlockClassSetting::~TFrameBlockClassSetting() = default;

// Creates the header, the tab with the pickers and notes, and the footer with the save button.
void TFrameBlockClassSetting::Build() {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    root->addWidget(rcBackground);
    auto* lay = new QVBoxLayout(rcBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    frmHeader = new TFrameHeader(rcBackground, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(84);
    frmHeader->ConfigForNoSearch();
    frmHeader->SetNewObjectTitle(Title);
    lay->addWidget(frmHeader);

    tcBlock = new QTabWidget(rcBackground);
    tcBlock->setObjectName(QStringLiteral("tcBlock"));
    auto* page = new QWidget(tcBlock);
    page->setObjectName(QStringLiteral("tiBlock"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    const char* captions[] = {"Quando ocorrer a primeira falta", "Quando ocorrer a segunda falta",
                              "Quando ocorrer a terceira falta"};
    const char* names[] = {"ffrmFirstAbsence", "ffrmSecondAbsence", "ffrmThirdAbsence"};
    // One pass for each absence. The picker takes its object name from names and its list adds
    // "OS" to it, as in ffrmFirstAbsence and ffrmFirstAbsenceOS.
    for (int i = 0; i < 3; ++i) {
        auto* list = new TFrameSmallSearchForPopup(page, this, QStringLiteral("Description"), false, QString());
        list->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("OS"));
        list->SetClassName(QStringLiteral("TClassMemberAbsent"));
        auto* picker = new TFrameSearchWithButtonAndPopup(page, QStringLiteral("MyLightGrayButton"), 100, false);
        picker->setObjectName(QString::fromLatin1(names[i]));
        // The list is attached before Init runs.
        picker->ffrmObjectSearch = list;
        picker->Init();
        picker->setMinimumHeight(36);
        picker->setMinimumWidth(320);
        picker->setMaximumWidth(320);
        // picker and list are captured by value, since both are locals of this pass. StartSearch
        // comes first: IsSearching is how SearchObject later tells which of the three pickers a
        // choice belongs to.
        connect(picker->btnObjctId, &QAbstractButton::clicked, this, [picker, list] {
            picker->StartSearch();
            list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
        });
        Pickers[size_t(i)] = picker;
        Lookups[size_t(i)] = list;
        grid->addWidget(ClassCatalogue::Caption(QString::fromUtf8(captions[i]), page), i, 0);
        grid->addWidget(picker, i, 1, Qt::AlignLeft);
    }
    // Rows 0 to 2 hold the pickers. From here row counts on: a gap at 3, notes at 4 to 7, a gap at
    // 8, the bold heading at 9 and its text at 10, so the stretch lands on row 11.
    int row = 3;
    auto note = [&](const QString& aText, bool aBold = false) {
        QLabel* l = ClassCatalogue::Caption(aText, page);
        l->setWordWrap(true);
        if (aBold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        // Spans all three columns, so that a long text wraps over the full width and not within
        // the caption column.
        grid->addWidget(l, row++, 0, 1, 3);
        return l;
    };
    grid->setRowMinimumHeight(row++, 12);
    note(QStringLiteral("As reservas não confirmadas são consideradas faltas."));
    note(QStringLiteral("As faltas são analisadas com base nos últimos 30 dias e aplicadas automaticamente no final de cada dia, "
                        "durante a madrugada."));
    note(QStringLiteral("Sempre que é aplicado um bloqueio, o sistema adiciona uma nota de bloqueio a futuras reservas na ficha do "
                        "cliente."));
    note(QStringLiteral("Para remover o bloqueio, basta concluir a nota associada."));
    grid->setRowMinimumHeight(row++, 12);
    note(QStringLiteral("Muito Importante:"), true);
    note(QStringLiteral("É essencial a supervisão do professor na confirmação de reservas no próprio dia. Em caso de "
                        "engano/esquecimento na confirmação, no dia seguinte, o cliente ficará com o acesso a reservas bloqueado."));
    grid->setRowStretch(row, 1);
    // The empty third column takes the spare width, which keeps the pickers next to their
    // captions.
    grid->setColumnStretch(2, 1);
    tcBlock->addTab(page, QStringLiteral("Detalhes"));
    TSysStyleVantor::TabPaintSimple(tcBlock, 42, true);
    lay->addWidget(tcBlock, 1);

    auto* foot = new QWidget(rcBackground);
    auto* footLay = new QHBoxLayout(foot);
    footLay->setContentsMargins(16, 4, 16, 4);
    btnSave = new QPushButton(QStringLiteral("Gravar"), foot);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setMinimumSize(128, 34);
    // Stays disabled until a choice is made, since there is nothing to save before that.
    btnSave->setEnabled(false);
    footLay->addStretch(1);
    footLay->addWidget(btnSave);
    lay->addWidget(foot);
    connect(btnSave, &QPushButton::clicked, this, &TFrameBlockClassSetting::Save);
}

// The view model numbers its positions from 1 and the arrays from 0, so Pickers[0] shows
// Position(1).
void TFrameBlockClassSetting::ShowPositions() {
    for (int i = 0; i < 3; ++i) Pickers[size_t(i)]->btnObjctId->setText(FViewModel->Position(i + 1).Description);
}

void TFrameBlockClassSetting::Refresh() {
    // A load during a save would replace the values being saved, so the request is dropped.
    if (FViewModel->Tasks().IsRunning(QStringLiteral("save"))) return;
    rcBackground->setEnabled(false);
    FViewModel->GetSettings([this](bool aOk, const QString& aText) {
        rcBackground->setEnabled(true);
        // The rows have just been read again, so no choice is pending. This is done after a failed
        // load too, before its error is shown.
        btnSave->setEnabled(false);
        SetHasUserChanges(false);
        if (!aOk) ShowBaseErrorMessage(aText);
        UpdateEffects(rcBackground);
    });
}

void TFrameBlockClassSetting::SearchObject(TSearchedObject& aObject) {
    // Only the absence values count; the lookups of this screen list nothing else.
    if (!aObject.Entry) return;
    const QString name = aObject.Entry->EnumName();
    // An entry that names another enum is refused; one with no enum name is accepted.
    if (!name.isEmpty() && name != QLatin1String("TClassMemberAbsent")) return;
    for (int i = 0; i < 3; ++i) {
        TFrameSearchWithButtonAndPopup* picker = Pickers[size_t(i)];
        // The lookups share this handler, so the open picker decides the position: with the second
        // one searching, i is 1 and the value goes to position 2. If none is searching, the choice
        // is dropped.
        if (!picker->IsSearching()) continue;
        FViewModel->SetClassMemberAbsent(aObject.Entry->Id(), i + 1);
        picker->EndSearch();
        btnSave->setEnabled(true);
        SetHasUserChanges(true);
        return;
    }
}

void TFrameBlockClassSetting::Save() {
    // Stricter than the check in Refresh: a running load blocks the save as well, because the
    // values may still change.
    if (FViewModel->Tasks().IsBusy()) return;
    rcBackground->setEnabled(false);
    FViewModel->SaveSettings([this](bool aOk, const QString& aMessage) {
        rcBackground->setEnabled(true);
        if (aOk) {
            // Only a successful save clears the pending state. After a refusal the button stays
            // enabled and the changes stay marked, so the user can try again.
            btnSave->setEnabled(false);
            SetHasUserChanges(false);
            ShowBaseSaveOk();
        } else {
            ShowBaseInfoMessage(aMessage);
        }
    });
}
