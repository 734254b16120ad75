#pragma once
// What the member editor is made of besides its own screen: the page that
// stands for a tab's frame not built yet, and the save checks the editor
// decides by, kept pure so they are tested without a screen.

#include "Frame.h"
#include "Sys.DateTime.h"
#include "iMember.SubFrame.h"

#include <QString>

class QLabel;

// ---------------------------------------------------------------- a tab's frame not built yet

class TMemberSubFramePlaceholder : public TfrFrame, public iMemberSubFrame {
    Q_OBJECT
public:
    // aPlace: where the editor's reporter lists the slot (EditorSlotPlace).
    TMemberSubFramePlaceholder(QWidget* aParent, const TUnbuiltPlace& aPlace, const QString& aCaption);
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FViewModel = aViewModel; }
    void ShowMember() override;
    // An extra line under the caption (the favourite plan of the quotas).
    void SetDetail(const QString& aText);
    QString FrameClass() const { return FFrameClass; }
    int ShownCount() const { return FShown; }
    QLabel* lblMember() const { return FMember; }

private:
    TViewModelMemberCRUD* FViewModel = nullptr;
    QString FFrameClass;
    QLabel* FMember;
    QLabel* FDetail;
    int FShown = 0;
};

// ---------------------------------------------------------------- the save checks

struct TMemberSaveCheck {
    // The member's fields as the checks read them (null texts empty).
    QString Email;
    QString CellPhone;
    // The billing data was opened (only then its payment data count).
    bool PaymentLoaded = false;
    bool PaymentValid = true;
    // What is wrong with it, the field named (a line after that sentence).
    QString PaymentProblem;
};
// The text of the information popup, empty when the member may be saved.
QString MemberSaveCheckText(const TMemberSaveCheck& aCheck);
// The e-mail as it is checked and stored: without blanks.
QString MemberEmailWithoutBlanks(const QString& aEmail);
