#include "Frame.TeEmail.h"

#include "DB.Schema.h"
#include "Messaging.PlaceholderMenu.h"
#include "ViewModel.TeEmail.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace {

TFrameTemplatList::TLook TeEmailLook() {
    TFrameTemplatList::TLook look;
    look.EditorTitle = TViewModelTeEmail::EditorTitle;
    look.DialogSuffix = QStringLiteral("Email");
    look.StretchField = QStringLiteral("Subject");
    look.EditorHeight = 560;
    return look;
}

QList<TPlaceholderItem> TeEmailPlaceholderItems() {
    QList<TPlaceholderItem> out;
    for (const TEmailPlaceholder& p : TViewModelTeEmail::Placeholders()) out << TPlaceholderItem{p.Caption, p.Key};
    return out;
}

QPushButton* TeEmailPlusButton(QWidget* aParent, const char* aName) {
    auto* b = new QPushButton(QStringLiteral("+"), aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setToolTip(TPlaceholderMenu::Title());
    b->setFixedSize(36, 30);
    b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    return b;
}

}  // namespace

TFrameTeEmail::TFrameTeEmail(QWidget* aOwner)
    : TFrameTemplatList(aOwner, new TViewModelTeEmail(), TeEmailLook()), FVMTeEmail(static_cast<TViewModelTeEmail*>(TemplatViewModel())) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblTitle"));
    edTitle = new QLineEdit(EditorBody());
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(TViewModelTeEmail::TitleLength);
    rows->addWidget(edTitle);
    auto* subjectRow = new QHBoxLayout();
    subjectRow->addWidget(Caption(QStringLiteral("Assunto"), "lblSubject"), 1);
    btnSubjectPlaceHolders = TeEmailPlusButton(EditorBody(), "btnSubjectPlaceHolders");
    subjectRow->addWidget(btnSubjectPlaceHolders);
    rows->addLayout(subjectRow);
    edSubject = new QLineEdit(EditorBody());
    edSubject->setObjectName(QStringLiteral("edSubject"));
    edSubject->setMaxLength(TViewModelTeEmail::SubjectLength);
    rows->addWidget(edSubject);
    auto* bodyRow = new QHBoxLayout();
    bodyRow->addWidget(Caption(QStringLiteral("Mensagem"), "lblBody"), 1);
    btnBodyPlaceHolders = TeEmailPlusButton(EditorBody(), "btnBodyPlaceHolders");
    bodyRow->addWidget(btnBodyPlaceHolders);
    rows->addLayout(bodyRow);
    memBody = new QTextEdit(EditorBody());
    memBody->setObjectName(QStringLiteral("memBody"));
    memBody->setAcceptRichText(true);
    QFont f = memBody->font();
    f.setPointSize(14);
    memBody->setFont(f);
    BuildToolbars();
    rows->addWidget(memBody, 1);

    FPlaceholders = new TPlaceholderMenu(this, TeEmailPlaceholderItems());
    FPlaceholders->setObjectName(QStringLiteral("pppPlaceHolders"));
    connect(FPlaceholders, &TPlaceholderMenu::Inserted, this, [this] { MarkChanged(); });
    connect(btnSubjectPlaceHolders, &QPushButton::clicked, this, &TFrameTeEmail::OpenSubjectPlaceholders);
    connect(btnBodyPlaceHolders, &QPushButton::clicked, this, &TFrameTeEmail::OpenBodyPlaceholders);
    TrackEdit(edTitle, [this](const QString& aText) { FVMTeEmail->SetTitle(aText); });
    TrackEdit(edSubject, [this](const QString& aText) { FVMTeEmail->SetSubject(aText); });
    connect(memBody, &QTextEdit::textChanged, this, [this] { MarkChanged(); });
}

