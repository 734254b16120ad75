#include "Frame.Setting.h"
#include "Ui.PopupRule.h"

#include "Grid.View.h"
#include "Shell.Icons.h"
#include "Sys.InitApp.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"
#include "ViewModel.Setting.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kMaxValue = 1024;
}  // namespace

TFrameSetting::TFrameSetting(QWidget* aParent, TModuleId aModuleId)
    : TfrFrame(aParent), FViewModel(new TViewModelSetting(aModuleId, this)) {
    setObjectName(QStringLiteral("FrameSetting"));
    WatchTasks(&FViewModel->Tasks());
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* top = new QHBoxLayout();
    QString module = TSysInitApp::GetModuleIdName(aModuleId);
    if (module.isEmpty()) module = EnumName(aModuleId);  // a module without a product name
    FTitle = new QLabel(module + QStringLiteral(" - Opções"), this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = FTitle->font();
    tf.setBold(true);
    tf.setPixelSize(15);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), QColor(0x23, 0x2b, 0x31)));
    top->addWidget(FTitle, 1);
    FShowAllButton = new QToolButton(this);
    FShowAllButton->setObjectName(QStringLiteral("btnShowAll"));
    FShowAllButton->setText(QStringLiteral("Mostrar todas"));
    FShowAllButton->setCheckable(true);
    connect(FShowAllButton, &QToolButton::clicked, this, &TFrameSetting::btnShowAllClick);
    top->addWidget(FShowAllButton);
    layout->addLayout(top);

    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FViewModel->Rows());
    FGrid->SetStretchField(QStringLiteral("KeyValue"));
    FGrid->setMinimumHeight(150);
    // The edit cells name their picture.
    TDataGrid::SetPicture(QStringLiteral("edit"), EditIcon().pixmap(20, 20).toImage());
    ConfigGrid(FGrid);
    connect(FGrid, &TDataGrid::LinkClicked, this, &TFrameSetting::grdDataCellAnchorClick);
    layout->addWidget(FGrid, 1);

    // The edit popup, over the list.
    FEdit = new QFrame(this);
    FEdit->setObjectName(QStringLiteral("pppSettingEdit"));
    FEdit->setFrameShape(QFrame::StyledPanel);
    FEdit->setAutoFillBackground(true);
    auto* el = new QVBoxLayout(FEdit);
    auto* head = new QHBoxLayout();
    auto* headTitle = new QLabel(QStringLiteral("ALTERAR OPÇÃO"), FEdit);
    QFont hf = headTitle->font();
    hf.setBold(true);
    headTitle->setFont(hf);
    head->addWidget(headTitle, 1);
    auto* close = new QToolButton(FEdit);
    close->setObjectName(QStringLiteral("btnCloseSettingEdit"));
    close->setAutoRaise(true);
    close->setIcon(TShellIcons::Icon(QStringLiteral("x"), font));
    connect(close, &QToolButton::clicked, this, &TFrameSetting::btnCloseSettingEditClick);
    PopupRule::FollowCloseButton(FEdit, close);
    head->addWidget(close);
    el->addLayout(head);
    FEditDescription = new QLabel(FEdit);
    FEditDescription->setWordWrap(true);
    el->addWidget(FEditDescription);
    FTypeDesc = new QLabel(FEdit);
    FTypeDesc->setWordWrap(true);
    el->addWidget(FTypeDesc);
    FValue = new QPlainTextEdit(FEdit);
    FValue->setObjectName(QStringLiteral("mmKeyValue"));
    el->addWidget(FValue, 1);
    connect(FValue, &QPlainTextEdit::textChanged, this, [this] {
        // No more than a value holds.
        QString text = FValue->toPlainText();
        if (text.size() > kMaxValue) {
            text.truncate(kMaxValue);
            FValue->setPlainText(text);
            FValue->moveCursor(QTextCursor::End);
        }
        FViewModel->SetKeyValue(text);
    });
    FSave = new QToolButton(FEdit);
    FSave->setObjectName(QStringLiteral("btnUpdateSettingEdit"));
    FSave->setText(QStringLiteral("Guardar"));
    FSave->setMinimumSize(120, 34);
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), QColor(0x23, 0x2b, 0x31));
    const QColor text = TAppStyle::SettingColor(QStringLiteral("ButtonTextActiveColor"), QColor(0xFF, 0xFF, 0xFF));
    FSave->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; }").arg(fill.name(), text.name()));
    connect(FSave, &QToolButton::clicked, this, &TFrameSetting::btnUpdateSettingEditClick);
    el->addWidget(FSave, 0, Qt::AlignRight);
    FEdit->hide();
    FGrid->setEnabled(false);
}

