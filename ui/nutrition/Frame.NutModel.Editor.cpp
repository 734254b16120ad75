#include "Frame.NutModel.Editor.h"

#include "Frame.Photo.h"
#include "Ui.Style.h"

#include <QLabel>

namespace {

TRecordEditorSetup NutModelEditorSetup(const QString& aClassName, const QString& aTabsName, const QString& aNewTitle) {
    TRecordEditorSetup s;
    s.ClassName = aClassName;
    s.SearchType = TSearchType::Nutrition;
    s.TabsName = aTabsName;
    s.NewTitle = aNewTitle;
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

}  // namespace

TFrameNutModelEditor::TFrameNutModelEditor(QWidget* aOwner, const QString& aClassName, const QString& aTabsName,
                                           const QString& aNewTitle, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, NutModelEditorSetup(aClassName, aTabsName, aNewTitle), aDestroyFrame, TPhotoKind::Generic,
                         TPhotoShape::Rectangle) {
    FDetailPage = AddTab(QStringLiteral("tiDetail"), QStringLiteral("Detalhe"));
}

QLabel* TFrameNutModelEditor::FieldCaption(const QString& aText, bool aRequired, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    if (aRequired) l->setProperty("required", true);
    QFont f = l->font();
    f.setBold(aRequired);
    l->setFont(f);
    return l;
}
