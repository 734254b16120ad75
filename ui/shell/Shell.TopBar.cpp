/*
 * Builds the bar's widgets and popups once, in the constructor, and from then on mostly shows,
 * hides and refills them. The client search is a two-state machine held in FSearchGlyph: the
 * entity button, a click into the field, Escape and SetClientSearchVisible() all go through the
 * toggle btnSearchEntityClick(), while running a search closes it directly. Key and mouse input of
 * the two text fields arrives through eventFilter(). The column id, its description and the
 * picker's caption change together in SetColumn(). Results leave as signals, usually after the
 * field or popup concerned has been closed.
 */
#include "Shell.TopBar.h"

#include "Enum.Translator.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Shell.Icons.h"
#include "Sys.InitApp.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Style.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Read again at each call, so an icon takes the colour the setting has at the moment the icon is
// made; the dark grey is the fallback.
QColor headerText() { return TAppStyle::SettingColor(QStringLiteral("FormTextMainHeaderColor"), QColor(0x33, 0x33, 0x33)); }

// The caption that goes with column id 0 whenever the column is reset. Changing the default column
// means changing both the id and this caption.
QString defaultColumnCaption() { return TEnumTranslator::Translate(TSearchColumnForCustom::scfCustomCodName); }

// No search parameter: the list holds every column.
constexpr qint64 kNoSearchParam = -9999997;

// The tutorials behind the help popup.
const struct {
    // Decoded with fromUtf8() when the buttons are made, so the accented captions need this source
    // to be stored and compiled as UTF-8.
    const char* Caption;
    // Trimmed before use; a row with a blank address would still get a button, but its click would
    // only close the popup.
    const char* Url;
} kTutorials[] = {
    {"Formação online", "https://formacao.vantor.pt"},
    {"Perguntas frequentes", "https://formacao.vantor.pt/faq"},
};

// A button of the help popups: a tinted block with its text at the left.
QPushButton* popupButton(QWidget* aParent, const QString& aName, const QString& aText, const QColor& aTextColor) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(aName);
    // Takes the full width of the popup while the height stays at the size hint, never below the
    // 36 set next.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    // The hover colour is derived from the fill: darker(108) divides its brightness by 1.08, so
    // the fallback #F2F2F2 turns into about #E0E0E0. name() writes #RRGGBB, which drops any alpha
    // in the setting.
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xF2, 0xF2, 0xF2));
    b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 10px; border: none; border-radius: 6px;"
                                    " background: %1; color: %2; } QPushButton:hover { background: %3; }")
                         .arg(fill.name(), aTextColor.name(), fill.darker(108).name()));
    return b;
}

}  // namespace

