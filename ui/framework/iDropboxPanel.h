#pragma once
// The member's cloud folder of one section as other areas' screens host it
// (the member editor's "Anexos", the training page's, the nutrition
// record's): the files area installs the maker at start; a host without one
// shows a placeholder page naming the frame, and `Vantor --unbuilt` lists it.

#include <QString>

#include <functional>

class QWidget;

class iDropboxPanel {
public:
    virtual ~iDropboxPanel() = default;
    // The panel's widget, parented by the host's layer.
    virtual QWidget* PanelWidget() = 0;
    // The member's id in decimal and custom code; starts the load.
    virtual void RefreshFrame(const QString& aEntityId, const QString& aCustomCod) = 0;
};

namespace DropboxPanel {
// The section folders and the permissions that open them.
inline const QString CommercialFolder = QStringLiteral("Comercial");
inline const QString TrainerFolder = QStringLiteral("Professor");
inline const QString NutritionistFolder = QStringLiteral("Nutricionista");
constexpr int CommercialScreenId = 51;
constexpr int TrainerScreenId = 721;
constexpr int NutritionistScreenId = 755;

using TMaker = std::function<iDropboxPanel*(QWidget* aParent, const QString& aDropBoxFolder)>;
void SetMaker(TMaker aMaker);
bool HasMaker();
// nullptr without a maker; the panel belongs to aParent.
iDropboxPanel* Make(QWidget* aParent, const QString& aDropBoxFolder);
inline const QString PlaceholderName = QStringLiteral("TFrameDropbox");
}  // namespace DropboxPanel
