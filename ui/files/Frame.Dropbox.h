#pragma once
// The cloud folder panel of one member in one section: the list of the
// member's private files of that section, "Adicionar", the links that
// download and delete, and the notice that the files stay in the section.
// The hosts (member editor, training page, nutrition record) create it
// through the maker of ui/framework/iDropboxPanel.h.

#include "Frame.h"
#include "ViewModel.Dropbox.h"
#include "iDropboxPanel.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class TDataGrid;

class TFrameDropbox : public TfrFrame, public iDropboxPanel {
    Q_OBJECT
public:
    static inline const QString Notice = QStringLiteral(
        "Os ficheiros desta lista são privados para esta secção. \n"
        "Não existe partilha de ficheiros entre carteiras de professores, nutricionistas ou comerciais.\n"
        "Os ficheiros também não estão disponíveis para o cliente.");

    TFrameDropbox(QWidget* aOwner, const QString& aDropBoxFolder);
    ~TFrameDropbox() override;

    // iDropboxPanel
    QWidget* PanelWidget() override { return this; }
    void RefreshFrame(const QString& aEntityId, const QString& aCustomCod) override;

    // The file pickers (tests put their own): an empty answer is a cancel.
    using TOpenPicker = std::function<QString()>;
    using TSavePicker = std::function<QString(const QString& aProposed)>;
    void SetOpenPicker(TOpenPicker aPicker) { FOpenPicker = std::move(aPicker); }
    void SetSavePicker(TSavePicker aPicker) { FSavePicker = std::move(aPicker); }

    TViewModelDropbox* ViewModel() const { return FVMDropbox; }
    TDataGrid* grdData() const { return FGrid; }
    QPushButton* btnAdd() const { return FAdd; }
    QWidget* Background() const { return FBackground; }
    QLabel* lblNotice() const { return FNotice; }
    const QString& FileNameToDelete() const { return FFileNameToDelete; }

signals:
    // A job ended and the panel is usable again (tests wait on it).
    void OperationDone();

private:
    void LoadData();
    void AddClick();
    void LinkClicked(int aRow, const QString& aHref);
    void DeleteConfirmed(int aRow);
    void Busy(bool aBusy);
    void ShowOutcome(const QString& aMessage, bool aNoConfig);
    void ChangeDone(const TViewModelDropbox::TOutcome& aOutcome);

    QString FEntityId;
    QString FCustomCod;
    QString FDropBoxFolder;
    QString FFileNameToDelete;
    TViewModelDropbox* FVMDropbox;
    QWidget* FBackground;
    TDataGrid* FGrid;
    QPushButton* FAdd;
    QLabel* FNotice;
    TOpenPicker FOpenPicker;
    TSavePicker FSavePicker;
};