// The order of the addWidget() calls on the row is the order of the controls on the bar. The
// pointer members have no initial value and are filled in one after another here, so a method
// called from this constructor may only use those already set: SetColumn() needs FColumnPicker,
// MakeButton() needs none.
TShellTopBar::TShellTopBar(QWidget* aParent) : QWidget(aParent) {
    setObjectName(QStringLiteral("glpMainHeader"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    FSearchEntity = MakeButton(QStringLiteral("btnSearchEntity"), QStringLiteral("search"), QStringLiteral("Pesquisar cliente"));
    connect(FSearchEntity, &QToolButton::clicked, this, &TShellTopBar::btnSearchEntityClick);
    row->addWidget(FSearchEntity);

    FColumnHolder = new QWidget(this);
    FColumnHolder->setObjectName(QStringLiteral("lytSearchClientColumn"));
    auto* columnRow = new QHBoxLayout(FColumnHolder);
    columnRow->setContentsMargins(0, 0, 0, 0);
    // The columns drop down from a flat button in a list of their own.
    FColumnPicker = new TFrameSearchWithButtonAndPopup(FColumnHolder, true, true, ColumnWidth, false, false, false);
    FColumnPicker->setObjectName(QStringLiteral("ffrmSmallSearchColumnFilterSmall"));
    FColumnList = new TFrameSmallSearchForPopup(this, this, QStringLiteral("Description"), false, QString(), false, false, QString(),
                                                0, true);
    FColumnList->setObjectName(QStringLiteral("ffrmSmallSearchColumnFilterSmallOS"));
    // The same name SearchObject() tests for; a picked entry that reports another EnumName() is
    // dropped there.
    FColumnList->SetClassName(QStringLiteral("TSearchColumnForCustom"));
    FColumnPicker->ffrmObjectSearch = FColumnList;
    FColumnPicker->Init();
    // Gives the picker a caption from the start, so that it matches the initial column id 0.
    SetColumn(0, defaultColumnCaption());
    connect(FColumnPicker->btnObjctId, &QAbstractButton::clicked, this, &TShellTopBar::OpenColumnFilter);
    columnRow->addWidget(FColumnPicker);
    // The same closed state that ShowColumn(false) leaves behind: hidden, and with no width.
    FColumnHolder->setFixedWidth(0);
    FColumnHolder->hide();
    row->addWidget(FColumnHolder);

    FSearchClient = new QLineEdit(this);
    FSearchClient->setObjectName(QStringLiteral("edtSearchClient"));
    FSearchClient->setPlaceholderText(SearchPrompt);
    FSearchClient->setMinimumWidth(240);
    // Room for the search button inside it.
    FSearchClient->setTextMargins(0, 0, 22, 0);
    // Enter, Escape and the opening click are handled in eventFilter(); without this line the
    // field would only be a plain text box.
    FSearchClient->installEventFilter(this);
    // A layout on the line edit itself; the stretch pushes the button to the right edge and keeps
    // it there when the field grows.
    auto* inner = new QHBoxLayout(FSearchClient);
    inner->setContentsMargins(0, 0, 2, 0);
    inner->addStretch(1);
    FSearchButton = MakeButton(QStringLiteral("sebSearchClient"), QStringLiteral("search"), QStringLiteral("Pesquisar"));
    // MakeButton() parents each button to the bar; this one belongs inside the field, so that it
    // moves and hides with it.
    FSearchButton->setParent(FSearchClient);
    FSearchButton->setIconSize(QSize(16, 16));
    // A child without a cursor of its own would take over the field's text cursor.
    FSearchButton->setCursor(Qt::ArrowCursor);
    FSearchButton->hide();
    inner->addWidget(FSearchButton);
    connect(FSearchButton, &QToolButton::clicked, this, &TShellTopBar::sebSearchClientClick);
    row->addWidget(FSearchClient);

    FCardRead = MakeButton(QStringLiteral("btnCardRead"), QStringLiteral("card"), QStringLiteral("Ler cartão"));
    connect(FCardRead, &QToolButton::clicked, this, &TShellTopBar::btnCardReadClick);
    row->addWidget(FCardRead);
    FSearchCard = new QLineEdit(this);
    FSearchCard->setObjectName(QStringLiteral("edtSearchCard"));
    // Must be set before the width is measured below, since the width comes from this text plus
    // 32, with a floor of 150: a prompt 100 pixels wide gives 150, one of 140 gives 172.
    FSearchCard->setPlaceholderText(QStringLiteral("Passe o cartão"));
    // Wide enough for its prompt whole, in whatever font the style gives it.
    FSearchCard->setFixedWidth(std::max(150, FSearchCard->fontMetrics().horizontalAdvance(FSearchCard->placeholderText()) + 32));
    FSearchCard->installEventFilter(this);
    FSearchCard->hide();
    row->addWidget(FSearchCard);

    FQuickSearchButton = MakeButton(QStringLiteral("btnQuickSearch"), QStringLiteral("users"), QStringLiteral("Pesquisa rápida"));
    // The button is a toggle, while OpenQuickEntitySearch() alone never closes the popup, because
    // a card search needs it to stay open.
    connect(FQuickSearchButton, &QToolButton::clicked, this, [this] {
        if (IsQuickEntitySearchOpen()) CloseQuickEntitySearch();
        else OpenQuickEntitySearch();
    });
    row->addWidget(FQuickSearchButton);

    FExtraModule = MakeButton(QStringLiteral("btnExtraModule"), QStringLiteral("door"), QStringLiteral("Controlo de acessos"));
    // Clicked is joined straight to the bar's own signal, as for the task and calendar buttons;
    // none of these keeps any state here.
    connect(FExtraModule, &QToolButton::clicked, this, &TShellTopBar::AccessProgramRequested);
    row->addWidget(FExtraModule);
    FTaskX = MakeButton(QStringLiteral("btnTaskX"), QStringLiteral("task-list"), QStringLiteral("Tarefas"));
    connect(FTaskX, &QToolButton::clicked, this, &TShellTopBar::TaskRequested);
    row->addWidget(FTaskX);
    FCalendar = MakeButton(QStringLiteral("btnCalendar"), QStringLiteral("calendar"), QStringLiteral("Agenda"));
    connect(FCalendar, &QToolButton::clicked, this, &TShellTopBar::CalendarRequested);
    row->addWidget(FCalendar);
    FHelp = MakeButton(QStringLiteral("btnHelp"), QStringLiteral("help"), QStringLiteral("Ajuda"));
    connect(FHelp, &QToolButton::clicked, this, &TShellTopBar::btnHelpClick);
    row->addWidget(FHelp);

    const QColor menuText = TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), QColor(0x23, 0x2b, 0x31));
    // The help popup.
    FHelpPopup = new TAnchoredPopup(this);
    FHelpPopup->setObjectName(QStringLiteral("pppHelp"));
    {
        auto* l = new QVBoxLayout(FHelpPopup->Body());
        l->setContentsMargins(16, 12, 16, 12);
        auto* title = new QLabel(QStringLiteral("Precisa de Ajuda?"), FHelpPopup->Body());
        QFont f = title->font();
        f.setPixelSize(18);
        f.setBold(true);
        title->setFont(f);
        l->addWidget(title);
        l->addWidget(new QLabel(QStringLiteral("Veja as ferramentas que temos disponíveis."), FHelpPopup->Body()));
        FTutorial = popupButton(FHelpPopup->Body(), QStringLiteral("btnTutorial"), QStringLiteral("1   Consulte aqui a nossa formação online"),
                                menuText);
        connect(FTutorial, &QPushButton::clicked, this, &TShellTopBar::btnTutorialClick);
        l->addWidget(FTutorial);
        auto* orLabel = new QLabel(QStringLiteral("ou"), FHelpPopup->Body());
        orLabel->setAlignment(Qt::AlignCenter);
        l->addWidget(orLabel);
        FHelpDesk = popupButton(FHelpPopup->Body(), QStringLiteral("btnHelpDesk"), QStringLiteral("2   Entre em contacto connosco"),
                                menuText);
        // The popup closes before the signal goes out, so a directly connected slot already finds
        // it gone when it opens something of its own.
        connect(FHelpDesk, &QPushButton::clicked, this, [this] {
            FHelpPopup->Close();
            emit HelpDeskRequested();
        });
        l->addWidget(FHelpDesk);
        auto* phone = new QLabel(QStringLiteral("Linha de apoio: +351 220 000 000 (dias úteis, 9h-18h)"), FHelpPopup->Body());
        phone->setObjectName(QStringLiteral("lblSupportPhone"));
        phone->setWordWrap(true);
        l->addWidget(phone);
    }

    // The tutorials.
    FTutorialPopup = new TAnchoredPopup(this);
    FTutorialPopup->setObjectName(QStringLiteral("pppTutorial"));
    {
        auto* l = new QVBoxLayout(FTutorialPopup->Body());
        l->setContentsMargins(12, 10, 12, 10);
        // One button per table row. They all share one object name, so a lookup by name must fetch
        // the whole list to reach more than the first.
        for (const auto& t : kTutorials) {
            QPushButton* b = popupButton(FTutorialPopup->Body(), QStringLiteral("cbtTutorial"), QString::fromUtf8(t.Caption), menuText);
            // Captured by value in the handler, because this local ends with the loop pass while
            // the button lives on.
            const QString url = QString::fromUtf8(t.Url).trimmed();
            connect(b, &QPushButton::clicked, this, [this, url] {
                FTutorialPopup->Close();
                if (!url.isEmpty()) emit TutorialLinkRequested(url);
            });
            l->addWidget(b);
        }
        // Always built, but btnTutorialClick() decides at each opening whether it is visible.
        FNewVersion = popupButton(FTutorialPopup->Body(), QStringLiteral("cbtNewVersion"), QStringLiteral("Nova versão disponível"),
                                  TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC0, 0x30, 0x30)));
        connect(FNewVersion, &QPushButton::clicked, this, [this] {
            FTutorialPopup->Close();
            emit NewVersionRequested();
        });
        l->addWidget(FNewVersion);
        l->addStretch(1);
    }

    // The quick entity search.
    FSearchPopup = new TAnchoredPopup(this);
    FSearchPopup->setObjectName(QStringLiteral("pppSearch"));
    {
        auto* l = new QVBoxLayout(FSearchPopup->Body());
        l->setContentsMargins(8, 8, 8, 8);
        // Stands in for the search until SetQuickEntitySearch() supplies one, and returns when
        // that is called with null.
        FQuickSearchNote = new QLabel(QStringLiteral("A pesquisa rápida de clientes, empresas e prospects abre aqui."), FSearchPopup->Body());
        FQuickSearchNote->setWordWrap(true);
        FQuickSearchNote->setAlignment(Qt::AlignCenter);
        l->addWidget(FQuickSearchNote);
    }
}

