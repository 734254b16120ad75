/*
 * Builds the widgets of a five-step import wizard and leaves the rules to the caller: the page
 * builders hand back pointers to the parts the caller fills or connects, and clicks reach it
 * through the callbacks it passes in. ShowStep then moves the page stack, the caption and the menu
 * together, while TWorkBar polls a running job through its timer and draws the stage it is told.
 * Apart from the work bar's own pointers nothing is kept here. The widgets belong to their Qt
 * parents, so the returned pointers are valid only as long as the parent lives.
 */
#include "Import.Wizard.h"

#include "Frame.DateBox.h"

#include "Frame.MenuOptions.h"
#include "Grid.View.h"
#include "Members.Layout.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ImportWizard {

QString StepText(int aStep) {
    switch (aStep) {
    case stFile: return QStringLiteral("Carregamento do ficheiro CSV");
    case stMapping: return QStringLiteral("Correspondência de dados");
    case stPreview: return QStringLiteral("Pré-visualização dos dados a importar");
    case stSend: return QStringLiteral("Concluir importação");
    // Covers stResults and also any number outside TStep, so a caption is returned in every case.
    default: return QStringLiteral("Processo de importação concluído");
    }
}

QString FileIntro(int aMaxRows) {
    return QStringLiteral("<p>Este processo permite-lhe  importar  ficheiros  de dados separados por vírgula (<b>csv</b>).<br>"
                          "O ficheiro  a importar  não pode  conter mais de ") +
           QString::number(aMaxRows) +
           QStringLiteral(" registos.<br><span> </span><br>Antes de iniciar  o processo de importação  certifique-se de que:</p>"
                          "<p>    - a primeira  linha  do ficheiro  contém  o nome  das colunas  a  serem  importadas;</p>"
                          "<p>    - os dados referentes  a datas devem  respeitar o formato  dia  mês  ano (dd/mm/aaaa);</p>"
                          "<p>    - as importações  concluídas  não  podem  ser revertidas;</p>");
}

QLabel* RedText(QWidget* aParent, const QString& aName) {
    auto* l = new QLabel(aParent);
    l->setObjectName(aName);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC0, 0x30, 0x30)));
    return l;
}

QLabel* RichText(const QString& aText, QWidget* aParent, const QString& aName) {
    auto* l = new QLabel(aText, aParent);
    if (!aName.isEmpty()) l->setObjectName(aName);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QDateEdit* DateEdit(QWidget* aParent, const QString& aName) {
    auto* d = new TDateEdit(QDate(2000, 1, 1), aParent);
    if (!aName.isEmpty()) d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setFixedWidth(160);
    return d;
}

// aSubtitle and aCloseButton are outputs, overwritten with the new widgets. The subtitle starts
// empty and gets its text from ShowStep, so the caller has to keep that pointer.
QFrame* TitleBar(QWidget* aParent, const QString& aTitle, const QString& aSubtitleName, QLabel*& aSubtitle,
                 QPushButton*& aCloseButton, std::function<void()> aClose) {
    auto* titleBar = new QFrame(aParent);
    titleBar->setObjectName(QStringLiteral("gplTitle"));
    // A plain child frame does not paint its palette's Window colour by itself; without this the
    // header colour set below would not show.
    titleBar->setAutoFillBackground(true);
    QPalette tp = titleBar->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeaderColor"), QColor(0x26, 0x6B, 0xA6)));
    titleBar->setPalette(tp);
    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(20, 8, 12, 8);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(aTitle, titleBar);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    title->setFont(tf);
    const QColor headerText = TAppStyle::SettingColor(QStringLiteral("FormTextHeaderColor"), Qt::white);
    TAppStyle::SetTextColor(title, headerText);
    aSubtitle = new QLabel(titleBar);
    aSubtitle->setObjectName(aSubtitleName);
    TAppStyle::SetTextColor(aSubtitle, headerText);
    titles->addWidget(title);
    titles->addWidget(aSubtitle);
    // The stretch gives the titles all spare width, which keeps the close button at the right
    // edge.
    titleRow->addLayout(titles, 1);
    aCloseButton = new QPushButton(QStringLiteral("Fechar"), titleBar);
    aCloseButton->setObjectName(QStringLiteral("btnClose"));
    // The callback is copied into the connection, and titleBar as its context ends the connection
    // when the bar is destroyed. An empty function is accepted: the click then does nothing.
    QObject::connect(aCloseButton, &QPushButton::clicked, titleBar, [aClose] {
        if (aClose) aClose();
    });
    titleRow->addWidget(aCloseButton, 0, Qt::AlignTop);
    return titleBar;
}

// Row i belongs to aLabels[i] for the life of the grid. FillChoices, Choice and Choices find the
// boxes by that row number and by column 1, so neither the row order nor the columns may change
// without them.
QTableWidget* MappingGrid(QWidget* aParent, const QString& aName, const QStringList& aLabels, const QString& aSkip,
                          const QStringList& aBoxNames) {
    auto* grid = new QTableWidget(int(aLabels.size()), 2, aParent);
    grid->setObjectName(aName);
    grid->setHorizontalHeaderLabels({QStringLiteral("Dados do Cliente"), QStringLiteral("Dados do Ficheiro")});
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int i = 0; i < int(aLabels.size()); ++i) {
        auto* item = new QTableWidgetItem(aLabels[i]);
        // Enabled is the only flag, so a caption looks normal but can be neither selected nor
        // edited.
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(i, 0, item);
        auto* box = new QComboBox(grid);
        // The name list may be shorter than the labels; the boxes past its end stay unnamed.
        if (i < aBoxNames.size()) box->setObjectName(aBoxNames[i]);
        box->addItem(aSkip);
        // The table takes ownership of the box and deletes it with the cell.
        grid->setCellWidget(i, 1, box);
    }
    return grid;
}

