/*
 * Keeps a list of links, each tying one widget to one named property of the data object. Values go
 * out through Refresh, RefreshExcept and Show, which read the property, convert it and put it in
 * the widget with its signals blocked. They come back through Write, started by a widget signal or
 * by Post, which converts the widget's value and sets the property. FEditing is set while a
 * property is being written, so the change notice this causes does not refresh the widget being
 * typed in. Both directions need an active source and a live data object.
 */
#include "Sys.BindSource.h"

#include "Decor.h"
#include "Sys.Converters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>

namespace {

// Yields an invalid QMetaProperty for a null object or an unknown name, so callers test isValid().
// Inherited properties are found, but dynamic ones set by setProperty are not.
QMetaProperty propertyOf(const QObject* aObject, const QByteArray& aName) {
    if (!aObject) return QMetaProperty();
    const QMetaObject* meta = aObject->metaObject();
    const int index = meta->indexOfProperty(aName.constData());
    return index < 0 ? QMetaProperty() : meta->property(index);
}

}  // namespace

TBindSource::TBindSource(QObject* aParent) : QObject(aParent) {}

TBindSource::~TBindSource() = default;

void TBindSource::SetDataObject(QObject* aObject) {
    // Without this the old object's change signal would go on refreshing widgets that now show
    // another object. On the first call FChanged is an empty connection and nothing happens.
    disconnect(FChanged);
    FObject = aObject;
    if (auto* decor = qobject_cast<TDecor*>(aObject)) {
        FChanged = connect(decor, &TDecor::ValuesChanged, this, [this] {
            // During a user edit the writer refreshes the others itself.
            if (!FEditing) Refresh();
        });
    }
    // With a null object this returns early, and the widgets keep what they last showed.
    Refresh();
}

void TBindSource::SetActive(bool aActive) {
    FActive = aActive;
    // Catches up with changes skipped while inactive, since Show does nothing then.
    if (FActive) Refresh();
}

// The returned reference points into FLinks and lasts only until the next Add or Unbind.
TBindSource::TLink& TBindSource::Add(QWidget* aWidget, const char* aProperty, TCustomBinding aBinding) {
    // Binding a widget again replaces its link, so Write's search by widget finds a single one.
    Unbind(aWidget);
    FLinks.push_back(TLink{aWidget, QByteArray(aProperty), std::move(aBinding)});
    connect(aWidget, &QObject::destroyed, this, [this, aWidget] { Unbind(aWidget); });
    TLink& link = FLinks.back();
    // The widget shows the current value at once. Each Bind connects its edit signal after Add, so
    // this first display cannot be written back.
    Show(link);
    return link;
}

void TBindSource::Bind(QLineEdit* aEdit, const char* aProperty) {
    Add(aEdit, aProperty,
        {QMetaType::fromType<QString>(),
         [aEdit](const QVariant& v) {
             // Same text: leave the cursor and selection alone.
             if (aEdit->text() != v.toString()) aEdit->setText(v.toString());
         },
         [aEdit] { return QVariant(aEdit->text()); }});
    // textEdited is not emitted by setText, so text set by other code stays out of the property.
    connect(aEdit, &QLineEdit::textEdited, this, [this, aEdit] { Write(aEdit); });
}

void TBindSource::Bind(QPlainTextEdit* aEdit, const char* aProperty) {
    Add(aEdit, aProperty,
        {QMetaType::fromType<QString>(),
         [aEdit](const QVariant& v) {
             // setPlainText resets the cursor and the undo history, so it is skipped when the text
             // already matches.
             if (aEdit->toPlainText() != v.toString()) aEdit->setPlainText(v.toString());
         },
         [aEdit] { return QVariant(aEdit->toPlainText()); }});
    // Shown values arrive with signals blocked: what comes through is the user's.
    connect(aEdit, &QPlainTextEdit::textChanged, this, [this, aEdit] { Write(aEdit); });
}

void TBindSource::Bind(QTextEdit* aEdit, const char* aProperty) {
    // Pasted formatting would be lost anyway, because the value is read back with toPlainText.
    aEdit->setAcceptRichText(false);
    Add(aEdit, aProperty,
        {QMetaType::fromType<QString>(),
         [aEdit](const QVariant& v) {
             if (aEdit->toPlainText() != v.toString()) aEdit->setPlainText(v.toString());
         },
         [aEdit] { return QVariant(aEdit->toPlainText()); }});
    connect(aEdit, &QTextEdit::textChanged, this, [this, aEdit] { Write(aEdit); });
}

