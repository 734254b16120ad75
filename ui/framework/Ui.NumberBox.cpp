#include "Ui.NumberBox.h"

#include "Frame.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

namespace NumberBox {

TRead Read(const QString& aText, const QLocale& aLocale, int aDecimals, double aMinimum, double aMaximum) {
    QString t = aText.trimmed();
    for (const QString& group : {aLocale.groupSeparator(), QStringLiteral(" "), QStringLiteral("\u00A0"), QStringLiteral("\u202F")})
        if (!group.isEmpty() && group != aLocale.decimalPoint() && group != QLatin1String(".")) t.remove(group);
    TRead r;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(aLocale.negativeSign())) {
        negative = true;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1Char('+')) || t.startsWith(aLocale.positiveSign())) {
        t.remove(0, 1);
    }
    QString digits;
    bool point = false;
    int decimals = 0;
    for (const QChar c : t) {
        if (c.isDigit()) {
            digits += QChar(u'0' + c.digitValue());
            if (point) ++decimals;
        } else if ((c == QLatin1Char('.') || QString(c) == aLocale.decimalPoint()) && !point) {
            digits += QLatin1Char('.');
            point = true;
        } else {
            return r;  // NotANumber
        }
    }
    if (!std::any_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) {
        r.Verdict = TVerdict::Incomplete;
        return r;
    }
    r.Value = digits.toDouble() * (negative ? -1 : 1);
    // A whole number takes no separator at all.
    if ((point && aDecimals <= 0) || decimals > aDecimals) r.Verdict = TVerdict::TooManyDecimals;
    else if (r.Value < aMinimum) r.Verdict = aMinimum >= 0 && r.Value < 0 ? TVerdict::Negative : TVerdict::OutOfRange;
    else if (r.Value > aMaximum) r.Verdict = TVerdict::OutOfRange;
    else r.Verdict = TVerdict::Acceptable;
    return r;
}

QString RefusalText(TVerdict aVerdict, int aDecimals, double aMinimum, double aMaximum, const QLocale& aLocale) {
    const int shown = std::max(0, aDecimals);
    switch (aVerdict) {
    case TVerdict::Acceptable: return {};
    case TVerdict::Negative: return QStringLiteral("O valor não pode ser negativo.");
    case TVerdict::OutOfRange:
        return QStringLiteral("O valor tem de estar entre %1 e %2.")
            .arg(aLocale.toString(aMinimum, 'f', shown), aLocale.toString(aMaximum, 'f', shown));
    case TVerdict::TooManyDecimals:
        if (shown == 0) return QStringLiteral("O valor tem de ser um número inteiro.");
        if (shown == 1) return QStringLiteral("O valor só pode ter 1 casa decimal.");
        return QStringLiteral("O valor só pode ter %1 casas decimais.").arg(shown);
    case TVerdict::Incomplete:
    case TVerdict::NotANumber: break;
    }
    return QStringLiteral("Indique um número.");
}

bool ShownWhileTyping(const TRead& aRead, double aMinimum, double aMaximum) {
    switch (aRead.Verdict) {
    case TVerdict::Negative:
    case TVerdict::TooManyDecimals: return true;
    // More digits only take a number further from zero.
    case TVerdict::OutOfRange: return (aRead.Value > aMaximum && aRead.Value > 0) || (aRead.Value < aMinimum && aRead.Value < 0);
    default: return false;
    }
}

// What a box tells its guard about itself.
struct TRules {
    int Decimals = 0;
    double Minimum = 0;
    double Maximum = 0;
    QString Prefix;
    QString Suffix;
};

// The rules and the refusal of one box, shared by both kinds.
class TGuard : public QObject {
public:
    TGuard(QAbstractSpinBox* aBox, std::function<TRules()> aRules, std::function<double()> aValue, std::function<void(double)> aRestore)
        : FBox(aBox), FRules(std::move(aRules)), FValue(std::move(aValue)), FRestore(std::move(aRestore)) {
        Guards().push_back(this);
        static const bool gated = [] {
            PopupRule::AddPressGate(&TGuard::Gate);
            return true;
        }();
        (void)gated;
    }
    ~TGuard() override {
        auto& all = Guards();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }

    // After construction: the line edit exists and can be watched.
    void Start() {
        if (auto* edit = FBox->findChild<QLineEdit*>()) connect(edit, &QLineEdit::textChanged, this, [this] { Follow(); });
        connect(FBox, &QAbstractSpinBox::editingFinished, this, [this] { Committed(); });
        Committed();
    }
    // The value Escape puts back: the box's when its editing began (focus
    // taken, typing ended, set by its screen), not one a keystroke passed
    // through ("15" on the way to "150").
    void Committed() {
        if (!Refused()) FLast = FValue();
    }
    void ValueChanged() {
        if (!FTyping) Committed();
    }
    void Typing(bool aTyping) { FTyping = aTyping; }

