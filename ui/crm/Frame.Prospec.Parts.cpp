/*
 * Supplies the replaceable parts of the prospect editor and the built-in forms for personal data
 * and for a new follow-up contact. The main program can fill one shared set of part makers, and a
 * check lists the places whose maker is still empty. The personal data form puts a decor between
 * its fields and the prospect: an edit goes straight into the record and is reported to the
 * observer, which is how the editor learns that there is something to save. The follow-up form
 * works the other way: its fields are copied into the task only on saving, a copy of the task goes
 * to a worker, and a callback tells the owner when it was stored.
 */
#include "Frame.Prospec.Parts.h"

#include "Frame.DateBox.h"

#include "Crm.Copy.h"
#include "Crm.Widgets.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "Decor.h"
#include "Sys.BindSource.h"
#include "Sys.Converters.h"
#include "Sys.Response.Test.h"
#include "Ui.Style.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Stored in the record as ordinary text and recognised by exact comparison, here in ShowSwitches
// and in the editor's SaveOption, which has its own constant with the same words.
const QString kNoneText = QStringLiteral("Não tem");

}  // namespace

// Returned by reference, so what a caller sets is seen by all later callers. The set is made on
// the first call, which lets other static objects use it whatever the order of their
// initialisation.
TProspecEditorParts& ProgramProspecEditorParts() {
    static TProspecEditorParts parts;
    return parts;
}

// With nothing set and no program-wide mailing panel maker the list has five entries; with
// everything set it is empty. Personal data is listed even though the editor then falls back on
// TCrmPersonalData.
QList<TUnbuiltPlace> UnbuiltProspecEditorParts(const TProspecEditorParts& aParts) {
    QList<TUnbuiltPlace> out;
    auto missing = [&out](bool aSet, const char* aName, const char* aWhere) {
        // The place names have accents and need UTF-8, while the class names are plain ASCII.
        if (!aSet) out << TUnbuiltPlace{QString::fromLatin1(aName), QString::fromUtf8(aWhere)};
    };
    missing(bool(aParts.PersonalData), "TFrameEntity", "Ficha de prospect: separador Dados Pessoais");
    missing(bool(aParts.NotesTab), "TFrameNotAccCRUD", "Ficha de prospect: separador Notas");
    missing(bool(aParts.TaskEditor), "TFrameTaskXCRUDV2", "Ficha de prospect: Gestão Comercial > Adicionar contacto");
    // Two sources count for this part: a maker in the set or the one registered for the whole
    // program. The place is listed only when both are empty.
    missing(bool(aParts.SendPanel) || bool(ProgramSendMailingPanelMaker()), "TFrameSendMailingV2", "Ficha de prospect: menu > Nova SMS");
    missing(bool(aParts.RefreshGenericSearch), "RefreshGenericSearch",
            "Ficha de prospect: listas abertas depois de gravar, ganho, perdido ou reabrir");
    return out;
}

// ---------------------------------------------------------------- personal data

// The person's own fields of a prospect, for the binder.
class TProspecPersonDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString Email READ Email WRITE SetEmail)
    Q_PROPERTY(QString CellPhone READ CellPhone WRITE SetCellPhone)
    Q_PROPERTY(QString Phone READ Phone WRITE SetPhone)
    Q_PROPERTY(QString Phone2 READ Phone2 WRITE SetPhone2)
    Q_PROPERTY(QString Note READ Note WRITE SetNote)