void TFrameTeEmail::BuildToolbars() {
    QVBoxLayout* rows = EditorRows();
    auto* bars = new QHBoxLayout();
    tbFormat = new QToolBar(EditorBody());
    tbFormat->setObjectName(QStringLiteral("tbFormat"));
    cbFontSize = new QComboBox(tbFormat);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36}) cbFontSize->addItem(QString::number(size), size);
    cbFontSize->setCurrentText(QStringLiteral("14"));
    tbFormat->addWidget(cbFontSize);
    connect(cbFontSize, &QComboBox::activated, this, [this](int aIndex) {
        QTextCharFormat fmt;
        fmt.setFontPointSize(cbFontSize->itemData(aIndex).toInt());
        memBody->mergeCurrentCharFormat(fmt);
    });
    auto toggle = [this](const QString& aText, const char* aName, std::function<void(QTextCharFormat&, bool)> aApply) {
        QAction* a = tbFormat->addAction(aText);
        a->setObjectName(QString::fromLatin1(aName));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, aApply](bool aOn) {
            QTextCharFormat fmt;
            aApply(fmt, aOn);
            memBody->mergeCurrentCharFormat(fmt);
        });
    };
    toggle(QStringLiteral("B"), "actBold", [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    toggle(QStringLiteral("I"), "actItalic", [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    toggle(QStringLiteral("U"), "actUnderline", [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    toggle(QStringLiteral("S"), "actStrikeOut", [](QTextCharFormat& f, bool on) { f.setFontStrikeOut(on); });
    QAction* link = tbFormat->addAction(QStringLiteral("Link"));
    link->setObjectName(QStringLiteral("actLink"));
    // The selected address becomes a link to itself.
    connect(link, &QAction::triggered, this, [this] {
        QTextCursor c = memBody->textCursor();
        const QString address = c.selectedText().trimmed();
        if (address.isEmpty()) return;
        QTextCharFormat fmt;
        fmt.setAnchor(true);
        fmt.setAnchorHref(address);
        fmt.setFontUnderline(true);
        c.mergeCharFormat(fmt);
    });
    tbEdit = new QToolBar(EditorBody());
    tbEdit->setObjectName(QStringLiteral("tbEdit"));
    const std::pair<const char*, void (QTextEdit::*)()> edits[] = {
        {"Desfazer", &QTextEdit::undo}, {"Refazer", &QTextEdit::redo}, {"Cortar", &QTextEdit::cut},
        {"Copiar", &QTextEdit::copy},   {"Colar", &QTextEdit::paste}};
    for (const auto& [caption, slot] : edits) {
        QAction* a = tbEdit->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, memBody, slot);
    }
    bars->addWidget(tbFormat);
    bars->addWidget(tbEdit);
    bars->addStretch(1);
    rows->addLayout(bars);
}

void TFrameTeEmail::OpenSubjectPlaceholders() {
    for (const TEmailPlaceholder& p : TViewModelTeEmail::Placeholders())
        if (QAction* a = FPlaceholders->ItemAction(p.Caption)) a->setEnabled(p.InSubject);
    FPlaceholders->SetTarget(edSubject);
    FPlaceholders->OpenLeftOf(btnSubjectPlaceHolders);
}

void TFrameTeEmail::OpenBodyPlaceholders() {
    for (const TEmailPlaceholder& p : TViewModelTeEmail::Placeholders())
        if (QAction* a = FPlaceholders->ItemAction(p.Caption)) a->setEnabled(true);
    FPlaceholders->SetTarget(memBody);
    FPlaceholders->OpenLeftOf(btnBodyPlaceHolders);
}

void TFrameTeEmail::ShowTemplat() {
    const TTeEmail* t = FVMTeEmail->TeEmail();
    edTitle->setText(t->Title());
    edSubject->setText(t->Subject());
    memBody->clear();
    const QString html = FVMTeEmail->BodyHtml();
    if (!html.isEmpty()) memBody->setHtml(html);
    memBody->document()->setModified(false);
}

void TFrameTeEmail::BeforeSave() {
    FVMTeEmail->SetTitle(edTitle->text());
    FVMTeEmail->SetSubject(edSubject->text());
    FVMTeEmail->SetBodyHtml(memBody->toHtml());
}

void TFrameTeEmail::ClosePopups() { FPlaceholders->close(); }