    QString Shown() const { return FHint && FHint->IsOpen() ? FHintText->text() : QString(); }
    bool Refused() const { return !FBox->hasAcceptableInput(); }
    void SetText(TVerdict aVerdict, const QString& aText) { FTexts.insert(int(aVerdict), aText); }

    QValidator::State Validate(const QString& aText, QValidator::State aQt) const {
        if (aQt == QValidator::Acceptable) return aQt;
        // Letters stay refused as Qt refuses them; a number of any kind stays as typed.
        return ReadOf(aText).Verdict == TVerdict::NotANumber ? aQt : QValidator::Intermediate;
    }
    // "." typed where the separator is another: the box's separator.
    void MapDecimalPoint(QString& aText) const {
        const QString point = FBox->locale().decimalPoint();
        if (point != QLatin1String(".") && FBox->locale().groupSeparator() != QLatin1String(".")) aText.replace(QLatin1Char('.'), point);
    }

    // True: the event is taken.
    bool Event(QEvent* aEvent) {
        if (aEvent->type() == QEvent::FocusIn) {
            Committed();
        } else if (aEvent->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(aEvent);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && Refused()) return Refuse();
        } else if (aEvent->type() == QEvent::ShortcutOverride) {
            // A shortcut (Ctrl or Alt) would act with the last value: it waits.
            const auto* key = static_cast<QKeyEvent*>(aEvent);
            if (Refused() && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                aEvent->accept();
                return Refuse();
            }
        }
        return false;
    }
    bool KeyPress(QKeyEvent* aEvent) {
        if (!Refused()) return false;
        switch (aEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: aEvent->accept(); return Refuse();
        case Qt::Key_Escape:
            aEvent->accept();
            RestoreLast();
            return true;
        default: return false;
        }
    }
    // Whether the box keeps its text when it loses the focus (not read back as the old value).
    bool KeepsTextOnFocusOut() {
        if (!Refused()) return false;
        Follow();
        return true;
    }
    bool Step() { return Refused() && Refuse(); }

private:
    static std::vector<TGuard*>& Guards() {
        static std::vector<TGuard*> all;
        return all;
    }

    // The screen a box belongs to: its outermost frame, or its window.
    static QWidget* ScreenOf(QWidget* aBox) {
        QWidget* screen = aBox->window();
        for (QWidget* w = aBox->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<TfrFrame*>(w)) screen = w;
        return screen;
    }

    bool Inside(const QWidget* aTarget) const {
        return aTarget == FBox || FBox->isAncestorOf(aTarget) || (FHint && (aTarget == FHint || FHint->isAncestorOf(aTarget)));
    }

    // A press anywhere in a refused box's screen, outside it, is taken; a
    // press outside the box that has the focus reads its text first.
    static bool Gate(QWidget* aTarget, const QMouseEvent&) {
        for (TGuard* g : std::vector<TGuard*>(Guards())) {
            QWidget* box = g->FBox;
            if (!box->isVisible() || !box->isEnabled() || !g->Refused() || g->Inside(aTarget)) continue;
            QWidget* screen = ScreenOf(box);
            if (aTarget != screen && !screen->isAncestorOf(aTarget)) continue;
            box->setFocus(Qt::OtherFocusReason);
            return g->Refuse();
        }
        QWidget* focus = QApplication::focusWidget();
        for (TGuard* g : Guards())
            if (focus && (focus == g->FBox || g->FBox->isAncestorOf(focus)) && !g->Inside(aTarget) && !g->Refused())
                g->FBox->interpretText();
        return false;
    }

    // A text read against the box's rules, its prefix and suffix left out.
    TRead ReadOf(const QString& aText) const {
        const TRules r = FRules();
        QString t = aText;
        if (!r.Prefix.isEmpty() && t.startsWith(r.Prefix)) t.remove(0, r.Prefix.size());
        if (!r.Suffix.isEmpty() && t.endsWith(r.Suffix)) t.chop(r.Suffix.size());
        return Read(t, FBox->locale(), r.Decimals, r.Minimum, r.Maximum);
    }

    QString ReasonNow() const {
        const TRules r = FRules();
        const TRead read = ReadOf(FBox->text());
        const TVerdict verdict = read.Verdict == TVerdict::Acceptable ? TVerdict::Incomplete : read.Verdict;
        const auto own = FTexts.constFind(int(verdict));
        return own != FTexts.constEnd() ? *own : RefusalText(verdict, r.Decimals, r.Minimum, r.Maximum, FBox->locale());
    }

    // The refusal under the box; always true (the event is taken).
    bool Refuse() {
        if (!FHint) {
            FHint = new TAnchoredPopup(FBox);
            FHint->setObjectName(QStringLiteral("pppNumberBoxRefusal"));
            // Tied to the box: only the box's own state closes it; Escape puts back the last value.
            FHint->SetClosesOnPressOutside(false);
            connect(FHint, &TAnchoredPopup::Escaped, this, [this] { RestoreLast(); });
            auto* fill = new QVBoxLayout(FHint->Body());
            fill->setContentsMargins(8, 6, 8, 6);
            FHintText = new QLabel(FHint->Body());
            FHintText->setObjectName(QStringLiteral("lblNumberBoxRefusal"));
            FHintText->setWordWrap(true);
            TAppStyle::SetTextColor(FHintText, TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), QColor(0xC7, 0x00, 0x39)));
            fill->addWidget(FHintText);
        }
        FHintText->setText(ReasonNow());
        const int width = std::max(FBox->width(), 240);
        const int height = FHintText->heightForWidth(width - 16) + 12 + 2;
        FHint->Open(FBox, QSize(width, std::max(height, 30)), TAnchoredPopup::TPlacement::Below);
        return true;
    }

    // After every change of the text: the refusal goes once there is a
    // value, and shows at once where more digits cannot mend the text.
    void Follow() {
        if (!Refused()) {
            if (FHint) FHint->Close();
            return;
        }
        const TRules r = FRules();
        const TRead read = ReadOf(FBox->text());
        if (FBox->isVisible() && (ShownWhileTyping(read, r.Minimum, r.Maximum) || (FHint && FHint->IsOpen()))) Refuse();
        else if (FHint) FHint->Close();
    }

    void RestoreLast() {
        FRestore(FLast);
        if (FHint) FHint->Close();
    }

    QAbstractSpinBox* FBox;
    std::function<TRules()> FRules;
    std::function<double()> FValue;
    std::function<void(double)> FRestore;
    double FLast = 0;
    bool FTyping = false;
    QPointer<TAnchoredPopup> FHint;
    QLabel* FHintText = nullptr;
    QHash<int, QString> FTexts;
};