// Refilling drops whatever was chosen before, even if the same text is offered again. The first
// entry becomes the choice, so aChoices should begin with the option meant for a field nobody has
// mapped.
void FillChoices(QTableWidget* aGrid, const QStringList& aChoices) {
    for (int i = 0; i < aGrid->rowCount(); ++i) {
        auto* box = qobject_cast<QComboBox*>(aGrid->cellWidget(i, 1));
        // A row whose cell holds no choice box is passed over.
        if (!box) continue;
        box->clear();
        box->addItems(aChoices);
        box->setCurrentIndex(0);
    }
}

// A row without a box gives an empty text, which ImportColumns::Apply takes as "leave this field's
// mapping as it was".
QString Choice(const QTableWidget* aGrid, int aRow) {
    auto* box = qobject_cast<QComboBox*>(aGrid->cellWidget(aRow, 1));
    return box ? box->currentText() : QString();
}

QStringList Choices(const QTableWidget* aGrid) {
    QStringList choices;
    // One entry is added per row, empty ones included, because ImportColumns::Apply pairs labels
    // and choices by position; leaving one out would shift every later field to the wrong column.
    for (int i = 0; i < aGrid->rowCount(); ++i) choices << Choice(aGrid, i);
    return choices;
}

// "Limpar" is wired here, but "Abrir..." is not: the caller connects p.Open, puts the chosen name
// in p.File and writes any problem to p.Error.
TFilePage FilePage(QWidget* aParent, int aMaxRows, const QString& aIntroName, const QString& aFileName, const QString& aErrorName,
                   bool aOpenFirst) {
    TFilePage p;
    p.Page = new QWidget(aParent);
    p.Page->setObjectName(QStringLiteral("tbiFileSelect"));
    auto* lay = new QVBoxLayout(p.Page);
    lay->setContentsMargins(40, 24, 40, 24);
    lay->addWidget(RichText(FileIntro(aMaxRows), p.Page, aIntroName));
    auto* row = new QHBoxLayout;
    p.File = new QLineEdit(p.Page);
    p.File->setObjectName(aFileName);
    // Read only stops typing, not calls from code, so the clear slot and setText still work on the
    // box.
    p.File->setReadOnly(true);
    p.File->setPlaceholderText(QStringLiteral("selecione um ficheiro..."));
    p.File->setMinimumHeight(MembersLayout::EditHeight);
    p.Open = new QPushButton(QStringLiteral("Abrir..."), p.Page);
    p.Open->setObjectName(QStringLiteral("btnOpenFile"));
    auto* clear = new QPushButton(QStringLiteral("Limpar"), p.Page);
    clear->setObjectName(QStringLiteral("btnClearFile"));
    QObject::connect(clear, &QPushButton::clicked, p.File, &QLineEdit::clear);
    row->addWidget(p.File, 1);
    // The order on screen depends on aOpenFirst, while the creation order above, and with it the
    // default tab order, stays the same.
    row->addWidget(aOpenFirst ? p.Open : clear);
    row->addWidget(aOpenFirst ? clear : p.Open);
    lay->addLayout(row);
    p.Error = RedText(p.Page, aErrorName);
    lay->addWidget(p.Error);
    lay->addStretch(1);
    return p;
}