public:
    // Keeps plain pointers and owns neither object, so both must outlive the decor. The observer
    // registered here is removed in the destructor.
    TProspecPersonDecor(TProspec* aProspec, iObserver* aObserver) : FProspec(aProspec), FObserver(aObserver) {
        RegisterObserver(FObserver);
    }
    ~TProspecPersonDecor() override { RemoveObserver(FObserver); }
    TProspec* Prospec() const { return FProspec; }

    QString Name() const { return FProspec->Name(); }
    // As in the other setters, the record is written before the state is set, because the observer
    // answers to the state and must find the new value in the record.
    void SetName(const QString& aValue) {
        FProspec->SetName(aValue);
        SetStateObj(TStateObj::Modified);
    }
    QString Email() const { return NullableToString(FProspec->Email()); }
    void SetEmail(const QString& aValue) {
        // The contact fields can be null in the record while an edit holds only text, so each
        // passes through the nullable conversion in both directions.
        FProspec->SetEmail(StringToNullable(aValue));
        SetStateObj(TStateObj::Modified);
    }
    QString CellPhone() const { return NullableToString(FProspec->CellPhone()); }
    void SetCellPhone(const QString& aValue) {
        FProspec->SetCellPhone(StringToNullable(aValue));
        SetStateObj(TStateObj::Modified);
    }
    QString Phone() const { return NullableToString(FProspec->Phone()); }
    void SetPhone(const QString& aValue) {
        FProspec->SetPhone(StringToNullable(aValue));
        SetStateObj(TStateObj::Modified);
    }
    QString Phone2() const { return NullableToString(FProspec->Phone2()); }
    void SetPhone2(const QString& aValue) {
        FProspec->SetPhone2(StringToNullable(aValue));
        SetStateObj(TStateObj::Modified);
    }
    // The record holds the note as UTF-8 bytes. Reading and writing must use the same encoding, or
    // accented letters are spoiled.
    QString Note() const { return QString::fromUtf8(FProspec->Note()); }
    void SetNote(const QString& aValue) {
        FProspec->SetNote(aValue.toUtf8());
        SetStateObj(TStateObj::Modified);
    }

private:
    TProspec* FProspec;
    iObserver* FObserver;
};

TCrmPersonalData::TCrmPersonalData(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner),
      edName(new QLineEdit(this)),
      edEmail(new QLineEdit(this)),
      chkNoEmail(new QCheckBox(kNoneText, this)),
      edCellPhone(new QLineEdit(this)),
      chkNoCellPhone(new QCheckBox(kNoneText, this)),
      edPhone(new QLineEdit(this)),
      edPhone2(new QLineEdit(this)),
      mmNote(new QPlainTextEdit(this)),
      FObserver(aObserver),
      FBind(new TBindSource(this)),
      FForm(new QWidget(this)) {
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(60);
    edEmail->setMaxLength(128);
    edCellPhone->setMaxLength(20);
    edPhone->setMaxLength(20);
    edPhone2->setMaxLength(20);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(24, 8, 24, 8);
    auto* grid = new QGridLayout(FForm);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Counts the grid rows as they are filled: the heading is row 0, the name uses 1 and 2, the
    // e-mail 3 and 4, the cell phone 5 and 6. The two phone captions then share row 7 and their
    // fields row 8, so r goes up only after the second column.
    int r = 0;
    grid->addWidget(CrmHeading(QStringLiteral("Identificação"), FForm), r++, 0, 1, 2);
    grid->addWidget(CrmCaption(QStringLiteral("Nome "), FForm), r++, 0, 1, 2);
    grid->addWidget(edName, r++, 0, 1, 2);
    grid->addWidget(CrmCaption(QStringLiteral("E-mail"), FForm), r++, 0, 1, 2);
    auto* email = new QHBoxLayout();
    email->addWidget(edEmail, 1);
    email->addWidget(chkNoEmail);
    grid->addLayout(email, r++, 0, 1, 2);
    grid->addWidget(CrmCaption(QStringLiteral("Telemóvel"), FForm), r++, 0, 1, 2);
    auto* cell = new QHBoxLayout();
    cell->addWidget(edCellPhone, 1);
    cell->addWidget(chkNoCellPhone);
    grid->addLayout(cell, r++, 0, 1, 2);
    grid->addWidget(CrmCaption(QStringLiteral("Telefone 1"), FForm), r, 0);
    grid->addWidget(CrmCaption(QStringLiteral("Telefone 2"), FForm), r++, 1);
    grid->addWidget(edPhone, r, 0);
    grid->addWidget(edPhone2, r++, 1);
    rows->addWidget(FForm);
    rows->addSpacing(12);
    rows->addWidget(CrmHeading(QStringLiteral("Informações adicionais"), this));
    mmNote->setFixedHeight(128);
    rows->addWidget(mmNote);
    rows->addStretch(1);
    // SetReadOnly switches FForm as a whole, so these fields have to be its children. The note
    // stays outside, as it is made read-only instead of disabled and its text can still be
    // scrolled and selected.
    for (QWidget* w : {static_cast<QWidget*>(edName), static_cast<QWidget*>(edEmail), static_cast<QWidget*>(chkNoEmail),
                       static_cast<QWidget*>(edCellPhone), static_cast<QWidget*>(chkNoCellPhone), static_cast<QWidget*>(edPhone),
                       static_cast<QWidget*>(edPhone2)})
        w->setParent(FForm);

    // The names must match the properties declared in TProspecPersonDecor; they are plain strings,
    // so the compiler does not notice a wrong one.
    FBind->Bind(edName, "Name");
    FBind->Bind(edEmail, "Email");
    FBind->Bind(edCellPhone, "CellPhone");
    FBind->Bind(edPhone, "Phone");
    FBind->Bind(edPhone2, "Phone2");
    FBind->Bind(mmNote, "Note");
    // The clicked signal comes only from the user. ShowSwitches sets the boxes with setChecked,
    // which does not send it, so showing a prospect does not write to the record.
    connect(chkNoEmail, &QCheckBox::clicked, this, [this] { SwitchNone(edEmail, chkNoEmail, "Email"); });
    connect(chkNoCellPhone, &QCheckBox::clicked, this, [this] { SwitchNone(edCellPhone, chkNoCellPhone, "CellPhone"); });
    setEnabled(false);
}

