#pragma once
// The one list-and-editor frame of the message templates, built once for the
// eight editors: the list area (an optional explanatory text, "(n)
// Selecionados" with its menu "Eliminar modelo", the grid with its tick
// column, "Novo Modelo"), the centred editor panel (header with its title
// and close button, the editor's own fields, "Guardar" as the mark of unsaved
// changes), the questions "Cancelar alterações?" and "Remover modelo?", and
// the messages of loading, opening, saving and deleting. An editor adds only
// its fields and its view model.

#include "Frame.h"
#include "Frame.MyDialog.h"

#include <QPointer>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDataGrid;
class TViewModelTemplat;

class TFrameTemplatList : public TfrFrame {
    Q_OBJECT
public:
    struct TLook {
        QString EditorTitle;   // "Modelo SMS"
        QString DialogSuffix;  // "SMS": the dialogs' names end in it
        QString StretchField;  // the column that takes the free width
        QString IntroHtml;     // the text above the list (second versions)
        int EditorHeight = 500;
    };
    static constexpr int EditorWidth = 650;

    ~TFrameTemplatList() override;

    // Loads the list the first time (and after a failed load); does nothing
    // while the list area is busy or once loaded.
    void RefreshFrame();
    // The base popups, the editor's own, then the lost-changes question.
    void AutoHideDialog() override;

    TViewModelTemplat* TemplatViewModel() const { return FVM; }
    bool IsEditorShown() const;
    bool HasUnsavedChanges() const;
    // The header's close button.
    void CloseEditor();
    // The question open, if any (the lost changes or the delete).
    TFrameMyDialog* Question() const { return FQuestion; }

    // The parts, named as the tests know them.
    QWidget* lytList = nullptr;
    QLabel* lblIntro = nullptr;
    QPushButton* btnEdit = nullptr;
    QMenu* pppMoreMenu = nullptr;
    QAction* lbiDelete = nullptr;
    TDataGrid* grdData = nullptr;
    QPushButton* btnAdd = nullptr;
    QWidget* gplModelBck = nullptr;
    QLabel* lblModelTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QCheckBox* chkEnabled = nullptr;
    QPushButton* btnSave = nullptr;

signals:
    // The editor panel was shown with a template (tests, hosts).
    void EditorShown();
    void ListLoaded();

protected:
    TFrameTemplatList(QWidget* aOwner, TViewModelTemplat* aVM, const TLook& aLook);
    // Where an editor puts its fields, top to bottom.
    QVBoxLayout* EditorRows() const { return FEditorRows; }
    QWidget* EditorBody() const { return FEditorBody; }
    // The controls show the open template (the changes they signal meanwhile mark nothing).
    virtual void ShowTemplat() = 0;
    // The controls' values go into the template before it is sent.
    virtual void BeforeSave() {}
    // After the panel is shown.
    virtual void AfterShow() {}
    // The editor's own popups (the placeholder menu).
    virtual void ClosePopups() {}
    // A change of the user: "Guardar" enabled (not while the template is shown).
    void MarkChanged();
    bool IsFilling() const { return FFilling; }
    void SetListBusy(bool aBusy);
    // The box's text made what it may hold (the filter, then the length),
    // the caret kept; true when it changed.
    static bool KeepWithin(QPlainTextEdit* aBox, int aMaxLength, const std::function<QString(const QString&)>& aFilter = {});
    // A box the user edits: each change of the user goes into the template
    // through aStore and marks "Guardar" (not while the template is shown).
    void TrackEdit(QLineEdit* aBox, std::function<void(const QString&)> aStore);
    // The same for a box of several lines, kept within aMaxLength characters
    // of aFilter's set (KeepWithin) on every change, typed or pasted.
    void TrackEdit(QPlainTextEdit* aBox, int aMaxLength, std::function<QString(const QString&)> aFilter,
                   std::function<void(const QString&)> aStore);
    // A caption of the editor ("Título").
    QLabel* Caption(const QString& aText, const char* aName);
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void BuildList(const TLook& aLook);
    void BuildEditor(const TLook& aLook);
    void Loaded(bool aOk, const QString& aError);
    void Opened(bool aOk, const QString& aError);
    void Open(qint32 aId);
    void Save();
    void DeleteClicked();
    void UpdateSelection();
    void HideEditor();
    void PlaceEditor();

    TViewModelTemplat* FVM;
    QString FDialogSuffix;
    QWidget* FEditorBody = nullptr;
    QVBoxLayout* FEditorRows = nullptr;
    QPointer<TFrameMyDialog> FQuestion;
    bool FFilling = false;
};
