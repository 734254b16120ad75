/*
 * Loads the class occupation ranges through a view model, shows them in number boxes and a
 * coloured bar, and writes them back on request. The view model owns the numbers: an edited upper
 * bound goes to it first, and then all the boxes and the bar are redrawn from its answer. A load
 * and a save both disable the frame until their callback runs. The level value doubles as the
 * index into the look table, the box and bar arrays and the grid rows, so their order must agree.
 */
#include "Frame.OccupatCRUD.h"

#include "Sys.RecordVersion.h"

#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.OccupatCRUD.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Min and Max are the object names of a level's two boxes. Setting is the key its bar colour is
// looked up by, and Default is the colour passed as the fallback.
struct TOccupatLook {
    const char* Min;
    const char* Max;
    const char* Setting;
    const char* Default;
};

// By level: very high .. very low.
const TOccupatLook kOccupatLook[5] = {
    {"nmbOcVeryHighMin", "nmbOcVeryHighMax", "Graph13Color", "$FF506B24"},
    {"nmbOcHighMin", "nmbOcHighMax", "Graph12Color", "$FF8CBD3F"},
    {"nmbOcModerateMin", "nmbOcModerateMax", "Graph03Color", "$FFF28F20"},
    {"nmbOcLowMin", "nmbOcLowMax", "Graph05Color", "$FFE42426"},
    {"nmbOcVeryLowMin", "nmbOcVeryLowMax", "Graph14Color", "$FF9E191B"},
};

// The box belongs to aParent. Three decimals are kept, so a value set with more is rounded, and
// one outside 0 to 100 is clamped.
QDoubleSpinBox* OccupatBox(QWidget* aParent, const char* aName, bool aReadOnly) {
    auto* box = new TNumberBox(aParent);
    box->setObjectName(QString::fromLatin1(aName));
    box->setRange(0, 100);
    box->setDecimals(3);
    box->setReadOnly(aReadOnly);
    box->setButtonSymbols(aReadOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    box->setMinimumWidth(110);
    box->setMinimumHeight(32);
    return box;
}

}  // namespace

// The bar cells, boxes and save button must exist before SetStateObj and Refresh run at the end,
// because both reach into them.
TFrameOccupatCRUD::TFrameOccupatCRUD(QWidget* aOwner, iDestroyFrame* aDestroyFrame) : TfrFrame(aOwner), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFrameOccupatCRUD"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(40, 30, 40, 30);
    root->setSpacing(18);
    auto* title = new QLabel(QStringLiteral("Níveis de ocupação das aulas (%)"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    title->setFont(f);
    root->addWidget(title);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("lytBar"));
    bar->setFixedHeight(28);
    bar->setMaximumWidth(640);
    FBarLayout = new QHBoxLayout(bar);
    FBarLayout->setContentsMargins(0, 0, 0, 0);
    FBarLayout->setSpacing(0);
    // Left to right: very low .. very high.
    for (int level = TViewModelOccupatCRUD::VeryLow; level >= TViewModelOccupatCRUD::VeryHigh; --level) {
        auto* cell = new QFrame(bar);
        cell->setObjectName(QStringLiteral("rctBar%1").arg(level));
        const QColor c = TAppStyle::SettingColor(kOccupatLook[level].Setting, TAppStyle::ColorOf(QString::fromLatin1(kOccupatLook[level].Default)));
        cell->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %1;").arg(TAppStyle::Css(c)));
        // The equal stretch is only a start: DrawBar replaces it with the real widths.
        FBarLayout->addWidget(cell, 1);
        FBar[level] = cell;
    }
    root->addWidget(bar);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    for (int level = TViewModelOccupatCRUD::VeryHigh; level <= TViewModelOccupatCRUD::VeryLow; ++level) {
        auto* label = new QLabel(TViewModelOccupatCRUD::LevelText(level), this);
        label->setMinimumWidth(200);
        grid->addWidget(label, level, 0);
        FMin[level] = OccupatBox(this, kOccupatLook[level].Min, true);
        grid->addWidget(FMin[level], level, 1);
        grid->addWidget(new QLabel(QStringLiteral("a"), this), level, 2);
        FMax[level] = OccupatBox(this, kOccupatLook[level].Max, level == TViewModelOccupatCRUD::VeryHigh);
        grid->addWidget(FMax[level], level, 3);
        // The top level's upper box is read-only and stays unconnected, so it never starts an
        // edit.
        if (level != TViewModelOccupatCRUD::VeryHigh)
            connect(FMax[level], &QDoubleSpinBox::valueChanged, this, [this, level](double aValue) { UpperEdited(level, aValue); });
    }
    FMax[TViewModelOccupatCRUD::VeryHigh]->setValue(100);
    grid->setColumnStretch(4, 1);
    root->addLayout(grid);

    FSave = new TColorButton(this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    FSave->setText(QStringLiteral("Guardar"));
    FSave->setFixedSize(160, 40);
    FSave->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x00, 0x7A, 0xFF)), QColor(), QColor(Qt::white));
    connect(FSave, &QAbstractButton::clicked, this, &TFrameOccupatCRUD::btnSaveClick);
    root->addWidget(FSave);
    root->addStretch(1);

    FVM = new TViewModelOccupatCRUD(this);
    WatchTasks(&FVM->Tasks());
    // The button starts enabled, so this call is what greys it out before the first load answers.
    SetStateObj(TStateObj::Unchanged);
    Refresh();
}