// ---------------------------------------------------------------- the boxes

template <class TBase>
TGuarded<TBase>::TGuarded(QWidget* aParent) : TBase(aParent) {
    FGuard = std::make_unique<TGuard>(
        this,
        [this] {
            TRules r{0, double(this->minimum()), double(this->maximum()), this->prefix(), this->suffix()};
            if constexpr (std::is_same_v<TBase, QDoubleSpinBox>) r.Decimals = this->decimals();
            return r;
        },
        [this] { return double(this->value()); },
        [this](double aValue) {
            if constexpr (std::is_same_v<TBase, QDoubleSpinBox>) this->setValue(aValue);
            else this->setValue(int(std::lround(aValue)));
        });
    FGuard->Start();
    QObject::connect(this, &TBase::valueChanged, FGuard.get(), [this] { FGuard->ValueChanged(); });
}

template <class TBase>
TGuarded<TBase>::~TGuarded() = default;

template <class TBase>
QString TGuarded<TBase>::RefusalText() const {
    return FGuard->Shown();
}

template <class TBase>
bool TGuarded<TBase>::IsRefused() const {
    return FGuard->Refused();
}

template <class TBase>
void TGuarded<TBase>::SetRefusalText(TVerdict aVerdict, const QString& aText) {
    FGuard->SetText(aVerdict, aText);
}

template <class TBase>
QValidator::State TGuarded<TBase>::validate(QString& aText, int& aPos) const {
    if constexpr (std::is_same_v<TBase, QDoubleSpinBox>) FGuard->MapDecimalPoint(aText);
    return FGuard->Validate(aText, TBase::validate(aText, aPos));
}

template <class TBase>
void TGuarded<TBase>::stepBy(int aSteps) {
    if (!FGuard->Step()) TBase::stepBy(aSteps);
}

template <class TBase>
bool TGuarded<TBase>::event(QEvent* aEvent) {
    return FGuard->Event(aEvent) || TBase::event(aEvent);
}

template <class TBase>
void TGuarded<TBase>::keyPressEvent(QKeyEvent* aEvent) {
    if (FGuard->KeyPress(aEvent)) return;
    FGuard->Typing(true);
    TBase::keyPressEvent(aEvent);
    FGuard->Typing(false);
}

template <class TBase>
void TGuarded<TBase>::focusOutEvent(QFocusEvent* aEvent) {
    if (!FGuard->KeepsTextOnFocusOut()) return TBase::focusOutEvent(aEvent);
    // The text stays as typed: the line edit loses the focus, nothing is read back.
    QCoreApplication::sendEvent(this->lineEdit(), aEvent);
    QWidget::focusOutEvent(aEvent);
}

template class TGuarded<QDoubleSpinBox>;
template class TGuarded<QSpinBox>;

}  // namespace NumberBox

TNumberBox::TNumberBox(QWidget* aParent) : TGuarded(aParent) {}

TIntegerBox::TIntegerBox(QWidget* aParent) : TGuarded(aParent) {}