QIcon TFrameSetting::EditIcon() {
    TViewModelImages& images = TViewModelImages::GetInstance();
    return images.Icon(TImageListId::DialogBitmaps, images.IndexOf(TImageListId::DialogBitmaps, QStringLiteral("Edit")),
                       TAppStyle::SettingColor(QStringLiteral("LinkColor"), QColor(0x1E, 0x88, 0xE5)));
}

void TFrameSetting::Refresh() { LoadData(); }

void TFrameSetting::LoadData() {
    setEnabled(false);
    FViewModel->GetAllSettinList(FShowAll, [this](const QString& aError) {
        ShowList();
        setEnabled(true);
        if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
    });
}

void TFrameSetting::ShowList() {
    const bool rows = FViewModel->Rows()->RowCount() > 0;
    FGrid->setEnabled(rows);
    if (rows) FGrid->SelectFirstRow();
}

void TFrameSetting::btnShowAllClick() {
    FShowAll = !FShowAll;
    FShowAllButton->setChecked(FShowAll);
    LoadData();
}

void TFrameSetting::grdDataCellAnchorClick(int aRow, const QString& aField, const QString& aAnchor) {
    Q_UNUSED(aAnchor);
    if (FViewModel->Rows()->RowCount() == 0) return;
    FGrid->SelectSourceRow(aRow);
    if (aField != QLatin1String("Edit") || !FViewModel->EditSetting(aRow)) return;
    const TSettingRow& s = FViewModel->Setting();
    // The server takes new values of the settings a user may edit only.
    if (!s.EditableByUser) return;
    FEditDescription->setText(QStringLiteral("Opção: ") + (s.Description.isEmpty() ? s.KeyField : s.Description));
    FTypeDesc->setText(TViewModelSetting::KeyValueTypeDesc(s.KeyValueType));
    // A secret is typed again, never shown.
    FValue->setPlainText(TViewModelSetting::IsSecretKey(s.KeyField) ? QString() : s.KeyValue);
    FViewModel->SetKeyValue(FValue->toPlainText());
    PlaceEdit();
    FEdit->show();
    FEdit->raise();
    FValue->setFocus();
}

bool TFrameSetting::IsEditOpen() const { return !FEdit->isHidden(); }

void TFrameSetting::btnCloseSettingEditClick() { FEdit->hide(); }

void TFrameSetting::btnUpdateSettingEditClick() {
    const QString wrong = TViewModelSetting::CheckValue(FViewModel->Setting().KeyValueType, FViewModel->Setting().KeyValue);
    if (!wrong.isEmpty()) {
        ShowBaseInfoMessage(wrong);
        return;
    }
    FEdit->hide();
    setEnabled(false);
    FViewModel->SaveUpdateSetting(FShowAll, [this](const QString& aMessage, bool aSuccess) {
        setEnabled(true);
        ShowList();
        if (aSuccess) ShowBaseSaveOkWithText(aMessage);
        else ShowBaseInfoMessage(aMessage);
    });
}

void TFrameSetting::PlaceEdit() {
    const QSize size(std::min(460, width() - 20), std::min(300, height() - 20));
    FEdit->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void TFrameSetting::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (!FEdit->isHidden()) PlaceEdit();
}
