/*
 * Builds the lookup panel once and then reshapes it for each use, with RefreshFrame choosing which
 * rows show and whether typing filters locally or asks the server. Text searches go through
 * LoadList, which fetches in the background, stores the result in FLoad and fills the model with
 * one row for each entry, so a row number is also an index into FLoad->Entries. A click, a code
 * search or a refresh reads one record and ends in Report, which has the view model hold the
 * record's owner before the search object is called. FSelectedObject remembers the outcome of the
 * last such read, and FDescriptionMode decides how the description box reacts to keys.
 */
#include "Frame.SmallSearch.h"

#include "Frame.SmallSearchForPopup.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Images.h"
#include "ViewModel.SmallSearch.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize kFrameSize(599, 450);
constexpr int kTitleHeight = 42;
// Also the height of the title bar once RefreshFrame has shown it: the bar is built 42 pixels high
// and drops to 38 then.
constexpr int kCodeHeight = 38;
constexpr int kDescriptionHeight = 42;
constexpr int kInformationHeight = 34;


// The white panel with rounded corners the lookup sits on.
class TPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The half-pixel inset puts the one-pixel border on pixel centres and keeps it inside the
    // widget: a panel 599 wide is outlined from 0.5 to 598.5. Without it part of the line would
    // fall outside and be clipped.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0xD3, 0xD4, 0xD9));
        p.setBrush(TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

}  // namespace

