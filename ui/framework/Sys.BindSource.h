#pragma once
// The binder: connects the Q_PROPERTYs of an observer wrapper to widgets in
// both directions.
// - Widget to wrapper only on the widget's user-edit signal (textEdited,
//   clicked, activated, ...); a value the program puts into a widget is never
//   written back.
// - Wrapper to widgets on Refresh(), on SetDataObject()/SetActive(true), and
//   whenever a TDecor says its values changed. The widget being edited is
//   never refreshed by its own edit, so typing is never disturbed.
// - Values are converted through TValueConverters (a nullable text shows as
//   the empty text and an empty field stores null).
// Rebinding: SetActive(false), SetDataObject(new wrapper), SetActive(true).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class QWidget;

class TBindSource : public QObject {
    Q_OBJECT
public:
    // How a combo box carries the property: its current index, its text, or
    // the item data of the current entry (an id).
    enum class TComboValue { Index, Text, Data };

    explicit TBindSource(QObject* aParent = nullptr);
    ~TBindSource() override;

    // The wrapper (not owned). A TDecor's value changes refresh the widgets.
    void SetDataObject(QObject* aObject);
    QObject* DataObject() const { return FObject; }
    // Inactive: no reads, no writes.
    void SetActive(bool aActive);
    bool Active() const { return FActive; }

    void Bind(QLineEdit* aEdit, const char* aProperty);
    void Bind(QPlainTextEdit* aEdit, const char* aProperty);
    void Bind(QTextEdit* aEdit, const char* aProperty);  // plain text
    void Bind(QCheckBox* aCheck, const char* aProperty);
    void Bind(QComboBox* aCombo, const char* aProperty, TComboValue aValue = TComboValue::Data);
    void Bind(QSpinBox* aSpin, const char* aProperty);
    void Bind(QDoubleSpinBox* aSpin, const char* aProperty);
    void Bind(QDateTimeEdit* aEdit, const char* aProperty);
    // One way: the label shows the property as plain text.
    void Bind(QLabel* aLabel, const char* aProperty);

    // Any other widget: how to show a value (of type aWidgetType), how to read
    // it, and a signal of the widget that the user's edit emits (may be null
    // for one-way). The show step runs with the widget's signals blocked.
    struct TCustomBinding {
        QMetaType WidgetType;
        std::function<void(const QVariant&)> Show;
        std::function<QVariant()> Read;
    };
    template <typename TWidget, typename TSignal>
    void BindCustom(TWidget* aWidget, const char* aProperty, TCustomBinding aBinding, TSignal aUserEdit);
    void BindCustom(QWidget* aWidget, const char* aProperty, TCustomBinding aBinding);

    void Unbind(QWidget* aWidget);
    // Reads every property into its widget.
    void Refresh();
    int BindingCount() const { return int(FLinks.size()); }

    // Writes the widget's current value into its property now (for a widget
    // whose edits the screen handles itself).
    void Post(QWidget* aWidget);

signals:
    // A user edit reached the wrapper.
    void ValueWritten(const QString& aProperty);
    // A value could not be converted either way; nothing was written.
    void ConversionFailed(const QString& aProperty);

private:
    struct TLink {
        QPointer<QWidget> Widget;
        QByteArray Property;
        TCustomBinding Binding;
    };
    TLink& Add(QWidget* aWidget, const char* aProperty, TCustomBinding aBinding);
    void Show(TLink& aLink);
    void Write(QWidget* aWidget);
    void RefreshExcept(const QWidget* aSkip);

    std::vector<TLink> FLinks;
    QPointer<QObject> FObject;
    QMetaObject::Connection FChanged;
    bool FActive = true;
    const QWidget* FEditing = nullptr;
};

template <typename TWidget, typename TSignal>
void TBindSource::BindCustom(TWidget* aWidget, const char* aProperty, TCustomBinding aBinding, TSignal aUserEdit) {
    BindCustom(static_cast<QWidget*>(aWidget), aProperty, std::move(aBinding));
    connect(aWidget, aUserEdit, this, [this, aWidget] { Write(aWidget); });
}