void TBindSource::Bind(QCheckBox* aCheck, const char* aProperty) {
    Add(aCheck, aProperty,
        {QMetaType::fromType<bool>(), [aCheck](const QVariant& v) { aCheck->setChecked(v.toBool()); },
         [aCheck] { return QVariant(aCheck->isChecked()); }});
    // clicked, unlike toggled, is not emitted by setChecked.
    connect(aCheck, &QCheckBox::clicked, this, [this, aCheck] { Write(aCheck); });
}

void TBindSource::Bind(QComboBox* aCombo, const char* aProperty, TComboValue aValue) {
    TCustomBinding binding;
    switch (aValue) {
    case TComboValue::Index:
        // The value -1 clears the selection, and reading gives -1 when nothing is selected.
        binding = {QMetaType::fromType<int>(), [aCombo](const QVariant& v) { aCombo->setCurrentIndex(v.toInt()); },
                   [aCombo] { return QVariant(aCombo->currentIndex()); }};
        break;
    case TComboValue::Text:
        binding = {QMetaType::fromType<QString>(),
                   [aCombo](const QVariant& v) {
                       const int i = aCombo->findText(v.toString());
                       // With entries A and B and the value C, an editable combo shows C as typed
                       // text, while a fixed one gets index -1 and shows no entry.
                       if (i >= 0 || !aCombo->isEditable()) aCombo->setCurrentIndex(i);
                       else aCombo->setEditText(v.toString());
                   },
                   [aCombo] { return QVariant(aCombo->currentText()); }};
        break;
    // The invalid widget type makes Show skip conversion. On the way back Write still converts the
    // item data to the property's type.
    case TComboValue::Data:
        // The property's own type: the entry whose data equals it (none when absent).
        binding = {QMetaType(), [aCombo](const QVariant& v) { aCombo->setCurrentIndex(aCombo->findData(v)); },
                   [aCombo] { return aCombo->currentData(); }};
        break;
    }
    Add(aCombo, aProperty, std::move(binding));
    connect(aCombo, &QComboBox::activated, this, [this, aCombo] { Write(aCombo); });
    // Typing in the edit field does not emit activated, so free text needs a signal of its own.
    if (aCombo->isEditable() && aValue == TComboValue::Text)
        connect(aCombo, &QComboBox::editTextChanged, this, [this, aCombo] { Write(aCombo); });
}

// setValue clamps to the box's range. With a range of 0 to 99 and a property of 150, the box shows
// 99 and the property stays 150 until the user edits.
void TBindSource::Bind(QSpinBox* aSpin, const char* aProperty) {
    Add(aSpin, aProperty,
        {QMetaType::fromType<int>(), [aSpin](const QVariant& v) { aSpin->setValue(v.toInt()); },
         [aSpin] { return QVariant(aSpin->value()); }});
    connect(aSpin, &QSpinBox::valueChanged, this, [this, aSpin] { Write(aSpin); });
}

// setValue rounds to the box's decimals. With two decimals 1.239 shows as 1.24, and the property
// keeps 1.239 until an edit.
void TBindSource::Bind(QDoubleSpinBox* aSpin, const char* aProperty) {
    Add(aSpin, aProperty,
        {QMetaType::fromType<double>(), [aSpin](const QVariant& v) { aSpin->setValue(v.toDouble()); },
         [aSpin] { return QVariant(aSpin->value()); }});
    connect(aSpin, &QDoubleSpinBox::valueChanged, this, [this, aSpin] { Write(aSpin); });
}

void TBindSource::Bind(QDateTimeEdit* aEdit, const char* aProperty) {
    Add(aEdit, aProperty,
        {QMetaType::fromType<QDateTime>(),
         [aEdit](const QVariant& v) {
             const QDateTime t = v.toDateTime();
             // No date: the edit shows its minimum, which its special text may name.
             // A value is a wall-clock date and time (no zones here): shown as
             // it is, in the edit's own time spec (a date box's is UTC), never
             // converted into it (far from UTC, a day would move).
             aEdit->setDateTime(t.isValid() ? QDateTime(t.date(), t.time(), aEdit->timeSpec()) : aEdit->minimumDateTime());
         },
         [aEdit] {
             const QDateTime t = aEdit->dateTime();
             // The minimum means no date only where a special text names it; otherwise it is read
             // as an ordinary date.
             if (t == aEdit->minimumDateTime() && !aEdit->specialValueText().isEmpty()) return QVariant(QDateTime());
             // Rebuilt from its parts, so 5 March 10:30 in a UTC box is stored as 5 March 10:30
             // and not shifted to local time.
             return QVariant(QDateTime(t.date(), t.time()));
         }});
    connect(aEdit, &QDateTimeEdit::dateTimeChanged, this, [this, aEdit] { Write(aEdit); });
}