TFrameOccupatCRUD::~TFrameOccupatCRUD() = default;

// The argument is ignored: the owner is handed this frame's parent widget, and without an owner
// nothing happens.
void TFrameOccupatCRUD::DestroyFrame(QWidget*) {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// The change flag is set first because the button's enabled state is read back from it.
void TFrameOccupatCRUD::SetStateObj(TStateObj aState) {
    FStateObj = aState;
    SetHasUserChanges(aState != TStateObj::Unchanged);
    DrawBar();
    FSave->setEnabled(HasUserChanges());
}

void TFrameOccupatCRUD::Refresh() {
    setEnabled(false);
    FVM->GetAllOccupat([this](const QString& aError) {
        setEnabled(true);
        if (!aError.isEmpty()) {
            // After a failed load the boxes and the change state stay as they were.
            ShowBaseErrorMessage(aError);
            return;
        }
        ShowLevels();
        SetStateObj(TStateObj::Unchanged);
    });
}

void TFrameOccupatCRUD::ShowLevels() {
    // setValue emits valueChanged, which would land in UpperEdited and mark a plain load as
    // modified; the flag stops that.
    FIsCalculating = true;
    for (int level = TViewModelOccupatCRUD::VeryHigh; level <= TViewModelOccupatCRUD::VeryLow; ++level) {
        FMin[level]->setValue(FVM->Range(level).Lower);
        FMax[level]->setValue(FVM->Range(level).Upper);
    }
    DrawBar();
    FIsCalculating = false;
}

void TFrameOccupatCRUD::UpperEdited(int aLevel, double aValue) {
    if (FIsCalculating) return;
    FVM->SetUpper(aLevel, aValue);
    // All levels are rewritten, not just the edited one, since the view model may have moved its
    // neighbours.
    ShowLevels();
    SetStateObj(TStateObj::Modified);
}

void TFrameOccupatCRUD::DrawBar() {
    if (!FBarLayout) return;
    for (int level = TViewModelOccupatCRUD::VeryHigh; level <= TViewModelOccupatCRUD::VeryLow; ++level) {
        // Stretch factors are whole numbers, so the width is scaled by 100 to keep two decimals:
        // 12.5 becomes 1250. Anything below 0.01 truncates to 0 and its cell is hidden.
        const int stretch = int(FVM ? FVM->Width(level) * 100 : 0);
        FBarLayout->setStretchFactor(FBar[level], stretch);
        FBar[level]->setVisible(stretch > 0);
    }
}

QList<int> TFrameOccupatCRUD::BarStretches() const {
    QList<int> out;
    // Cells were added from very low to very high, so this loop runs the same way to return them
    // as drawn.
    for (int level = TViewModelOccupatCRUD::VeryLow; level >= TViewModelOccupatCRUD::VeryHigh; --level)
        out << FBarLayout->stretch(FBarLayout->indexOf(FBar[level]));
    return out;
}

void TFrameOccupatCRUD::btnSaveClick() {
    setEnabled(false);
    FVM->SaveOccupat([this](const QString& aMessage, bool aAllSaved) {
        setEnabled(true);
        // The state is reset before reloading, so the button is already off while the stored
        // levels are fetched.
        if (aAllSaved) {
            SetStateObj(TStateObj::Unchanged);
            Refresh();
            return;
        }
        // The outcome is recognised by its exact text, so this literal must match the view model's
        // message. The edits stay in the boxes and can be saved again.
        if (aMessage == QStringLiteral("Ocorreu um erro na gravação!")) {
            ShowBaseErrorMessage(aMessage);
            return;
        }
        ShowBaseInfoMessage(aMessage);
        // A row refused after others were written, or levels another desk
        // saved since these were read: show what the server now holds.
        if (aMessage.endsWith(QStringLiteral("Os níveis seguintes não foram gravados.")) || RecordVersion::IsStale(aMessage)) Refresh();
    });
}