// FDecor is destroyed right after this body, but the bind source, a child object, only later with
// the widget. It must drop its pointer to the decor first.
TCrmPersonalData::~TCrmPersonalData() {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
}

// Makes a new decor on each call, also for the same prospect, so the fields are read again after
// the record was changed from outside, as SaveOption does with the e-mail. A null prospect leaves
// no decor and disables the form.
void TCrmPersonalData::RefreshFrame(TProspec* aProspec) {
    FBind->SetActive(false);
    // Keeps the old decor alive to the end of the method, so the bind source never points to a
    // deleted object while it changes over.
    std::unique_ptr<TProspecPersonDecor> previous = std::move(FDecor);
    if (aProspec) FDecor = std::make_unique<TProspecPersonDecor>(aProspec, FObserver);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
    setEnabled(aProspec != nullptr);
    // Reads the text of the edits, so it has to follow the activation of the binding.
    ShowSwitches();
}

// Derives the boxes from the text alone; there is no separate flag. A field with exactly "Não tem"
// has its box ticked and is locked, and any other text, empty included, leaves it open.
void TCrmPersonalData::ShowSwitches() {
    chkNoEmail->setChecked(edEmail->text() == kNoneText);
    edEmail->setEnabled(!chkNoEmail->isChecked());
    chkNoCellPhone->setChecked(edCellPhone->text() == kNoneText);
    edCellPhone->setEnabled(!chkNoCellPhone->isChecked());
}

// The person has none: the field holds "Não tem"; switched back it is empty again.
void TCrmPersonalData::SwitchNone(QLineEdit* aEdit, QCheckBox* aSwitch, const char* aProperty) {
    if (!FDecor) return;
    // Goes through the decor's property and not the edit, so the setter runs: the record changes
    // and the observer hears of it. With a misspelt name Qt would only add a dynamic property and
    // the record would stay as it was.
    FDecor->setProperty(aProperty, aSwitch->isChecked() ? kNoneText : QString());
    aEdit->setEnabled(!aSwitch->isChecked());
    if (!aSwitch->isChecked()) aEdit->setFocus();
}

// Without a prospect the answer is false and aErrorInfo is left untouched, so a caller should have
// a prospect before it shows the text.
bool TCrmPersonalData::ValidateFrame(QString& aErrorInfo) {
    if (!FDecor) return false;
    return FDecor->ValidateRequiredColunms(FDecor->Prospec(), aErrorInfo);
}

void TCrmPersonalData::SetReadOnly(bool aReadOnly) {
    FForm->setEnabled(!aReadOnly);
    mmNote->setReadOnly(aReadOnly);
    // The lock of a single field depends on its "Não tem" box, so it is worked out again when the
    // form opens up.
    if (!aReadOnly) ShowSwitches();
}

// ---------------------------------------------------------------- follow-up editor

