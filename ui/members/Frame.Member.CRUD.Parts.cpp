#include "Frame.Member.CRUD.Parts.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "ViewModel.Member.CRUD.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

QString Day(const TDateTime& aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

const QString kUndo = QStringLiteral("(anular)");
const QString kHasNone = QStringLiteral("Não tem");

QPushButton* FlatButton(const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- status line

QString MemberStatusName(int aStatus) {
    return aStatus == 0 ? QStringLiteral("...") : TEnumTranslator::Translate(TMemberStatus(aStatus));
}

TMemberStatusLine MemberStatusLine(const TMember* aMember, const TDateTime& aNow) {
    TMemberStatusLine line;
    if (!aMember) return line;
    const int current = aMember->MemberStatusId().ValueOrDefault();
    line.Future = current;
    std::vector<const TMbrStat*> rows;
    for (const TMbrStat* r : aMember->MbrStatList()) rows.push_back(r);
    std::stable_sort(rows.begin(), rows.end(), [](const TMbrStat* a, const TMbrStat* b) { return a->StartStatus() < b->StartStatus(); });
    for (const TMbrStat* r : rows) {
        const int state = r->MemberStatusId();
        const TDateTime start = r->StartStatus();
        line.Future = state;
        if (start > aNow) {
            if (current == 3) {
                line.Text = QStringLiteral("Suspenso até %1").arg(Day(start.AddDays(-1)));
                line.Undo = kUndo;
            } else if (current == 4) {
                line.Text = QStringLiteral("Cancelado desde %1").arg(Day(start));
                line.Undo = kUndo;
            } else if (state == 3) {
                line.Text = QStringLiteral("Suspensão agendada para %1").arg(Day(start));
                line.Undo = kUndo;
            } else if (state == 4) {
                line.Text = QStringLiteral("Cancelamento agendado para %1").arg(Day(start));
                line.Undo = kUndo;
            } else {
                line.Text = QStringLiteral("Ativo desde %1").arg(Day(start));
                line.Undo.clear();
            }
            break;
        }
        if (state == 1) {
            line.Text = QStringLiteral("Ativo desde %1").arg(Day(start));
            line.Undo.clear();
        } else if (state == 3) {
            line.Text = r->EndStatus().HasValue() ? QStringLiteral("Suspenso até %1").arg(Day(r->EndStatus().Value()))
                                                  : QStringLiteral("Suspenso");
            line.Undo = kUndo;
        } else if (state == 4) {
            line.Text = QStringLiteral("Cancelado desde %1").arg(Day(start));
            line.Undo = kUndo;
        }
    }
    return line;
}

// ---------------------------------------------------------------- header

TFrameMemberEditorHeader::TFrameMemberEditorHeader(QWidget* aParent)
    : TfrFrame(aParent),
      FName(new QLabel(this)),
      FCode(new QLabel(this)),
      FStatus(new QLabel(this)),
      FUndo(FlatButton(QString(), this)),
      FCustomBi(FlatButton(QString(), this)),
      FNPS(FlatButton(QStringLiteral("NPS"), this)),
      FDropbox(FlatButton(QStringLiteral("Anexos"), this)),
      FAdd(new QToolButton(this)),
      FStatusOpt(new QToolButton(this)),
      FAddMenu(new QMenu(this)),
      FStatusMenu(new QMenu(this)) {
    setObjectName(QStringLiteral("HeaderEntity"));
    setFixedHeight(84);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormHeader2Color"), QColor(0xFF, 0xFF, 0xFF)));
    setPalette(pal);
    QFont big = FName->font();
    big.setPointSize(16);
    big.setBold(true);
    FName->setFont(big);
    FNPS->setObjectName(QStringLiteral("btnNPS"));
    FDropbox->setObjectName(QStringLiteral("btnDropbox"));
    FUndo->setObjectName(QStringLiteral("lblCancelFutureStatus"));
    FCustomBi->setObjectName(QStringLiteral("lblCustomBi"));
    FNewSMS = FAddMenu->addAction(QStringLiteral("Nova SMS"));
    FNewPush = FAddMenu->addAction(QStringLiteral("Nova Notificação (APP)"));
    FNewTaskX = FAddMenu->addAction(QStringLiteral("Nova Tarefa"));
    FNewEvent = FAddMenu->addAction(QStringLiteral("Novo Agendamento"));
    FSendNPS = FAddMenu->addAction(QStringLiteral("Enviar NPS (APP)"));
    FPaid = FStatusMenu->addAction(QStringLiteral("Ativo"));
    FStandBy = FStatusMenu->addAction(QStringLiteral("Suspenso"));
    FCanceled = FStatusMenu->addAction(QStringLiteral("Cancelado"));
    FAdd->setText(QStringLiteral("+"));
    FAdd->setMenu(FAddMenu);
    FAdd->setPopupMode(QToolButton::InstantPopup);
    FStatusOpt->setMenu(FStatusMenu);
    FStatusOpt->setPopupMode(QToolButton::InstantPopup);
    FStatusOpt->setMinimumWidth(128);
    FStatusOpt->setObjectName(QStringLiteral("btnMemberStatusOpt"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 4, 12, 4);
    grid->setColumnStretch(1, 1);
    grid->addWidget(FName, 0, 0, 1, 2);
    auto* status = new QHBoxLayout;
    status->addWidget(FStatus);
    status->addWidget(FUndo);
    status->addStretch(1);
    grid->addLayout(status, 0, 2);
    grid->addWidget(FCode, 1, 0);
    grid->addWidget(FCustomBi, 1, 1, Qt::AlignLeft);
    auto* options = new QHBoxLayout;
    options->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(FAdd), static_cast<QWidget*>(FDropbox), static_cast<QWidget*>(FNPS),
                       static_cast<QWidget*>(FStatusOpt)})
        options->addWidget(w);
    grid->addLayout(options, 1, 2);
    grid->setColumnMinimumWidth(2, 320);
    ShowMember(nullptr, nullptr);
}

void TFrameMemberEditorHeader::ShowMember(TMember* aMember, TPhoto*) {
    FLine = MemberStatusLine(aMember, TDateTime::Now());
    FName->setText(aMember ? aMember->Name() : QString());
    FCode->setText(aMember ? aMember->CustomCod() : QString());
    FTagNames = aMember ? aMember->TagNames().ValueOrDefault() : QString();
    const bool exists = aMember && aMember->Id() != 0;
    if (aMember && !exists) FName->setText(aMember->Name().isEmpty() ? QStringLiteral("Novo cliente") : aMember->Name());
    FStatus->setText(FLine.Text);
    FUndo->setText(FLine.Undo);
    FUndo->setVisible(!FLine.Undo.isEmpty());
    const TCustom* holder = aMember ? aMember->CustomIdBi() : nullptr;
    FCustomBi->setText(holder ? QStringLiteral("Titular: %1").arg(holder->Name()) : QString());
    FCustomBi->setVisible(holder != nullptr);
    FStatusOpt->setText(aMember ? MemberStatusName(aMember->MemberStatusId().ValueOrDefault()) : QString());
    FStatusOpt->setEnabled(exists);
    FAdd->setEnabled(exists);
    FNPS->setEnabled(exists);
    FDropbox->setEnabled(exists);
}

QString TFrameMemberEditorHeader::CustomCodText() const { return FCode->text(); }
void TFrameMemberEditorHeader::CloseStatusPopup() { FStatusMenu->hide(); }
void TFrameMemberEditorHeader::CloseAddOptions() { FAddMenu->hide(); }
QAbstractButton* TFrameMemberEditorHeader::lblCancelFutureStatus() const { return FUndo; }
QAbstractButton* TFrameMemberEditorHeader::lblCustomBi() const { return FCustomBi; }
QAbstractButton* TFrameMemberEditorHeader::btnNPS() const { return FNPS; }
QAbstractButton* TFrameMemberEditorHeader::btnDropbox() const { return FDropbox; }

// ---------------------------------------------------------------- placeholder page

TMemberSubFramePlaceholder::TMemberSubFramePlaceholder(QWidget* aParent, const QString& aFrameClass, const QString& aCaption)
    : TfrFrame(aParent), FFrameClass(aFrameClass), FMember(new QLabel(this)), FDetail(new QLabel(this)) {
    setObjectName(aFrameClass);
    auto* title = new QLabel(QStringLiteral("<b>%1</b> (%2): disponível numa próxima versão.").arg(aCaption.toHtmlEscaped(), aFrameClass),
                             this);
    title->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(title);
    layout->addWidget(FMember);
    layout->addWidget(FDetail);
    FDetail->hide();
    setMinimumHeight(80);
}

void TMemberSubFramePlaceholder::ShowMember() {
    ++FShown;
    const TMember* m = FViewModel ? FViewModel->Member() : nullptr;
    FMember->setText(!m ? QString()
                     : m->Id() == 0 ? QStringLiteral("Cliente novo")
                                    : QStringLiteral("Cliente %1 - %2").arg(m->CustomCod(), m->Name()));
}

void TMemberSubFramePlaceholder::SetDetail(const QString& aText) {
    FDetail->setText(aText);
    FDetail->setVisible(!aText.isEmpty());
}

// ---------------------------------------------------------------- save checks

QString MemberEmailWithoutBlanks(const QString& aEmail) {
    QString out;
    out.reserve(aEmail.size());
    for (const QChar ch : aEmail)
        if (!ch.isSpace()) out += ch;
    return out;
}

QString MemberSaveCheckText(const TMemberSaveCheck& aCheck) {
    const bool emailOk = aCheck.Email == kHasNone || TSysMisc::IsValidEmail(MemberEmailWithoutBlanks(aCheck.Email));
    const bool phoneOk = aCheck.CellPhone == kHasNone || (!aCheck.CellPhone.isEmpty() && TSysMisc::IsValidCellPhone(aCheck.CellPhone));
    const bool paymentOk = !aCheck.PaymentLoaded || aCheck.PaymentValid;
    QString text;
    if (!emailOk && !phoneOk)
        text = QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    else if (!emailOk)
        text = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    else if (!phoneOk)
        text = QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    if (!paymentOk) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += QStringLiteral("Verifique a informação de pagamento.");
    }
    return text;
}