// The bar owns the button at first; adding it to the layout of another widget moves it there. The
// icon is drawn in the header colour, and the fixed square keeps the buttons equal whatever the
// icon.
QToolButton* TShellTopBar::MakeButton(const QString& aName, const QString& aIcon, const QString& aTip) {
    auto* b = new QToolButton(this);
    b->setObjectName(aName);
    b->setToolTip(aTip);
    b->setAutoRaise(true);
    b->setIcon(TShellIcons::Icon(aIcon, headerText()));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(36, 36);
    return b;
}

// --------------------------------------------------------------------------- client search

void TShellTopBar::ShowColumn(bool aShow) {
    // Painting is held back so that the change of visibility and the change of width reach the
    // screen as one step.
    setUpdatesEnabled(false);
    FColumnHolder->setVisible(aShow);
    FColumnHolder->setFixedWidth(aShow ? ColumnWidth : 0);
    setUpdatesEnabled(true);
}

// Asks for the explicit hidden flag. isVisible() would also be false while the window itself is
// not shown, which says nothing about the picker.
bool TShellTopBar::IsColumnPickerShown() const { return !FColumnHolder->isHidden(); }

// Discards the typed text, so a caller that needs it must read it first. The column holder is left
// to the caller, and the chosen column is kept for the next search.
void TShellTopBar::CloseSearchField() {
    FSearchButton->hide();
    FSearchClient->setPlaceholderText(SearchPrompt);
    FSearchClient->clear();
    // This value, not the icon, is what the other methods test to learn whether the search is
    // open.
    FSearchGlyph = SearchClosedImage;
    FSearchEntity->setIcon(TShellIcons::Icon(QStringLiteral("search"), headerText()));
}

