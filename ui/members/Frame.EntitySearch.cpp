/*
 * Finds one person or company by name, code or card and hands the object to the host. The search
 * type decides which input is visible and what Enter and the confirm button do; the entity type
 * decides which lookups are possible. A name search fills the list, and picking a row starts a
 * second lookup by code or id, because the rows hold only keys. Code, card and id lookups that
 * find something end in ShowFound, which remembers the object and passes it on through
 * LoadObjEntity.
 */
#include "Frame.EntitySearch.h"

#include "Sys.WidgetLogic.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.EntitySearch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {


// The next two roles are taken as well: +1 holds the custom code and +2 the id, which PickItem
// reads. A new role has to start at +3.
constexpr int kFoundRole = Qt::UserRole + 1;  // the row's index into the list it was filled from

TGlyphButton* Glyph(QWidget* aParent, const char* aName, int aIndex, const QColor& aTint) {
    auto* b = new TGlyphButton(TImageListId::HeaderMenu, aIndex, aParent);
    b->setObjectName(QLatin1String(aName));
    b->setFixedSize(30, 30);
    b->SetTint(aTint);
    return b;
}

}  // namespace

TFrameEntitySearch::TFrameEntitySearch(QWidget* aParent, iSearchEntity* aSearchEntity, iCancelSearchEntity* aCancelSearchEntity,
                                       bool aShowEntityType)
    : TfrFrame(aParent),
      FVMEntitySearch(new TViewModelEntitySearch(this)),
      FSearchEntity(aSearchEntity),
      FCancelSearchEntity(aCancelSearchEntity) {
    setObjectName(QStringLiteral("frmEntitySearch"));
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 4, 8, 8);
    rows->setSpacing(6);

    auto* titleBar = new QHBoxLayout();
    lblTitleHeader = new QLabel(this);
    lblTitleHeader->setObjectName(QStringLiteral("lblTitleHeader"));
    QFont tf = lblTitleHeader->font();
    tf.setPixelSize(18);
    tf.setBold(true);
    lblTitleHeader->setFont(tf);
    TAppStyle::SetTextColor(lblTitleHeader, font);
    titleBar->addWidget(lblTitleHeader, 1);
    btnClose = Glyph(this, "btnClose", 1, font);
    titleBar->addWidget(btnClose);
    rows->addLayout(titleBar);

    FCodeRow = new QWidget(this);
    auto* codeLine = new QHBoxLayout(FCodeRow);
    codeLine->setContentsMargins(0, 0, 0, 0);
    edCodClient = new QLineEdit(FCodeRow);
    edCodClient->setObjectName(QStringLiteral("edCodClient"));
    edCodClient->setPlaceholderText(QStringLiteral("Código cliente"));
    codeLine->addWidget(edCodClient, 1);
    ceSearchCode = Glyph(FCodeRow, "ceSearchCode", 1, font);
    seSearchByName = Glyph(FCodeRow, "seSearchByName", 0, font);
    codeLine->addWidget(ceSearchCode);
    codeLine->addWidget(seSearchByName);
    rows->addWidget(FCodeRow);

    FNamePart = new QWidget(this);
    auto* nameRows = new QVBoxLayout(FNamePart);
    nameRows->setContentsMargins(0, 0, 0, 0);
    FKindRow = new QWidget(FNamePart);
    auto* kindLine = new QHBoxLayout(FKindRow);
    kindLine->setContentsMargins(0, 0, 0, 0);
    cmbEntityType = new QComboBox(FKindRow);
    cmbEntityType->setObjectName(QStringLiteral("cmbEntityType"));
    kindLine->addWidget(cmbEntityType);
    nameRows->addWidget(FKindRow);
    auto* nameLine = new QHBoxLayout();
    edGetClients = new QLineEdit(FNamePart);
    edGetClients->setObjectName(QStringLiteral("edGetClients"));
    edGetClients->setPlaceholderText(QStringLiteral("Nome cliente"));
    nameLine->addWidget(edGetClients, 1);
    seGetClients = Glyph(FNamePart, "seGetClients", 0, font);
    nameLine->addWidget(seGetClients);
    nameRows->addLayout(nameLine);
    sbMember = new QLineEdit(FNamePart);
    sbMember->setObjectName(QStringLiteral("sbMember"));
    sbMember->setPlaceholderText(QStringLiteral("Filtrar"));
    sbMember->setClearButtonEnabled(true);
    sbMember->hide();
    nameRows->addWidget(sbMember);
    lbMemberSearch = new QListWidget(FNamePart);
    lbMemberSearch->setObjectName(QStringLiteral("lbMemberSearch"));
    lbMemberSearch->setAlternatingRowColors(true);
    nameRows->addWidget(lbMemberSearch, 1);
    rows->addWidget(FNamePart, 1);

    btnConfirm = new TColorButton(this);
    btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    btnConfirm->setText(QStringLiteral("CONFIRMAR"));
    const QColor fill = TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x00, 0x70, 0xC0));
    btnConfirm->SetColors(fill, fill, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    btnConfirm->setFixedHeight(36);
    rows->addWidget(btnConfirm);

    if (aShowEntityType) {
        cmbEntityType->addItems({QStringLiteral("Professores"), QStringLiteral("Funcionários"), QStringLiteral("Gerentes")});
        cmbEntityType->setCurrentIndex(0);
        FEntityType = TEntityTypeEnum::Trainer;
        connect(cmbEntityType, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
            // Rows found for the previous kind must go, since PickItem looks a row up under the
            // current entity type; a trainer's id would otherwise be searched among the staff.
            lbMemberSearch->clear();
            // The order has to match the captions added to the combo box: index 1, "Funcionários",
            // gives Staff. An index outside 0 to 2, such as -1 for no selection, keeps the
            // previous kind.
            static const TEntityTypeEnum kinds[] = {TEntityTypeEnum::Trainer, TEntityTypeEnum::Staff, TEntityTypeEnum::Manager};
            if (aIndex >= 0 && aIndex < 3) FEntityType = kinds[aIndex];
        });
    } else {
        FKindRow->hide();
    }

    // The host may pass no cancel handler; the button then does nothing, and the panel does not
    // hide itself in either case.
    connect(btnClose, &QAbstractButton::clicked, this, [this] {
        if (FCancelSearchEntity) FCancelSearchEntity->CancelSearchEntity();
    });
    connect(ceSearchCode, &QAbstractButton::clicked, edCodClient, &QLineEdit::clear);
    connect(seSearchByName, &QAbstractButton::clicked, this, &TFrameEntitySearch::CodeSearchClick);
    connect(edCodClient, &QLineEdit::returnPressed, this, [this] {
        if (edCodClient->text().isEmpty()) return;
        if (FSearchType == TEntitySearchType::ByNameOrCode) CodeSearchClick();
        else if (FSearchType == TEntitySearchType::ByCard) SearchByCardNumber(edCodClient->text());
    });
    connect(edGetClients, &QLineEdit::returnPressed, this, [this] {
        if (!edGetClients->text().isEmpty()) NameSearchClick();
    });
    connect(seGetClients, &QAbstractButton::clicked, this, &TFrameEntitySearch::NameSearchClick);
    connect(btnConfirm, &QAbstractButton::clicked, this, &TFrameEntitySearch::btnConfirmClick);
    connect(lbMemberSearch, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* aItem) { PickItem(lbMemberSearch->row(aItem)); });
    // The filter only hides rows and never removes them, so row numbers stay valid for PickItem.
    // The typed text is folded once, before the loop, rather than again for each row.
    connect(sbMember, &QLineEdit::textChanged, this, [this](const QString& aText) {
        const QString folded = FoldSearchText(aText);
        for (int i = 0; i < lbMemberSearch->count(); ++i)
            lbMemberSearch->item(i)->setHidden(!MatchesSearch(lbMemberSearch->item(i)->text(), folded));
    });
    WatchTasks(&FVMEntitySearch->Tasks());
    RefreshFrame(TEntitySearchType::ByNameOrCode);
}