// Lays out the rows from top to bottom: title bar, code, description, list, information line. They
// exist for the panel's whole life and RefreshFrame and LoadList only show or hide them. The
// widgets are owned through their Qt parents, so nothing here is deleted by hand.
TFrameSmallSearch::TFrameSmallSearch(QWidget* aParent, iSearchObject* aSearchObject, const QString& aDescriptionColumnName,
                                     bool aMobileMode, const QString& aCodeColumnName)
    : TfrFrame(aParent),
      FViewModel(new TViewModelSmallSearch(this)),
      FSearchObject(aSearchObject),
      FDescriptionColumnName(aDescriptionColumnName),
      FCodeColumnName(aCodeColumnName) {
    Q_UNUSED(aMobileMode);
    setObjectName(QStringLiteral("frmSmallSearch"));
    resize(kFrameSize);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new TPanel(this);
    panel->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(panel);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 4);
    rows->setSpacing(0);

    // Title bar.
    FTitleBar = new QWidget(panel);
    FTitleBar->setObjectName(QStringLiteral("rcTitle"));
    // A plain child widget does not paint its background by itself; without this the Window colour
    // set below would not show.
    FTitleBar->setAutoFillBackground(true);
    QPalette tp = FTitleBar->palette();
    tp.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    FTitleBar->setPalette(tp);
    FTitleBar->setFixedHeight(kTitleHeight);
    auto* title = new QHBoxLayout(FTitleBar);
    title->setContentsMargins(16, 4, 0, 4);
    FTitle = new QLabel(QStringLiteral("PESQUISA NOME/DESIGNAÇÃO"), FTitleBar);
    FTitle->setObjectName(QStringLiteral("lblTitleHeader"));
    QFont tf = FTitle->font();
    tf.setPixelSize(14);
    FTitle->setFont(tf);
    const QColor headerText = TAppStyle::SettingColor("FormTextHeaderColor", Qt::white);
    TAppStyle::SetTextColor(FTitle, headerText);
    // The stretch of 1 gives the title the spare width and so keeps the close button at the right
    // edge.
    title->addWidget(FTitle, 1);
    FClose = new QPushButton(FTitleBar);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setFlat(true);
    FClose->setFixedSize(kTitleHeight, kTitleHeight);
    FClose->setCursor(Qt::PointingHandCursor);
    FClose->setToolTip(QStringLiteral("Fechar"));
    auto* closeLayout = new QHBoxLayout(FClose);
    closeLayout->setContentsMargins(9, 9, 9, 9);
    FCloseGlyph = new TGlyph(TImageListId::BaseMenu, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseMenu, QStringLiteral("Close")), FClose);
    FCloseGlyph->SetTint(headerText);
    // The glyph covers the button's middle, so mouse events have to pass through it for the button
    // to be clicked.
    FCloseGlyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    closeLayout->addWidget(FCloseGlyph);
    title->addWidget(FClose);
    rows->addWidget(FTitleBar);
    connect(FClose, &QPushButton::clicked, this, &TFrameSmallSearch::Close);

    // Code and description.
    FCode = new QLineEdit(panel);
    FCode->setObjectName(QStringLiteral("edCode"));
    FCode->setPlaceholderText(QStringLiteral("Código"));
    FCode->setClearButtonEnabled(true);
    // The filter lets eventFilter see Return before the edit does; the same goes for the
    // description box below.
    FCode->installEventFilter(this);
    auto* codeRow = new QHBoxLayout();
    codeRow->setContentsMargins(16, 4, 16, 0);
    codeRow->addWidget(FCode);
    FCodeRow = new QWidget(panel);
    FCodeRow->setLayout(codeRow);
    FCodeRow->setFixedHeight(kCodeHeight);
    rows->addWidget(FCodeRow);

    FDescription = new QLineEdit(panel);
    FDescription->setObjectName(QStringLiteral("edDescription"));
    FDescription->setPlaceholderText(QStringLiteral("Designação"));
    FDescription->setClearButtonEnabled(true);
    FDescription->installEventFilter(this);
    FSearchAction = FDescription->addAction(
        TViewModelImages::GetInstance().Icon(TImageListId::BaseCRUD,
                                             TViewModelImages::GetInstance().IndexOf(TImageListId::BaseCRUD, QStringLiteral("Search"))),
        QLineEdit::TrailingPosition);
    FSearchAction->setObjectName(QStringLiteral("seGetObjects"));
    FSearchAction->setToolTip(QStringLiteral("Pesquisar"));
    connect(FSearchAction, &QAction::triggered, this, &TFrameSmallSearch::SearchByDescription);
    // textEdited comes from the user's typing and not from setText, so filling the box from code
    // does not filter the list.
    connect(FDescription, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (FDescriptionMode == 1) ApplyLocalFilter(aText);
    });
    FDescriptionRow = new QWidget(panel);
    auto* descriptionRow = new QHBoxLayout(FDescriptionRow);
    descriptionRow->setContentsMargins(16, 4, 16, 4);
    descriptionRow->addWidget(FDescription);
    FDescriptionRow->setFixedHeight(kDescriptionHeight);
    rows->addWidget(FDescriptionRow);

    // The list.
    FList = new QListView(panel);
    FList->setObjectName(QStringLiteral("lbObjectSearch"));
    // setModel does not take ownership, so the list is made the model's parent to have both go
    // together.
    FModel = new TLookupRowsModel(FList);
    FList->setModel(FModel);
    FList->setUniformItemSizes(true);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setFrameShape(QFrame::NoFrame);
    QFont lf = FList->font();
    lf.setPixelSize(12);
    FList->setFont(lf);
    QPalette lp = FList->palette();
    lp.setColor(QPalette::Text, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    FList->setPalette(lp);
    auto* listRow = new QHBoxLayout();
    listRow->setContentsMargins(16, 4, 16, 16);
    listRow->addWidget(FList);
    rows->addLayout(listRow, 1);
    // The row number is enough because the rows are built in the order of the loaded entries,
    // without captions between them.
    connect(FList, &QListView::clicked, this, [this](const QModelIndex& aIndex) { PickRow(aIndex.row()); });

    // The information line of the predefined notes.
    FInformation = new QWidget(panel);
    FInformation->setObjectName(QStringLiteral("rcInformation"));
    FInformation->setFixedHeight(kInformationHeight);
    auto* info = new QHBoxLayout(FInformation);
    info->setContentsMargins(16, 0, 16, 0);
    auto* infoGlyph = new TGlyph(TImageListId::FrameBase, 1, FInformation);
    infoGlyph->setFixedSize(20, 20);
    info->addWidget(infoGlyph);
    auto* infoText = new QLabel(QStringLiteral("Adicione notas predefinidas em Configurações > Outras Tabelas > Notas Predefinidas"),
                                FInformation);
    infoText->setObjectName(QStringLiteral("lblInformation"));
    // Keeps the label from guessing at rich text, so the ">" signs are shown as they are.
    infoText->setTextFormat(Qt::PlainText);
    infoText->setWordWrap(true);
    info->addWidget(infoText, 1);
    rows->addWidget(FInformation);

    WatchTasks(&FViewModel->Tasks());
}

