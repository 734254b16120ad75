/*
 * Supplies the page that stands in for a tab's frame and the checks made before a member is saved.
 * The placeholder shows the member its view model holds at each ShowMember. MemberSaveCheckText
 * turns the collected fields into the message for the user, and an empty result lets the save go
 * on.
 */
#include "Frame.Member.CRUD.Parts.h"

#include "DB.Schema.h"
#include "SysMisc.h"
#include "Ui.Style.h"
#include "ViewModel.Member.CRUD.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// An e-mail or phone equal to this text counts as valid, whatever the format checks would say.
const QString kHasNone = QStringLiteral("Não tem");

}  // namespace

// ---------------------------------------------------------------- placeholder page

TMemberSubFramePlaceholder::TMemberSubFramePlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aCaption)
    : TfrFrame(aParent), FFrameClass(TUnbuilt::FrameOf(aPlace)), FMember(new QLabel(this)), FDetail(new QLabel(this)) {
    setObjectName(FFrameClass);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(TUnbuilt::MakePlaceholder(this, aPlace, aCaption));
    layout->addWidget(FMember);
    layout->addWidget(FDetail);
    FDetail->hide();
    setMinimumHeight(80);
}

void TMemberSubFramePlaceholder::ShowMember() {
    // The counter goes up even without a view model or a member; the label is then empty.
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
    // White space inside the text goes too, so "a b" becomes "ab".
    for (const QChar ch : aEmail)
        if (!ch.isSpace()) out += ch;
    return out;
}

QString MemberSaveCheckText(const TMemberSaveCheck& aCheck) {
    const bool emailOk = aCheck.Email == kHasNone || TSysMisc::IsValidEmail(MemberEmailWithoutBlanks(aCheck.Email));
    // An empty phone is refused here, before IsValidCellPhone is asked.
    const bool phoneOk = aCheck.CellPhone == kHasNone || (!aCheck.CellPhone.isEmpty() && TSysMisc::IsValidCellPhone(aCheck.CellPhone));
    const bool paymentOk = !aCheck.PaymentLoaded || aCheck.PaymentValid;
    QString text;
    if (!emailOk && !phoneOk)
        text = QStringLiteral("Os campos email e telemóvel não são válidos.\r\nSe não tiver, desabilite-os clicando nos botões ao lado.");
    else if (!emailOk)
        text = QStringLiteral("O campo email não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    else if (!phoneOk)
        text = QStringLiteral("O campo Telemóvel não é válido.\r\nSe não tiver, desabilite-o clicando no botão ao lado.");
    // The payment sentence is added to the contact one, so a bad e-mail and a bad payment appear
    // together in one popup.
    if (!paymentOk) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += QStringLiteral("Verifique a informação de pagamento.");
        if (!aCheck.PaymentProblem.isEmpty()) text += QStringLiteral("\r\n") + aCheck.PaymentProblem;
    }
    return text;
}