// aInfo must be an existing label, as it is used without a check. The page becomes its parent and
// so its owner, whoever created it.
TMappingPage MappingPage(QWidget* aParent, const QString& aGridName, const QStringList& aLabels, const QString& aSkip,
                         const QStringList& aBoxNames, const QString& aErrorName, QLabel* aInfo) {
    TMappingPage p;
    p.Page = new QWidget(aParent);
    p.Page->setObjectName(QStringLiteral("tbiDataMapping"));
    auto* lay = new QHBoxLayout(p.Page);
    lay->setContentsMargins(40, 16, 40, 16);
    auto* left = new QVBoxLayout;
    p.Grid = MappingGrid(p.Page, aGridName, aLabels, aSkip, aBoxNames);
    left->addWidget(p.Grid, 1);
    p.Error = RedText(p.Page, aErrorName);
    left->addWidget(p.Error);
    // The grid with its error and the information text share the width 3 to 2.
    lay->addLayout(left, 3);
    aInfo->setParent(p.Page);
    lay->addWidget(aInfo, 2);
    return p;
}

// The caller replaces the "..." of the summary once the rows are known. For aShowExcluded to be
// reachable that text has to contain a link; the link's target is ignored, so any link in it leads
// to the same callback.
TPreviewPage PreviewPage(QWidget* aParent, const QString& aSummaryName, const QString& aGridName, TGridModel* aRows,
                         std::function<void()> aShowExcluded) {
    TPreviewPage p;
    p.Page = new QWidget(aParent);
    p.Page->setObjectName(QStringLiteral("tbiDataPreview"));
    auto* lay = new QVBoxLayout(p.Page);
    lay->setContentsMargins(20, 12, 20, 12);
    p.Summary = RichText(QStringLiteral("..."), p.Page, aSummaryName);
    QObject::connect(p.Summary, &QLabel::linkActivated, p.Page, [aShowExcluded](const QString&) {
        if (aShowExcluded) aShowExcluded();
    });
    lay->addWidget(p.Summary);
    p.Grid = new TDataGrid(p.Page);
    p.Grid->setObjectName(aGridName);
    p.Grid->SetGridModel(aRows);
    // The file's own columns, as many as it has: the list scrolls sideways.
    p.Grid->SetColumnsFitRoom(false);
    lay->addWidget(p.Grid, 1);
    return p;
}

QWidget* ResultsPage(QWidget* aParent, const QString& aResultName, QLabel*& aResult, std::function<void()> aShowExcluded) {
    auto* page = new QWidget(aParent);
    page->setObjectName(QStringLiteral("tbiResults"));
    auto* lay = new QVBoxLayout(page);
    lay->setContentsMargins(40, 40, 40, 40);
    // The text stays empty until the import ends and the caller fills it; as on the preview page,
    // any link in it calls aShowExcluded.
    aResult = RichText(QString(), page, aResultName);
    QObject::connect(aResult, &QLabel::linkActivated, page, [aShowExcluded](const QString&) {
        if (aShowExcluded) aShowExcluded();
    });
    lay->addWidget(aResult);
    lay->addStretch(1);
    return page;
}

TFrameMenuOptions* WizardMenu(QWidget* aParent, iMenuOptions* aOptions) {
    // Wizard mode, disabled buttons hidden, no extra and no cancel button.
    auto* menu = new TFrameMenuOptions(aParent, TMenuState::New, TMode::Wizard, 0, 3, true, false, false, true);
    menu->setObjectName(QStringLiteral("frmMenuOptions"));
    menu->FMenuOptions = aOptions;
    menu->btnSave->setText(QStringLiteral("Importar"));
    return menu;
}