TFrameSmallSearch::~TFrameSmallSearch() = default;

// Finds the widget that shows the search action. The action is also associated with the line edit
// it was added to, which is why that one is skipped; the result is null when no other widget
// carries the action.
QWidget* TFrameSmallSearch::seGetObjects() const {
    const auto widgets = FSearchAction->associatedObjects();
    for (QObject* o : widgets)
        if (auto* w = qobject_cast<QWidget*>(o); w && w != FDescription) return w;
    return nullptr;
}

// Runs on the next pass of the event loop, so with aEmpty the old text is still in the box when
// the caller returns. The edit is the timer's context object: if it is destroyed first, the call
// is dropped instead of touching a dead widget.
void TFrameSmallSearch::FocusLater(QLineEdit* aEdit, bool aEmpty) {
    // After the owner has shown the panel.
    QTimer::singleShot(0, aEdit, [aEdit, aEmpty] {
        if (aEmpty) aEdit->clear();
        aEdit->setFocus();
    });
}

// By description there are two forms: with the search box, where typing filters the loaded rows,
// and with aHideSearch, where just the list remains. By code shows the code box without a list. By
// method shows the list, plus the description box when nothing is loaded on open. aCaption is used
// by the first form of title only, and an empty one falls back to the standard text.
void TFrameSmallSearch::RefreshFrame(TSmallSearchType aSearchType, bool aLoadOnOpen, bool aHideSearch,
                                     const QString& aCaption) {
    // Holds back painting so the rows change in one step. Each path through the switch has to
    // reach the matching call at the end; a return in between would leave the panel frozen.
    setUpdatesEnabled(false);
    // Back to searching with Return; only the description case with a visible search box sets 1
    // again.
    FDescriptionMode = 0;
    FSearchType = aSearchType;
    QWidget* codeRow = FCodeRow;
    QWidget* descriptionRow = FDescriptionRow;
    auto showList = [this](bool aShow) { FList->setVisible(aShow); };
    switch (aSearchType) {
    case TSmallSearchType::ByDescription:
        FTitle->setText(aCaption.isEmpty() ? QStringLiteral("PESQUISA POR DESIGNAÇÃO") : aCaption);
        codeRow->setVisible(false);
        showList(true);
        if (!aHideSearch) {
            FTitleBar->setVisible(true);
            FTitleBar->setFixedHeight(kCodeHeight);
            FCode->setVisible(true);
            FDescription->setVisible(true);
            descriptionRow->setVisible(true);
            FDescriptionMode = 1;
            if (aLoadOnOpen) {
                FocusLater(FDescription, false);
                FSearchAction->setVisible(false);
                FSearchAction->setEnabled(false);
                // Despite its name the flag is true once a load has arrived, so reopening the
                // panel this way reuses the rows. The branch with the hidden search box and the
                // one by method load each time.
                if (!FNotLoadedList) LoadList(QString());
            } else {
                FocusLater(FDescription, true);
            }
        } else {
            FTitleBar->setVisible(false);
            FCode->setVisible(false);
            FDescription->setVisible(false);
            descriptionRow->setVisible(false);
            if (aLoadOnOpen) LoadList(QString());
        }
        break;
    case TSmallSearchType::ByCode:
        FTitle->setText(QStringLiteral("INSIRA CÓDIGO"));
        FTitleBar->setVisible(true);
        FTitleBar->setFixedHeight(kCodeHeight);
        codeRow->setVisible(true);
        FCode->setVisible(true);
        descriptionRow->setVisible(false);
        showList(false);
        FocusLater(FCode, true);
        break;
    case TSmallSearchType::ByMethod:
        FTitle->setText(QStringLiteral("PESQUISA"));
        FTitleBar->setVisible(true);
        FTitleBar->setFixedHeight(kCodeHeight);
        codeRow->setVisible(false);
        descriptionRow->setVisible(!aLoadOnOpen);
        FDescription->setVisible(!aLoadOnOpen);
        showList(true);
        if (aLoadOnOpen) LoadList(QString());
        break;
    // Changes no widget; only the stored search type and the reset description mode differ
    // afterwards.
    case TSmallSearchType::ByEnum:
        break;
    }
    setUpdatesEnabled(true);
}