TFrameEntitySearch::~TFrameEntitySearch() = default;

// The text is tested and never converted, so a long code cannot overflow. "0042" passes, while
// "-5", "4 2" and the empty text do not; callers trim first.
bool TFrameEntitySearch::IsWholeNumber(const QString& aText) {
    if (aText.isEmpty()) return false;
    for (QChar c : aText)
        if (!c.isDigit()) return false;
    return true;
}

// Can be called again at any time to change the mode. Card search shows only the code row; the two
// name modes show the name field and the list and differ in title, placeholder and how the typed
// text is interpreted.
void TFrameEntitySearch::RefreshFrame(TEntitySearchType aSearchType) {
    FSearchType = aSearchType;
    const bool card = aSearchType == TEntitySearchType::ByCard;
    ceSearchCode->setVisible(!card);
    seSearchByName->setVisible(!card);
    FCodeRow->setVisible(card);
    FNamePart->setVisible(!card);
    switch (aSearchType) {
    case TEntitySearchType::ByName: lblTitleHeader->setText(QStringLiteral("PESQUISA POR NOME")); break;
    case TEntitySearchType::ByCard: lblTitleHeader->setText(QStringLiteral("PASSE O CARTÃO")); break;
    case TEntitySearchType::ByNameOrCode: lblTitleHeader->setText(QStringLiteral("PESQUISA POR NOME/CÓDIGO")); break;
    }
    // The field gets the focus once the host has shown the panel.
    QTimer::singleShot(0, this, [this, card, aSearchType] {
        QLineEdit* field = card ? edCodClient : edGetClients;
        field->clear();
        field->setPlaceholderText(card ? QStringLiteral("Código do cartão")
                                       : aSearchType == TEntitySearchType::ByName ? QStringLiteral("Nome")
                                                                                    : QStringLiteral("Nome ou código"));
        field->setFocus();
    });
}

