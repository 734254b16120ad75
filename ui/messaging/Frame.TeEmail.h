#pragma once
// The e-mail templates' editor: title, subject (four placeholders) and the
// HTML body in a rich-text box under a format toolbar (size, bold, italic,
// underline, strike-out, link) and an edit toolbar (undo, redo, cut, copy,
// paste), with all ten placeholders.

#include "Frame.Templat.List.h"

class QComboBox;
class QLineEdit;
class QTextEdit;
class QToolBar;
class TPlaceholderMenu;
class TViewModelTeEmail;

class TFrameTeEmail : public TFrameTemplatList {
    Q_OBJECT
public:
    explicit TFrameTeEmail(QWidget* aOwner);
    TViewModelTeEmail* ViewModel() const { return FVMTeEmail; }
    TPlaceholderMenu* PlaceholderMenu() const { return FPlaceholders; }
    // The placeholder buttons: the subject's offers the first four keys, the body's all.
    void OpenSubjectPlaceholders();
    void OpenBodyPlaceholders();

    QLineEdit* edTitle = nullptr;
    QLineEdit* edSubject = nullptr;
    QPushButton* btnSubjectPlaceHolders = nullptr;
    QPushButton* btnBodyPlaceHolders = nullptr;
    QToolBar* tbFormat = nullptr;
    QToolBar* tbEdit = nullptr;
    QComboBox* cbFontSize = nullptr;
    QTextEdit* memBody = nullptr;

protected:
    void ShowTemplat() override;
    void BeforeSave() override;
    void ClosePopups() override;

private:
    void BuildToolbars();

    TViewModelTeEmail* FVMTeEmail;
    TPlaceholderMenu* FPlaceholders = nullptr;
};