// Fetches the entries for aText, where an empty text is what the load on open passes. The job gets
// copies of the class name and the text, so it does not read the frame's members while the user
// goes on working. The list stays disabled until the last callback enables it again.
void TFrameSmallSearch::LoadList(const QString& aText) {
    FInformation->setVisible(FClassName == QLatin1String("TWarning"));
    const QString className = FClassName;
    FList->setEnabled(false);
    FViewModel->Tasks().Run(
        QStringLiteral("load"),
        [className, aText] { return std::make_shared<TSmallSearchLoad>(LoadSmallSearchBox(className, aText)); },
        [this](std::shared_ptr<TSmallSearchLoad>&& aLoad) {
            // Replaces the previous load, which may free its records. That is harmless to the
            // selection, because FSelectedObject points to a record read separately and held by
            // the view model.
            FLoad = std::move(aLoad);
            std::vector<TLookupRow> rows;
            for (std::size_t i = 0; i < FLoad->Entries.size(); ++i) {
                TDBObject* o = FLoad->Entries[i].Object;
                QString text = LookupPropertyText(o, FDescriptionColumnName);
                // With a code column the two texts are joined: code "12" and description "Piscina"
                // give "12 - Piscina".
                if (!FCodeColumnName.isEmpty()) text = LookupPropertyText(o, FCodeColumnName) + QStringLiteral(" - ") + text;
                rows.push_back({TLookupRow::TKind::Entry, qint64(i), text, QString(), int(i)});
            }
            FModel->SetRows(std::move(rows));
            // Resetting the model makes the view forget its hidden rows, so the filter has to be
            // applied after this and not before. In mode 1 the text already in the box goes on
            // filtering the new rows.
            ApplyLocalFilter(FDescriptionMode == 1 ? FDescription->text() : QString());
            FNotLoadedList = true;
        },
        {}, [this] { FList->setEnabled(true); });
}

// Hides rows instead of removing them, which keeps row numbers equal to entry indexes for PickRow.
// An empty text shows all rows. Case is ignored but accents count: "joao" does not match "JOÃO".
void TFrameSmallSearch::ApplyLocalFilter(const QString& aText) {
    const auto& rows = FModel->Rows();
    for (int i = 0; i < int(rows.size()); ++i)
        FList->setRowHidden(i, !aText.isEmpty() && !rows[std::size_t(i)].Text.contains(aText, Qt::CaseInsensitive));
}

QStringList TFrameSmallSearch::RowTexts() const {
    QStringList texts;
    for (const TLookupRow& r : FModel->Rows()) texts << r.Text;
    return texts;
}

bool TFrameSmallSearch::IsRowShown(int aRow) const { return !FList->isRowHidden(aRow); }

void TFrameSmallSearch::SearchByDescription() {
    const QString text = FDescription->text();
    // Two characters stop here with the message, three go to the server.
    if (text.size() < 3) {
        ShowBaseInfoMessage(QStringLiteral("Insira pelo menos três caracters."));
        return;
    }
    LoadList(text);
}

