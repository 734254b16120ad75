#pragma once
// The app-notification templates' editors: a title and a message; the
// first version's message is one line, the second's a box of several lines,
// with an explanatory text above its list.

#include "Frame.Templat.List.h"

#include <functional>

class QLineEdit;
class TViewModelTePush;
class TViewModelTePushV2;

class TFrameTePush : public TFrameTemplatList {
    Q_OBJECT
public:
    explicit TFrameTePush(QWidget* aOwner);
    TViewModelTePush* ViewModel() const { return FVMTePush; }

    QLineEdit* edTitle = nullptr;
    QLineEdit* edMessage = nullptr;

protected:
    void ShowTemplat() override;

private:
    TViewModelTePush* FVMTePush;
};

class TFrameTePushV2 : public TFrameTemplatList {
    Q_OBJECT
public:
    using TFrameShortcutCredits = std::function<void(int)>;
    static const QString& IntroHtml();

    TFrameTePushV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits);
    TViewModelTePushV2* ViewModel() const { return FVMTePush; }

    QLineEdit* edTitle = nullptr;
    QPlainTextEdit* memMessage = nullptr;

protected:
    void ShowTemplat() override;

private:
    TViewModelTePushV2* FVMTePush;
    // Handed by the host; no control of this editor uses it.
    TFrameShortcutCredits FFrameShortcutCredits;
};
