/*
 * Lets the user pick a document series and a document type through two search buttons, each paired
 * with its own popup list. The view model holds the choice: a pick arrives in SearchObject, goes
 * to the view model, and the button texts are rewritten when it signals ChoiceChanged. The
 * constructor builds everything first and starts the load of the proposed ids as its last step,
 * since the load's callback uses the confirm button. That button's state is worked out again after
 * the load and after each accepted pick. Closing and confirming are left to the host.
 */
#include "Frame.ChooseDocSettAndDocSct.h"

#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The frame is handed over twice because it plays two parts here: the widget the list belongs to
// and the iSearchObject that takes the picked record. The class name tells the list which kind of
// record to look up.
TFrameSmallSearchForPopup* lookupList(TFrameChooseDocSettAndDocSct* aOwner, const QString& aName, const QString& aColumn,
                                      const QString& aClassName) {
    auto* list = new TFrameSmallSearchForPopup(aOwner, aOwner, aColumn, false, QString(), false, false, QString(), 0, true);
    list->setObjectName(aName);
    list->SetClassName(aClassName);
    return list;
}

// The list must exist first: the button keeps a pointer to it, and that pointer is set before Init
// is called.
TFrameSearchWithButtonAndPopup* lookupButton(QWidget* aParent, const QString& aName, TFrameSmallSearchForPopup* aList) {
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, 100, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = aList;
    button->Init();
    button->setMinimumHeight(36);
    return button;
}

}  // namespace

TFrameChooseDocSettAndDocSct::TFrameChooseDocSettAndDocSct(QWidget* aParent, int aDocSctId, int aDocSett, bool aConfigForSale,
                                                           std::function<void(const QString&)> aUpdateSctAndSett)
    : TfrFrame(aParent),
      FVM(new TViewModelChooseDocSettAndDocSct(aConfigForSale, this)),
      FUpdateSctAndSett(std::move(aUpdateSctAndSett)) {
    setObjectName(QStringLiteral("frmChooseDocSettAndDocSct"));
    // A dialog wherever it shows: the series and type lists stay inside it.
    PopupRule::KeepListsInside(this);
    WatchTasks(&FVM->Tasks());
    const QColor back = TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xFF, 0xFF, 0xFF));
    const QColor header = TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xEE, 0xEE, 0xEE));
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), QColor(0x23, 0x2b, 0x31));
    const QColor fillText = TAppStyle::SettingColor(QStringLiteral("ButtonTextActiveColor"), QColor(0xFF, 0xFF, 0xFF));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(8);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("recHeader"));
    bar->setAutoFillBackground(true);
    QPalette barPal = bar->palette();
    barPal.setColor(QPalette::Window, header);
    bar->setPalette(barPal);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 6, 6, 6);
    auto* title = new QLabel(QStringLiteral("Definir Série/Documento"), bar);
    title->setObjectName(QStringLiteral("lblHeader"));
    QFont tf = title->font();
    tf.setPixelSize(16);
    tf.setBold(true);
    title->setFont(tf);
    TAppStyle::SetTextColor(title, font);
    barRow->addWidget(title, 1);
    FClose = new QToolButton(bar);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setAutoRaise(true);
    {
        auto& images = TViewModelImages::GetInstance();
        FClose->setIcon(images.Icon(TImageListId::BaseCRUD, images.IndexOf(TImageListId::BaseCRUD, QStringLiteral("Cancel")), font));
    }
    FClose->setToolTip(QStringLiteral("Fechar"));
    barRow->addWidget(FClose);
    layout->addWidget(bar);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 4, 16, 0);
    body->setSpacing(6);
    layout->addLayout(body);
    // Both information labels start empty and take rich text, so a host can set HTML with bold or
    // coloured parts. Word wrap keeps long texts within the picker's width.
    auto text = [this, font](const QString& aName) {
        auto* l = new QLabel(this);
        l->setObjectName(aName);
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
        TAppStyle::SetTextColor(l, font);
        return l;
    };
    FInfo = text(QStringLiteral("htmlInfo"));
    body->addWidget(FInfo);
    auto caption = [this, font](const QString& aText) {
        auto* l = new QLabel(aText, this);
        TAppStyle::SetTextColor(l, font);
        return l;
    };
    FDocSctList = lookupList(this, QStringLiteral("ffrmSmallSearchDocSctOS"), QStringLiteral("Description"), QStringLiteral("TDocSct"));
    // The class name comes from the view model, whereas the series list has a fixed one. Whatever
    // it names must yield TDocSett objects, or SearchObject ignores the pick.
    FDocSettList = lookupList(this, QStringLiteral("ffrmSmallSearchDocSettOS"), QStringLiteral("Name"), FVM->ClassName());
    body->addWidget(caption(QStringLiteral("Série")));
    FDocSct = lookupButton(this, QStringLiteral("ffrmSmallSearchDocSct"), FDocSctList);
    body->addWidget(FDocSct);
    body->addWidget(caption(QStringLiteral("Documento")));
    FDocSett = lookupButton(this, QStringLiteral("ffrmSmallSearchDocSett"), FDocSettList);
    body->addWidget(FDocSett);
    FInfo2 = text(QStringLiteral("htmlInfo2"));
    body->addWidget(FInfo2);
    body->addSpacing(6);

    FSelect = new QToolButton(this);
    FSelect->setObjectName(QStringLiteral("btnSelect"));
    FSelect->setText(QStringLiteral("Confirmar"));
    FSelect->setMinimumSize(140, 36);
    // The two-argument arg fills both places in one pass. With the default colours %1 becomes
    // #232b31 and %2 becomes #ffffff; the disabled grey is fixed and does not follow the settings.
    FSelect->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; font-weight: bold; }"
                                          "QToolButton:disabled { background: #9aa0a6; }")
                               .arg(fill.name(), fillText.name()));
    // Stays off until the load has ended, so the host cannot be asked to confirm ids that are not
    // resolved yet.
    FSelect->setEnabled(false);
    body->addWidget(FSelect, 0, Qt::AlignRight);

    connect(FDocSct->btnObjctId, &QAbstractButton::clicked, this, &TFrameChooseDocSettAndDocSct::OpenDocSctSearch);
    connect(FDocSett->btnObjctId, &QAbstractButton::clicked, this, &TFrameChooseDocSettAndDocSct::OpenDocSettSearch);
    connect(FVM, &TViewModelChooseDocSettAndDocSct::ChoiceChanged, this, &TFrameChooseDocSettAndDocSct::ShowChoice);
    // Called by hand once, so the buttons have a text before the first ChoiceChanged arrives.
    ShowChoice();

    // Runs on failure as well: the frame counts as loaded, the button follows whatever choice the
    // view model ended with, and the host gets the description before the error message is shown.
    FVM->LoadDocSctAndDocSett(aDocSctId, aDocSett, [this](const QString& aError) {
        FLoaded = true;
        FSelect->setEnabled(FVM->CanApplySettings());
        if (FUpdateSctAndSett) FUpdateSctAndSett(FVM->GetSctAndSettDesc());
        if (!aError.isEmpty()) ShowBaseErrorMessage(aError);
    });
}