TCrmFollowUpEditor::TCrmFollowUpEditor(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose)
    : TfrFrame(aOwner),
      lblTitle(CrmHeading(QStringLiteral("Novo contacto"), this)),
      lblRegarding(new QLabel(this)),
      lblKind(new QLabel(this)),
      lblAssignee(new QLabel(this)),
      edDeadline(new TDateEdit(this)),
      edDescription(new QLineEdit(this)),
      btnSave(new QPushButton(QStringLiteral("Guardar"), this)),
      btnClose(new QPushButton(QStringLiteral("Fechar"), this)),
      FAfterSave(std::move(aAfterSave)),
      FTasks(new TTaskRunner(this)) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(20, 12, 20, 12);
    rows->addWidget(lblTitle);
    for (QLabel* l : {lblRegarding, lblKind, lblAssignee}) {
        // Names and titles come from data; as plain text, characters such as < are shown as typed
        // and not read as markup.
        l->setTextFormat(Qt::PlainText);
        rows->addWidget(l);
    }
    rows->addWidget(CrmCaption(QStringLiteral("Prazo"), this));
    edDeadline->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    edDeadline->setCalendarPopup(true);
    rows->addWidget(edDeadline);
    rows->addWidget(CrmCaption(QStringLiteral("Descrição"), this));
    edDescription->setMaxLength(255);
    rows->addWidget(edDescription);
    rows->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnSave);
    rows->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, &TCrmFollowUpEditor::Save);
    // The callback is copied into the connection and may be empty, in which case the button does
    // nothing.
    connect(btnClose, &QPushButton::clicked, this, [aClose] {
        if (aClose) aClose();
    });
    WatchTasks(FTasks);
}

// Shares ownership of the new follow-up, so it stays alive while the form is open. Without a task
// the fields show defaults, such as today's date and "Sem responsável", and saving is off. The two
// flags are ignored.
void TCrmFollowUpEditor::RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool, bool) {
    FTask = std::move(aTaskX);
    const TTaskX* t = FTask ? FTask->Task : nullptr;
    lblRegarding->setText(QStringLiteral("Prospect: %1").arg(t && t->EntityIdRB() ? t->EntityIdRB()->Name() : QString()));
    lblKind->setText(QStringLiteral("Tipo: %1").arg(t && t->EventTpId() ? t->EventTpId()->Title() : QString()));
    lblAssignee->setText(QStringLiteral("Responsável: %1")
                             .arg(t && t->EntityIdAT() ? t->EntityIdAT()->Name() : QStringLiteral("Sem responsável")));
    edDeadline->setDate(t ? t->Deadline().Date() : QDate::currentDate());
    edDescription->setText(t ? t->Description().ValueOrDefault() : QString());
    btnSave->setEnabled(t != nullptr);
}

// Moves the fields into the task and sends a copy to the worker. If the save is refused, FTask is
// kept with the values typed, so the user can correct them and save again.
void TCrmFollowUpEditor::Save() {
    if (!FTask || !FTask->Task) return;
    TTaskX* task = FTask->Task;
    task->SetDeadline(TDateTime::FromDate(edDeadline->date()));
    task->SetDescription(StringToNullable(edDescription->text().trimmed()));
    TWorkerCopy copy;
    try {
        // The worker gets its own copy, so it does not share the task with the interface thread.
        // Copying can throw; that is reported here, before the form is disabled, so the early
        // return leaves it usable.
        copy = CopyForWorker(*task);
    } catch (const std::exception& e) {
        ShowBaseErrorMessage(TTaskRunner::ErrorText(e));
        return;
    }
    setEnabled(false);
    // The copy is captured by value and so lives as long as the work needs it. The last callback
    // enables the form again, which is disabled during the save to prevent a second one.
    FTasks->Run(
        QStringLiteral("save"),
        [copy] { return TDBClientTaskX().SaveUpdate(static_cast<const TTaskX*>(copy.Object)); },
        [this](std::unique_ptr<TSysResponseTest>&& aResponse) {
            if (aResponse && aResponse->Success()) {
                // The task is released before the owner is told, so a further Save returns at its
                // first line and cannot store the same contact twice.
                FTask.reset();
                if (FAfterSave) FAfterSave();
                return;
            }
            // A missing response is treated like a refusal without a message: both end in the
            // fixed text.
            const QString message = aResponse ? aResponse->MessageX().trimmed() : QString();
            ShowBaseInfoMessage(message.isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : message);
        },
        {}, [this] { setEnabled(true); });
}

#include "Frame.Prospec.Parts.moc"
