#pragma once
// The history strip of a member-record editor (assessments,
// questionnaires, food diaries) and the popups around it: the options popup
// ("Alterar data" and the delete item), the date dialog, and the question
// asked before a record is removed. The editor keeps the widgets returned and
// wires what they do; the names are the editor's own.

#include "Ui.AnchoredPopup.h"

#include <QSize>
#include <QString>

#include <functional>

class QAbstractButton;
class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;
class TFrameHistoryStrip;
class TOverlayPopup;
class TfrFrame;

namespace RecordStrip {

// A bold caption, aGrow points larger than the parent's font.
QLabel* Title(QWidget* aParent, const QString& aText, qreal aGrow = 0);

struct TStripNames {
    QString Strip, New, Options;
};
struct TStrip {
    TFrameHistoryStrip* Strip = nullptr;
    QAbstractButton* New = nullptr;
    QAbstractButton* Options = nullptr;
};
// The strip on aParent with its new and options buttons named.
TStrip MakeStrip(QWidget* aParent, const TStripNames& aNames);

// Opens aPopup at aAnchor, or closes it when it is open.
void Toggle(TAnchoredPopup* aPopup, QWidget* aAnchor, const QSize& aSize,
            TAnchoredPopup::TPlacement aPlacement = TAnchoredPopup::TPlacement::Below);

struct TOptionsNames {
    QString Popup, EditDate, Delete;
    // The delete item's caption ("Eliminar avaliação").
    QString DeleteCaption;
};
struct TOptions {
    TAnchoredPopup* Popup = nullptr;
    QPushButton* EditDate = nullptr;
    QPushButton* Delete = nullptr;
};
// "Alterar data" over the delete item (a "remove" role).
TOptions MakeOptions(QWidget* aOwner, const TOptionsNames& aNames);

struct TDateDialogSetup {
    QString Popup, Close, Date, Confirm;
    // The heading ("AVALIAÇÃO") and the date's caption.
    QString Title, Caption;
    bool CalendarPopup = false;
    qreal TitleGrow = 0;
};
struct TDateDialog {
    TOverlayPopup* Popup = nullptr;
    QDateEdit* Date = nullptr;
    QPushButton* Confirm = nullptr;
};
// The record's date dialog: "X" closes it, the editor wires "Confirmar".
TDateDialog MakeDateDialog(QWidget* aOwner, const TDateDialogSetup& aSetup);

// The question before a record is removed.
struct TDeleteQuestion {
    QString Title, Text, Yes, No;
    double ButtonSize = 128;
};
inline const TDeleteQuestion AssessmentDelete{
    QStringLiteral("Remover a avaliação?"),
    QStringLiteral("Quer mesmo remover a avaliação?\r\nAtenção: esta operação é irreversível."),
    QStringLiteral("Sim, remover avaliação"), QStringLiteral("Não, manter avaliação"), 160};
inline const TDeleteQuestion QuestionnaireDelete{
    QStringLiteral("Remover questionário?"),
    QStringLiteral("Quer mesmo remover o questionário?\r\nAtenção: esta operação é irreversível."),
    QStringLiteral("Sim, remover questionário"), QStringLiteral("Não, manter questionário"), 128};
inline const TDeleteQuestion DiaryDelete{
    QStringLiteral("Remover diário?"),
    QStringLiteral("Quer mesmo remover o diário alimentar?\r\nAtenção: esta operação é irreversível."),
    QStringLiteral("Sim, remover diário"), QStringLiteral("Não, manter diário"), 160};
// What a kind of record says around its strip: the delete item's caption,
// the date dialog's heading and caption, the question before a delete; the
// options popup is as wide as its items need.
struct TRecordWords {
    QString DeleteCaption, DateTitle, DateCaption;
    TDeleteQuestion Question;
    int OptionsWidth = 200;
};
inline const TRecordWords AssessmentWords{QStringLiteral("Eliminar avaliação"), QStringLiteral("AVALIAÇÃO"),
                                          QStringLiteral("Data da avaliação"), AssessmentDelete, 200};
inline const TRecordWords QuestionnaireWords{QStringLiteral("Eliminar questionário"), QStringLiteral("QUESTIONÁRIO"),
                                             QStringLiteral("Data do questionário"), QuestionnaireDelete, 220};
// Asks aQuestion on aFrame; "Sim" runs aGo.
void AskDelete(TfrFrame& aFrame, const TDeleteQuestion& aQuestion, std::function<void()> aGo);

}  // namespace RecordStrip