// Looks up one record by its code, without using the list. The text is copied before the box is
// cleared, and spaces around it are dropped; a blank code does nothing.
void TFrameSmallSearch::SearchByCode() {
    const QString code = FCode->text().trimmed();
    if (code.isEmpty()) return;
    FCode->clear();
    const QString className = FClassName;
    // The record is a bare pointer, so the clients it was read through travel with it from the
    // background job and are passed on to be kept.
    struct TRead {
        std::shared_ptr<TSmallSearchClients> Clients;
        TDBObject* Object = nullptr;
    };
    FViewModel->Tasks().Run(
        QStringLiteral("pick"),
        [code, className] {
            TRead read{std::make_shared<TSmallSearchClients>(), nullptr};
            read.Object = read.Clients->GetObjectByCode(code, className);
            return read;
        },
        [this](TRead&& aRead) {
            // Set even when nothing was found: the earlier selection is then forgotten, the owner
            // is not called, and RefreshObject has nothing to read.
            FSelectedObject = aRead.Object;
            if (aRead.Object) Report(aRead.Object, aRead.Clients);
        });
}

// Reads the record afresh by id, so the owner gets its present state and not the copy that came
// with the list. Both PickRow and RefreshObject end here.
void TFrameSmallSearch::ReadAndReport(qint64 aId) {
    const QString className = FClassName;
    struct TRead {
        std::shared_ptr<TSmallSearchClients> Clients;
        TDBObject* Object = nullptr;
    };
    FViewModel->Tasks().Run(
        QStringLiteral("pick"),
        [aId, className] {
            TRead read{std::make_shared<TSmallSearchClients>(), nullptr};
            read.Object = read.Clients->GetObjectById(aId, className);
            return read;
        },
        [this](TRead&& aRead) {
            FSelectedObject = aRead.Object;
            if (aRead.Object) Report(aRead.Object, aRead.Clients);
        });
}

// The holder is stored first, so the record is already secured when the owner's code runs and may
// store the pointer. It is passed as shared_ptr<void> because only its lifetime matters here.
void TFrameSmallSearch::Report(TDBObject* aObject, std::shared_ptr<void> aHolder) {
    FViewModel->Keep(std::move(aHolder));
    if (!FSearchObject) return;
    TSearchedObject picked;
    picked.Object = aObject;
    FSearchObject->SearchObject(picked);
}

void TFrameSmallSearch::PickRow(int aRow) {
    // Covers a click before the first load and numbers outside the list: with five entries, 0 to 4
    // pass.
    if (!FLoad || aRow < 0 || aRow >= int(FLoad->Entries.size())) return;
    FCode->clear();
    ReadAndReport(DBObjectId(FLoad->Entries[std::size_t(aRow)].Object));
}

// Only the id is taken from the old record; the new one replaces it in FSelectedObject when the
// read comes back.
void TFrameSmallSearch::RefreshObject() {
    if (FSelectedObject) ReadAndReport(DBObjectId(FSelectedObject));
}

// Does not hide the panel itself: the owner is told and decides what happens.
void TFrameSmallSearch::Close() {
    if (FSearchObject) FSearchObject->CancelSearchObject();
}

// Sees the key before the edit does, so the text read here does not yet include it. In mode 0 a
// key pressed in the description box first shows all rows again, and Return with some text starts
// the server search. In mode 1 Return goes on to the base class and filtering follows from
// textEdited. Return in the code box is consumed even when the box is empty.
bool TFrameSmallSearch::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (aWatched == FDescription && FDescriptionMode == 0) {
            ApplyLocalFilter(QString());
            if (enter && !FDescription->text().isEmpty()) {
                SearchByDescription();
                return true;
            }
        } else if (aWatched == FCode && enter) {
            if (!FCode->text().isEmpty()) SearchByCode();
            return true;
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}
