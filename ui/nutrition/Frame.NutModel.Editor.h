#pragma once
// The design the editors of the club's nutrition models share (meal types,
// standard recommendations, standard meal plans): the record header, one
// "Detalhe" tab, the option bar showing only "Guardar", the record's load and
// save jobs, a refused save in the error popup ("Ocorreu um erro na
// gravação!" when the server gave no text), and the notice to the open lists
// (Nutrition, the record's class) after a save.
//
// A derived editor builds its controls on DetailPage() and its own view
// model, calls SetEditorTasks(viewModel->Tasks()) and ends its constructor
// with Start(given), as any record editor does.

#include "Frame.RecordEditor.h"

class QGridLayout;
class QLabel;

class TFrameNutModelEditor : public TFrameRecordEditor {
    Q_OBJECT
public:
    // The tab "Detalhe".
    QWidget* DetailPage() const { return FDetailPage; }

    // A caption over a field; aRequired gives it the required-field look.
    static QLabel* FieldCaption(const QString& aText, bool aRequired, QWidget* aParent);

protected:
    // aClassName: "TNutMTyp", "TNutTStd", "TNutPStd"; aTabsName: the tabs'
    // object name ("tcNutMTyp"); aNewTitle: the header's title while new.
    TFrameNutModelEditor(QWidget* aOwner, const QString& aClassName, const QString& aTabsName, const QString& aNewTitle,
                         iDestroyFrame* aDestroyFrame);

private:
    QWidget* FDetailPage = nullptr;
};