// A toggle: callers that want one particular state must check FSearchGlyph first. Opening this way
// keeps the column chosen last and does not move the focus.
void TShellTopBar::btnSearchEntityClick() {
    if (FSearchGlyph == SearchOpenImage) {
        ShowColumn(false);
        CloseSearchField();
        return;
    }
    ShowColumn(true);
    FSearchClient->setPlaceholderText(SearchPrompt);
    FSearchButton->show();
    FSearchGlyph = SearchOpenImage;
    FSearchEntity->setIcon(TShellIcons::Icon(QStringLiteral("arrow-left"), headerText()));
}

void TShellTopBar::SetClientSearchVisible(bool aVisible) {
    FClientSearchVisible = aVisible;
    if (!aVisible) {
        // Called only when open, since the toggle would otherwise open the search just as it is
        // being hidden.
        if (FSearchGlyph == SearchOpenImage) btnSearchEntityClick();
        CloseQuickEntitySearch();
    }
    FSearchEntity->setVisible(aVisible);
    FSearchClient->setVisible(aVisible);
    // OpenQuickEntitySearch() looks at this button's hidden flag to choose its anchor. The card
    // button is not touched here, so a card can still bring up the popup.
    FQuickSearchButton->setVisible(aVisible);
}

void TShellTopBar::edtSearchClientClick() {
    // After the click has been handled (the field has its focus and cursor).
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when it is set: if the search was opened in the
        // meantime, the toggle below would close it again.
        if (FSearchGlyph != SearchClosedImage) return;
        // Only this way of opening goes back to the default column.
        SetColumn(0, defaultColumnCaption());
        btnSearchEntityClick();
    });
}