// Decides from the typed text which lookup to start. By name, at least three characters are
// needed. By name or code, the order of the tests matters: "42" is all digits and goes to the code
// lookup before the length test could refuse it, then come code-shaped texts, and only the rest is
// treated as a name, where "Jo" gets the message and "Joana" is searched.
void TFrameEntitySearch::NameSearchClick() {
    const QString text = edGetClients->text();
    switch (FSearchType) {
    case TEntitySearchType::ByCard: return;
    case TEntitySearchType::ByName:
        if (text.size() < 3) ShowBaseInfoMessage(QStringLiteral("Insira pelo menos três caracters."), QStringLiteral("Informação"));
        else RefreshEntityList(text);
        return;
    case TEntitySearchType::ByNameOrCode: {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty()) return;
        // The trimmed text is a string, so this picks the overload that searches by custom code,
        // not the one that searches by id.
        if (IsWholeNumber(trimmed)) RefreshObjEntity(trimmed);
        else if (TViewModelEntitySearch::IsCodeShaped(trimmed) && TViewModelEntitySearch::HasCodeSearch(FEntityType)) SearchCodeThenName(trimmed, text);
        else if (text.size() < 3) ShowBaseInfoMessage(QStringLiteral("Insira pelo menos três caracters."), QStringLiteral("Informação"));
        else RefreshEntityList(text);
        return;
    }
    }
}

// The caller has already checked that the kind has a code search. The code comes trimmed, while
// the other argument is the text as typed, kept for the name search that follows when nobody has
// the code. If that text has fewer than three characters, the search ends there without a message.
void TFrameEntitySearch::SearchCodeThenName(const QString& aCode, const QString& aText) {
    edCodClient->clear();
    FLastLookup = TLookup::Code;
    FVMEntitySearch->FindByCustomCod(
        FEntityType, aCode,
        [this, aText](TDBObject* aEntity) {
            // A code of nobody may still be part of a name.
            if (aEntity) ShowFound(aEntity);
            else if (aText.size() >= 3) RefreshEntityList(aText);
        },
        [this](const QString& aError) { ShowBaseErrorMessage(aError, QStringLiteral("Erro")); });
}

// Text that is neither a whole number nor shaped like a code is discarded by emptying the field,
// without a message or a lookup.
void TFrameEntitySearch::CodeSearchClick() {
    const QString trimmed = edCodClient->text().trimmed();
    if (trimmed.isEmpty()) return;
    if (IsWholeNumber(trimmed) || TViewModelEntitySearch::IsCodeShaped(trimmed)) RefreshObjEntity(trimmed);
    else edCodClient->clear();
}

void TFrameEntitySearch::btnConfirmClick() {
    // The row is -1 when nothing is selected. A selected row wins over the code field in the
    // combined mode, by name it is the only thing that counts, and by card the list is ignored.
    const int row = lbMemberSearch->currentRow();
    switch (FSearchType) {
    case TEntitySearchType::ByNameOrCode:
        if (row >= 0) PickItem(row);
        else CodeSearchClick();
        break;
    case TEntitySearchType::ByCard: SearchByCardNumber(edCodClient->text()); break;
    case TEntitySearchType::ByName:
        if (row >= 0) PickItem(row);
        break;
    }
}

void TFrameEntitySearch::SearchByCardNumber(const QString& aCardId) {
    const QString card = aCardId.trimmed();
    // Cleared before the lookup, and for blank input too, so the next card number does not get
    // appended to the previous one.
    edCodClient->clear();
    if (card.isEmpty()) return;
    FLastLookup = TLookup::Card;
    FVMEntitySearch->FindByCardNumber(
        card, [this](TDBObject* aEntity) { ShowFound(aEntity); },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); });
}