int TFrameChooseDocSettAndDocSct::GetDocSctId() const { return FVM->GetDocSctId(); }
int TFrameChooseDocSettAndDocSct::GetDocSettId() const { return FVM->GetDocSettId(); }
QString TFrameChooseDocSettAndDocSct::GetSctAndSettDesc() const { return FVM->GetSctAndSettDesc(); }

// Reads both texts again on each change, so it does not matter which of the two parts moved.
void TFrameChooseDocSettAndDocSct::ShowChoice() {
    FDocSct->btnObjctId->setText(FVM->DocSctText());
    FDocSett->btnObjctId->setText(FVM->DocSettText());
}

void TFrameChooseDocSettAndDocSct::OpenDocSctSearch() {
    FDocSct->StartSearch();
    // NoChoice in both places: the series search is not narrowed by anything chosen before.
    FDocSctList->RefreshFrame(TSmallSearchType::ByMethod, true, TViewModelChooseDocSettAndDocSct::NoChoice,
                              TViewModelChooseDocSettAndDocSct::NoChoice);
}

void TFrameChooseDocSettAndDocSct::OpenDocSettSearch() {
    // The types of the series chosen now.
    FDocSett->StartSearch();
    // The series id is read at each opening, not kept, so after a change of series the next search
    // is already limited to the new one. With no series chosen, it passes on whatever GetDocSctId
    // gives for that.
    FDocSettList->RefreshFrame(TSmallSearchType::ByMethod, true, TViewModelChooseDocSettAndDocSct::NoChoice, FVM->GetDocSctId());
}

// Both lists report here, and the class of the object tells which half was picked. A null object
// or one of another class changes nothing: choice, button texts and confirm button stay as they
// were.
void TFrameChooseDocSettAndDocSct::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Object) return;
    if (dynamic_cast<TDocSct*>(aObject.Object)) {
        FVM->SetDocSctId(aObject.Object);
        // A pick can come in when this button is not searching, for instance if SearchObject is
        // called directly, so the search is ended only if one is open.
        if (FDocSct->IsSearching()) FDocSct->EndSearch();
    } else if (dynamic_cast<TDocSett*>(aObject.Object)) {
        FVM->SetDocSettId(aObject.Object);
        if (FDocSett->IsSearching()) FDocSett->EndSearch();
    } else {
        return;
    }
    // Either pick may complete the pair or break it, so the view model is asked again instead of
    // the button simply being enabled.
    FSelect->setEnabled(FVM->CanApplySettings());
}