void TShellTopBar::sebSearchClientClick() {
    // Enter and the button both end here, as can a direct call, so the check sits in this method.
    if (!FClientSearchVisible) return;
    ShowColumn(false);
    // Read before CloseSearchField() empties the field. It is sent on untrimmed, and may be empty.
    const QString text = FSearchClient->text();
    CloseSearchField();
    // Takes the focus off the field before the signal, so a slot that moves the focus elsewhere
    // has the last word.
    FSearchEntity->setFocus();
    emit ClientSearchRequested(text, FSearchColumnId);
}

// The one place that changes the column after construction, which keeps the id sent with a search
// and the caption on the button in step.
void TShellTopBar::SetColumn(int aId, const QString& aDescription) {
    FSearchColumnId = aId;
    FSearchColumnDescription = aDescription;
    FColumnPicker->btnObjctId->setText(aDescription);
}

void TShellTopBar::OpenColumnFilter() {
    FColumnPicker->StartSearch();
    FColumnList->RefreshFrame(TSmallSearchType::ByDescription, true, FSearchColumnId, kNoSearchParam);
}

void TShellTopBar::SearchObject(TSearchedObject& aObject) {
    // The entry is tested for null before its enum name is read. Something that is not a search
    // column changes nothing and leaves the list as it is.
    if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TSearchColumnForCustom")) return;
    // Picking a column does not start a search; the new id goes out with the next
    // ClientSearchRequested.
    SetColumn(aObject.Entry->Id(), aObject.Entry->Description());
    FColumnPicker->EndSearch();
    FSearchClient->setPlaceholderText(SearchPrompt);
}

// --------------------------------------------------------------------------- card search

void TShellTopBar::btnCardReadClick() {
    // Emptied on both paths. Enter and Escape hide the field with its text still in it, so this is
    // what keeps the previous card number from showing up again.
    FSearchCard->clear();
    if (!FSearchCard->isHidden()) {
        FSearchCard->hide();
        return;
    }
    FSearchCard->show();
    FSearchCard->setFocus();
}