// aStep serves both as page index and as menu position, so the pages must be added to the stack in
// TStep order.
void ShowStep(QStackedWidget* aPages, QLabel* aSubtitle, TFrameMenuOptions* aMenu, int aStep, bool aHideMenuAtEnd) {
    aPages->setCurrentIndex(aStep);
    aSubtitle->setText(StepText(aStep));
    if (aStep <= stSend) {
        aMenu->SetPosition(aStep);
        // Enabled again at each working step, since an earlier visit to the results leaves the
        // menu disabled.
        aMenu->setEnabled(true);
    } else {
        aMenu->setEnabled(false);
        if (aHideMenuAtEnd) aMenu->hide();
    }
}

// The bar starts hidden and the timer stopped; nothing ticks until Set(true, ...) is called.
TWorkBar::TWorkBar(QWidget* aParent, std::function<void()> aCancel, std::function<void()> aTick) {
    Bar = new QWidget(aParent);
    Bar->setObjectName(QStringLiteral("gplWork"));
    auto* workRow = new QHBoxLayout(Bar);
    workRow->setContentsMargins(20, 4, 20, 4);
    Text = new QLabel(Bar);
    Text->setObjectName(QStringLiteral("lblProgress"));
    Progress = new QProgressBar(Bar);
    Progress->setFixedWidth(320);
    Cancel = new QPushButton(QStringLiteral("Cancelar"), Bar);
    Cancel->setObjectName(QStringLiteral("btnCancelWork"));
    QObject::connect(Cancel, &QPushButton::clicked, Bar, [aCancel] {
        if (aCancel) aCancel();
    });
    workRow->addWidget(Text, 1);
    workRow->addWidget(Progress);
    workRow->addWidget(Cancel);
    Bar->setVisible(false);
    Timer = new QTimer(aParent);
    Timer->setInterval(100);
    // Bar is the context, so no tick reaches the callback after the bar is gone, even though the
    // timer belongs to aParent.
    QObject::connect(Timer, &QTimer::timeout, Bar, [aTick] {
        if (aTick) aTick();
    });
}

// Call it at the start and at the end of each job. It is also what enables the cancel button again
// after Show has disabled it for sending.
void TWorkBar::Set(bool aWorking, bool aCancellable) {
    Bar->setVisible(aWorking);
    Cancel->setEnabled(aCancellable);
    if (aWorking) Timer->start();
    else Timer->stop();
}

// Meant to be called from the tick with the job's current counters. The range is set anew on each
// call, so a bar left spinning by stage 3 returns to normal at the next job.
bool TWorkBar::Show(int aStage, int aDone, int aTotal, const QString& aStage1) {
    // A range of 0 to 0 would make the bar spin, so an unknown total counts as 1: done 0 of 0
    // shows an empty bar, done 30 of 250 shows 30 on a range of 250.
    Progress->setRange(0, qMax(1, aTotal));
    Progress->setValue(qMin(aDone, qMax(1, aTotal)));
    switch (aStage) {
    // aStage1 needs two place markers, %1 for the rows done and %2 for the total.
    case 1: Text->setText(aStage1.arg(aDone).arg(aTotal)); return false;
    case 2: Text->setText(QStringLiteral("A preparar a importação: %1 de %2").arg(aDone).arg(aTotal)); return false;
    case 3:
        Text->setText(aTotal == 1 ? QStringLiteral("A enviar 1 registo ao servidor...")
                                  : QStringLiteral("A enviar %1 registos ao servidor...").arg(aTotal));
        // Replaces the range set above: while sending there is no count to show, only that work
        // goes on.
        Progress->setRange(0, 0);
        // Once sent, the server's work cannot be called back.
        Cancel->setEnabled(false);
        return true;
    // Stage 0 also ends up here, for instance on a tick before the job has set its stage.
    default: Text->setText(QStringLiteral("A trabalhar...")); return false;
    }
}

}  // namespace ImportWizard