// Starts the name search and locks the whole frame until it answers, so no second search or pick
// can run while the list is being replaced. Kinds without a name search return before anything is
// cleared or locked.
void TFrameEntitySearch::RefreshEntityList(const QString& aName) {
    if (!TViewModelEntitySearch::HasNameSearch(FEntityType)) return;
    FLastLookup = TLookup::Names;
    lbMemberSearch->clear();
    setEnabled(false);
    StartCursor();
    // Both outcomes have to stop the cursor and enable the frame again; a path that skipped this
    // would leave the panel dead. After an error the list stays empty, as it was cleared before
    // the search.
    FVMEntitySearch->SearchByName(
        FEntityType, aName,
        [this](const std::vector<TEntityFound>&) {
            FillList();
            StopCursor();
            setEnabled(true);
        },
        [this](const QString& aText) {
            StopCursor();
            setEnabled(true);
            ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        });
}

void TFrameEntitySearch::FillList() {
    lbMemberSearch->clear();
    // The filter has to be emptied before the rows are added: it acts only when its text changes,
    // so an old filter text would stand above rows it was never applied to.
    sbMember->clear();
    sbMember->show();
    const auto& list = FVMEntitySearch->EntityList();
    const QColor font = TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31));
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* item = new QListWidgetItem(list[i].Name, lbMemberSearch);
        item->setData(kFoundRole, qulonglong(i));
        item->setForeground(font);
        item->setSizeHint(QSize(0, 36));
        // The item keeps what its pick looks up, not an index into a list a later search replaces.
        item->setData(kFoundRole + 1, list[i].CustomCod);
        item->setData(kFoundRole + 2, list[i].Id);
    }
}

// Members and customers are looked up by custom code, the other kinds by id. The type of the
// argument selects the overload, so the code must stay a string and the id a 64-bit integer.
void TFrameEntitySearch::PickItem(int aRow) {
    QListWidgetItem* item = lbMemberSearch->item(aRow);
    // The list returns null for a row outside its range, -1 included, so callers need not check
    // the number.
    if (!item) return;
    const QString code = item->data(kFoundRole + 1).toString();
    const qint64 id = item->data(kFoundRole + 2).toLongLong();
    if (FEntityType == TEntityTypeEnum::Member || FEntityType == TEntityTypeEnum::Custom) RefreshObjEntity(code);
    else RefreshObjEntity(id);
}

// Only members, companies and customers are searched by code. For another kind the code field is
// still emptied, but no lookup starts.
void TFrameEntitySearch::RefreshObjEntity(const QString& aCustomCod) {
    edCodClient->clear();
    if (FEntityType != TEntityTypeEnum::Member && FEntityType != TEntityTypeEnum::Enterpr && FEntityType != TEntityTypeEnum::Custom) return;
    FLastLookup = TLookup::Code;
    FVMEntitySearch->FindByCustomCod(
        FEntityType, aCustomCod, [this](TDBObject* aEntity) { ShowFound(aEntity); },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); });
}

// Used for picked rows and for reloading. It depends on the same test as the name search, so a
// kind that can be listed can also be fetched by id.
void TFrameEntitySearch::RefreshObjEntity(qint64 aEntityId) {
    edCodClient->clear();
    if (!TViewModelEntitySearch::HasNameSearch(FEntityType)) return;
    FLastLookup = TLookup::Id;
    FVMEntitySearch->FindById(
        FEntityType, aEntityId, [this](TDBObject* aEntity) { ShowFound(aEntity); },
        [this](const QString& aText) { ShowBaseErrorMessage(aText, QStringLiteral("Erro")); });
}

// Fetches the last found object again, which also hands it to the host again. Without one, or when
// it is not an entity with an id above 0, nothing happens. The lookup uses the current entity
// type, not the one the object was found under.
void TFrameEntitySearch::RefreshObjEntity() {
    if (!FEntity) return;
    if (const auto* e = dynamic_cast<const TEntity*>(FEntity); e && e->Id() > 0) RefreshObjEntity(e->Id());
}

// Null means that nothing matched: the previous object stays remembered and the host is not
// called.
void TFrameEntitySearch::ShowFound(TDBObject* aEntity) {
    if (!aEntity) return;
    FEntity = aEntity;
    LoadObjEntity();
}

// The host is told only about objects of the classes listed here; an object of another class stays
// remembered but is not passed on.
void TFrameEntitySearch::LoadObjEntity() {
    if (!FEntity || !FSearchEntity) return;
    if (dynamic_cast<TMember*>(FEntity) || dynamic_cast<TCustom*>(FEntity) || dynamic_cast<TTrainer*>(FEntity) ||
        dynamic_cast<TManager*>(FEntity) || dynamic_cast<TStaff*>(FEntity) || dynamic_cast<TEnterpr*>(FEntity) ||
        dynamic_cast<TNutrio*>(FEntity))
        FSearchEntity->SearchEntity(FEntity);
}