// Watches both text fields. Returning true swallows the event, so the line edit never sees a
// handled Enter or Escape.
bool TShellTopBar::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Not swallowed: the field still gets the press and places its cursor, and the search opens
    // afterwards.
    if (aWatched == FSearchClient && aEvent->type() == QEvent::MouseButtonPress) edtSearchClientClick();
    if (aEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (aWatched == FSearchClient) {
            if (enter) {
                sebSearchClientClick();
                return true;
            }
            if (key == Qt::Key_Escape) {
                // Guarded because the toggle would open a closed search; the focus leaves the
                // field either way.
                if (FSearchGlyph == SearchOpenImage) btnSearchEntityClick();
                FSearchEntity->setFocus();
                return true;
            }
        } else if (aWatched == FSearchCard) {
            if (enter) {
                // Spaces around the number are cut off: " 1234 " is sent as "1234".
                const QString number = FSearchCard->text().trimmed();
                FSearchCard->hide();
                // Opened before the signal, so that a directly connected slot finds the popup
                // already open; one that is open already stays as it is.
                OpenQuickEntitySearch();
                emit CardSearchRequested(number);
                return true;
            }
            if (key == Qt::Key_Escape) {
                FSearchCard->hide();
                // Set by hand, as hiding a focused field would otherwise hand the focus to
                // whichever widget comes next.
                FCardRead->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

// --------------------------------------------------------------------------- quick entity search

void TShellTopBar::SetQuickEntitySearch(QWidget* aSearch) {
    // Without this check, passing the current widget again would delete it and then go on using
    // it.
    if (FQuickSearch == aSearch) return;
    // The former search is destroyed at once, not later, so do not call this from one of that
    // widget's own signals.
    delete FQuickSearch;
    FQuickSearch = aSearch;
    FQuickSearchNote->setVisible(!aSearch);
    if (aSearch) {
        // The popup's body becomes the owner. setParent() also hides the widget, which is why it
        // is shown explicitly after joining the layout.
        aSearch->setParent(FSearchPopup->Body());
        FSearchPopup->Body()->layout()->addWidget(aSearch);
        aSearch->show();
    }
}

void TShellTopBar::OpenQuickEntitySearch() {
    // Under its button; for a card read without it, under the card button.
    QWidget* anchor = FQuickSearchButton->isHidden() ? static_cast<QWidget*>(FCardRead) : FQuickSearchButton;
    // The height is chosen at opening: 460 for a real search, 90 for the note alone. A search
    // supplied while the popup is open does not resize it here.
    if (!IsQuickEntitySearchOpen()) FSearchPopup->Open(anchor, QSize(420, FQuickSearch ? 460 : 90), TAnchoredPopup::TPlacement::Below);
}

void TShellTopBar::CloseQuickEntitySearch() { FSearchPopup->Close(); }

bool TShellTopBar::IsQuickEntitySearchOpen() const { return FSearchPopup->IsOpen(); }

// --------------------------------------------------------------------------- help

void TShellTopBar::btnHelpClick() {
    if (FHelpPopup->IsOpen()) {
        FHelpPopup->Close();
        return;
    }
    OpenHelpPopup(FHelpPopup, QSize(400, 270));
}

void TShellTopBar::btnTutorialClick() {
    // Both help popups hang from the same button, so the first goes before the second appears.
    FHelpPopup->Close();
    if (FTutorialPopup->IsOpen()) {
        FTutorialPopup->Close();
        return;
    }
    // Asked at each opening, so an update found while the program runs shows up the next time.
    const bool update = TSysInitApp::GetInstance().NewUpdateAvailable();
    FNewVersion->setVisible(update);
    // The extra 36 is the minimum height of one popup button, the row that the new-version button
    // takes when visible.
    OpenHelpPopup(FTutorialPopup, QSize(360, update ? 126 : 90));
}

// Opens the popup in the usual way and then moves it, so that its right edge lines up with that of
// the help button.
void TShellTopBar::OpenHelpPopup(TAnchoredPopup* aPopup, const QSize& aSize) {
    aPopup->Open(FHelp, aSize, TAnchoredPopup::TPlacement::Below);
    QWidget* window = aPopup->parentWidget();
    if (!window) return;
    // With the button at (1100, 10) in the window, 36 by 36, a popup 400 wide goes to x = 1100 +
    // 36 - 400 = 736 and y = 10 + 36 + 8 = 54. mapTo() needs the popup's parent to be an ancestor
    // of the button.
    const QPoint at = FHelp->mapTo(window, QPoint(FHelp->width() - aSize.width(), FHelp->height() + HelpOffsetY));
    // Keeps the popup inside the window. The inner max matters when the window is smaller than the
    // popup: 380 - 400 would give an upper limit of -20, below the lower one, which std::clamp
    // does not allow; with it the popup sits at 0.
    aPopup->move(std::clamp(at.x(), 0, std::max(0, window->width() - aSize.width())),
                 std::clamp(at.y(), 0, std::max(0, window->height() - aSize.height())));
}

bool TShellTopBar::IsHelpOpen() const { return FHelpPopup->IsOpen(); }

bool TShellTopBar::IsTutorialOpen() const { return FTutorialPopup->IsOpen(); }