void TBindSource::Bind(QLabel* aLabel, const char* aProperty) {
    // Keeps the label from interpreting a value that looks like markup. The empty Read in the
    // binding makes Write return early, which is what makes a label one-way.
    aLabel->setTextFormat(Qt::PlainText);
    Add(aLabel, aProperty, {QMetaType::fromType<QString>(), [aLabel](const QVariant& v) { aLabel->setText(v.toString()); }, {}});
}

void TBindSource::BindCustom(QWidget* aWidget, const char* aProperty, TCustomBinding aBinding) {
    Add(aWidget, aProperty, std::move(aBinding));
}

void TBindSource::Unbind(QWidget* aWidget) {
    // A guarded pointer that has already been cleared no longer equals aWidget, so null links are
    // dropped as well.
    std::erase_if(FLinks, [aWidget](const TLink& l) { return l.Widget.isNull() || l.Widget == aWidget; });
}

void TBindSource::Refresh() { RefreshExcept(nullptr); }

void TBindSource::RefreshExcept(const QWidget* aSkip) {
    if (!FActive || !FObject) return;
    for (TLink& link : FLinks)
        if (link.Widget && link.Widget != aSkip) Show(link);
}

void TBindSource::Show(TLink& aLink) {
    if (!FActive || !FObject || !aLink.Widget || !aLink.Binding.Show) return;
    // Looked up by name on each display, so the next data object may be of another class.
    const QMetaProperty property = propertyOf(FObject, aLink.Property);
    if (!property.isValid()) {
        qWarning().noquote() << "Bind source: no property" << aLink.Property << "on" << FObject->metaObject()->className();
        return;
    }
    const QVariant value = property.read(FObject);
    // Starts as the raw value, which is what a binding without a widget type receives.
    QVariant shown = value;
    if (aLink.Binding.WidgetType.isValid() &&
        !TValueConverters::GetInstance().Convert(value, aLink.Binding.WidgetType, shown)) {
        // The widget keeps its previous content when the value cannot be converted.
        emit ConversionFailed(QString::fromLatin1(aLink.Property));
        return;
    }
    // Signals such as valueChanged also fire on a set by code. FEditing is already null when Write
    // refreshes the other widgets, so this blocker is what stops them from writing back.
    const QSignalBlocker block(aLink.Widget.data());
    aLink.Binding.Show(shown);
}

void TBindSource::Post(QWidget* aWidget) { Write(aWidget); }

void TBindSource::Write(QWidget* aWidget) {
    // The FEditing test also stops a nested write when a property setter leads to another bound
    // widget changing.
    if (!FActive || !FObject || FEditing) return;
    const auto it = std::find_if(FLinks.begin(), FLinks.end(), [aWidget](const TLink& l) { return l.Widget == aWidget; });
    // Unbind leaves the widget's edit signal connected, so edits of an unbound widget end here.
    if (it == FLinks.end() || !it->Binding.Read) return;
    // Copied because code run by the property's setter or by the refresh may change FLinks and
    // invalidate the iterator.
    const QByteArray name = it->Property;
    const QMetaProperty property = propertyOf(FObject, name);
    if (!property.isValid() || !property.isWritable()) return;
    QVariant value;
    // Text such as abc for an int property fails here, and the property keeps its old value.
    if (!TValueConverters::GetInstance().Convert(it->Binding.Read(), property.metaType(), value)) {
        emit ConversionFailed(QString::fromLatin1(name));
        return;
    }
    // Must be set before the write, as the data object may report its change from inside the
    // setter. If that setter trims the text, the edited widget goes on showing the untrimmed input
    // until a later Refresh.
    FEditing = aWidget;
    property.write(FObject, value);
    FEditing = nullptr;
    // Other widgets of the same or dependent values follow; the edited one
    // keeps what the user typed.
    RefreshExcept(aWidget);
    emit ValueWritten(QString::fromLatin1(name));
}
