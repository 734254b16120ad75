#pragma once
// The one dialog look of the program: a title bar with a close button, a
// message (plain or HTML, optionally with an icon) and one or two buttons
// whose colours say what kind of question it is. It is placed inside a popup
// of the screen that shows it; the creator connects btn1, btn2 and btnClose.
// Colours come from the program settings.

#include <QString>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TColorButton;
class TGlyph;

enum class TMyDialogType {
    mdtOk,
    mdtError,
    mdtYesNoConfirm,
    mdtNoYesConfirm,
    mdtYesNoDelete,
    mdtNoYesDelete,
    mdtHelp,
    mdtYesNoWarning,
    mdtNoYesWarning,
    mdtTip,
    mdtOpenLink,
};

class TFrameMyDialog : public QWidget {
    Q_OBJECT
public:
    // In the YesNo kinds button 1 carries the affirmative answer and is the
    // highlighted one; in the NoYes kinds button 2 does. aBtnSize is the
    // width of each button's column.
    TFrameMyDialog(QWidget* aParent, TMyDialogType aMyDialogType, const QString& aTitle, const QString& aInfo,
                   const QString& aBtn1Text, const QString& aBtn2Text, double aBtnSize = 128);

    TMyDialogType MyDialogType() const { return FMyDialogType; }

    void SetTitle(const QString& aTitle);
    // Both the plain and the HTML message; which one shows is the host's choice.
    void SetMessageInfo(const QString& aMessageInfo);
    // The plain button labels (not the HTML label of button 1).
    void SetBtn1Text(const QString& aBtn1Text);
    void SetBtn2Text(const QString& aBtn2Text);
    // The HTML label of button 1 (the open-link kind shows it): links drawn light.
    void SetBtn1Html(const QString& aHtml);
    // -1: no icon; else an image of the dialog list (0 Help, 1 Ok, 2 down,
    // 3 Cancel, 4 Edit, 5 Copy, 6 Remove, 7 HelpFull).
    void SetDialogIcon(int aImageIndex);
    // Shows the HTML message instead of the plain one, or back.
    void ShowHtmlMessage(bool aHtml);

    // The highlighted answer, which Enter gives (button 1, or 2 in the NoYes kinds).
    TColorButton* DefaultButton() const;

    QString Title() const;
    QString MessageInfo() const;
    bool IsHtmlMessageShown() const;
    int IconIndex() const;

    // The parts, named as the hosts and the tests know them.
    QWidget* const rcTitle;
    QLabel* const lblTitle;
    QToolButton* const btnClose;
    QWidget* const rcMessageBackground;
    TGlyph* const glyMessageIcon;
    QLabel* const lblMessageInfo;
    QLabel* const htmlMessageInfo;
    QWidget* const gplOptions;
    QCheckBox* const chkNotShowAgain;
    TColorButton* const btn1;
    TColorButton* const btn2;
    QLabel* const lblhtml1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void ApplyType(double aBtnSize);
    void FitButtons();
    TMyDialogType FMyDialogType;
    double FBtnSize = 128;
    bool FTwoButtons = true;
    QVBoxLayout* FRows;
    QGridLayout* FOptionsGrid;
};
